#include <OrvelUI/dialogs/GAXSummaryPg.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

namespace
{
/// The edits of the summary, with the field each shows and the setter that takes it back, in the order they are saved.
struct SummaryField
{
    int nID;
    CString KTFFSummaryInfo::*pField;
    void (KTFFSummaryInfo::*pfnSet)(const CString&);
};

constexpr SummaryField kSummaryFields[] = {
    {IDC_GAX_SUMMARY_AUTHOR, &KTFFSummaryInfo::strAuthor, &KTFFSummaryInfo::SetAuthor},
    {IDC_GAX_SUMMARY_KEYWORDS, &KTFFSummaryInfo::strKeywords, &KTFFSummaryInfo::SetKeyWords},
    {IDC_GAX_SUMMARY_COMMENTS, &KTFFSummaryInfo::strComments, &KTFFSummaryInfo::SetComments},
    {IDC_GAX_SUMMARY_TITLE, &KTFFSummaryInfo::strTitle, &KTFFSummaryInfo::SetTitle},
    {IDC_GAX_SUMMARY_SUBJECT, &KTFFSummaryInfo::strSubject, &KTFFSummaryInfo::SetSubject},
};

CString Number(int nValue)
{
    return CString::Formatted(L"%d", nValue);
}

void ShowItem(CDialog* pDlg, int nID, bool bShow)
{
    if (const HWND hItem = ::GetDlgItem(pDlg->m_hWnd, nID))
        ::ShowWindow(hItem, bShow ? SW_SHOWNA : SW_HIDE);
}

CString PrintedText(const KTFFSummaryInfo& summary, bool bShowPrinted, bool bPublished)
{
    if (bPublished)
        return summary.GetPublishTimeLocal();
    if (bShowPrinted && summary.nPrintTime != 0)
        return summary.GetPrintTimeLocal();
    return {};
}
} // namespace

IMPLEMENT_DYNCREATE(GAXStatsPg, KTResourcePage)

BEGIN_MESSAGE_MAP(GAXStatsPg, KTResourcePage)
END_MESSAGE_MAP()

GAXStatsPg::GAXStatsPg() : GAXStatsPg(nullptr, true, false) {}

GAXStatsPg::GAXStatsPg(const KTFFSummaryInfo* pSummary, bool bShowPrinted, bool bPublished)
    : KTResourcePage(IDD_GAX_STATISTICS, GAXResourceModule()), m_pSummary(pSummary), m_bShowPrinted(bShowPrinted),
      m_bPublished(bPublished)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
}

void GAXStatsPg::DoInitDialog(CDialog* pDlg, const KTFFSummaryInfo* pSummary, bool bShowPrinted, bool bPublished)
{
    const bool bPrintedRow = bShowPrinted || bPublished;
    ShowItem(pDlg, IDC_GAX_STATS_PRINTED, bPrintedRow);
    ShowItem(pDlg, IDC_GAX_STATS_PRINTED_LABEL, bPrintedRow);
    if (bPublished)
        pDlg->SetDlgItemText(IDC_GAX_STATS_PRINTED_LABEL, GAXLoadString(IDS_GAX_PUBLISHED));

    const KTFFSummaryInfo none;
    const KTFFSummaryInfo& summary = pSummary ? *pSummary : none;
    pDlg->SetDlgItemText(IDC_GAX_STATS_CREATED, summary.GetCreationTimeLocal());
    pDlg->SetDlgItemText(IDC_GAX_STATS_MODIFIED, summary.GetSaveTimeLocal());
    pDlg->SetDlgItemText(IDC_GAX_STATS_PRINTED, PrintedText(summary, bShowPrinted, bPublished));
    pDlg->SetDlgItemText(IDC_GAX_STATS_LAST_SAVED_BY, summary.strLastSavedBy);
    pDlg->SetDlgItemText(IDC_GAX_STATS_REVISION,
                         pSummary && summary.nRevisionNumber > 0 ? Number(summary.nRevisionNumber) : CString());
    pDlg->SetDlgItemText(IDC_GAX_STATS_PAGES, pSummary ? Number(summary.nPageCount) : CString());
}

BOOL GAXStatsPg::OnInitDialog()
{
    KTResourcePage::OnInitDialog();
    DoInitDialog(this, m_pSummary, m_bShowPrinted, m_bPublished);
    return TRUE;
}

IMPLEMENT_DYNCREATE(GAXSummaryPg, KTResourcePage)

BEGIN_MESSAGE_MAP(GAXSummaryPg, KTResourcePage)
END_MESSAGE_MAP()

GAXSummaryPg::GAXSummaryPg() : GAXSummaryPg(nullptr) {}

GAXSummaryPg::GAXSummaryPg(KTFFSummaryInfo* pSummary) : GAXSummaryPg(pSummary, IDD_GAX_SUMMARY) {}

GAXSummaryPg::GAXSummaryPg(KTFFSummaryInfo* pSummary, UINT nIDTemplate)
    : KTResourcePage(nIDTemplate, GAXResourceModule()), m_pSummary(pSummary)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL GAXSummaryPg::OnInitDialog()
{
    KTResourcePage::OnInitDialog();
    if (m_pSummary)
        for (const SummaryField& field : kSummaryFields)
            SetDlgItemText(field.nID, m_pSummary->*field.pField);
    return TRUE;
}

void GAXSummaryPg::OnOK()
{
    KTResourcePage::OnOK();
    if (!m_pSummary || !m_hWnd)
        return;
    for (const SummaryField& field : kSummaryFields)
    {
        CString text;
        GetDlgItemText(field.nID, text);
        if (text != m_pSummary->*field.pField)
        {
            (m_pSummary->*field.pfnSet)(text);
            m_bDataChanged = true;
        }
    }
}

IMPLEMENT_DYNCREATE(GAXSummaryStatsPg, GAXSummaryPg)

BEGIN_MESSAGE_MAP(GAXSummaryStatsPg, GAXSummaryPg)
END_MESSAGE_MAP()

GAXSummaryStatsPg::GAXSummaryStatsPg() : GAXSummaryStatsPg(nullptr, true, false) {}

GAXSummaryStatsPg::GAXSummaryStatsPg(KTFFSummaryInfo* pSummary, bool bShowPrinted, bool bPublished)
    : GAXSummaryPg(pSummary, IDD_GAX_SUMMARY_STATS), m_bShowPrinted(bShowPrinted), m_bPublished(bPublished)
{
}

BOOL GAXSummaryStatsPg::OnInitDialog()
{
    GAXSummaryPg::OnInitDialog();
    GAXStatsPg::DoInitDialog(this, m_pSummary, m_bShowPrinted, m_bPublished);
    return TRUE;
}
