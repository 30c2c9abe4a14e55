/*
 * Runs the two dialogs that edit a stamp, and they protect it in different ways. The notes dialog
 * is bound to the caller's own string, which its data exchange writes on OK. The options dialog
 * works on a copy that its two pages share, and EditOptions copies it back after IDOK. The pages
 * write to that draft as they are left, so a cancelled dialog may have changed the draft but not
 * the stamp.
 */
#include <scenes/foundation/StampDialogs.h>

#include <scenes/foundation/FoundationIds.h>

#include <OrvelUI/foundation/GAXDlgUtils.h>
#include <OrvelUI/foundation/GAXPagedDlgHandler.h>
#include <OrvelUI/foundation/GAXResizeDlg.h>

#include <OrvelFramework/Module.h>

namespace Showcase
{
namespace
{
class NotesDialog : public GAXResizeDlg
{
public:
    NotesDialog(CString& notes, CWnd* pParent) : GAXResizeDlg(IDD_STAMP_NOTES, pParent), m_strNotes(notes) {}

private:
    BOOL OnInitDialog() override
    {
        GAXResizeDlg::OnInitDialog();
        RzInit(this, true);
        RzAddControl(IDC_NOTES_TEXT, RZ_SIZE);
        RzAddControl(IDOK, RZ_MOVE);
        RzAddControl(IDCANCEL, RZ_MOVE);

        // Being static, the rectangle outlives the dialog, so the place is kept from one opening
        // to the next but not after the program ends.
        static CRect s_rcLast;
        RzRememberPositionStatic(&s_rcLast);
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NOTES_TEXT, m_strNotes); }

    // The caller's string, not a copy, so it has to outlive the dialog.
    CString& m_strNotes;
};

/// A page can be left only when its controls hold valid values, which then go into the dialog's draft.
class StampPage : public GAXPageDlg
{
public:
    StampPage(UINT nIDTemplate, Stamp& draft) : GAXPageDlg(nIDTemplate, AfxGetResourceHandle()), m_draft(draft) {}

    // UpdateData returns FALSE when an exchange fails, and that keeps the user on the page.
    BOOL OnKillActive() override { return UpdateData(TRUE); }

protected:
    Stamp& m_draft;
};

class ShapePage : public StampPage
{
public:
    explicit ShapePage(Stamp& draft) : StampPage(IDD_STAMP_SHAPE_PAGE, draft) {}

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Check(pDX, IDC_OPTIONS_RING, m_draft.bRing);
        DDX_Text(pDX, IDC_OPTIONS_POINTS, m_draft.nPoints);
        // DDX_Text has already stored the number, so a rejected one stays in the draft until it is
        // corrected. The test also runs while the page is being filled.
        if (m_draft.nPoints < Stamp::kFewestPoints || m_draft.nPoints > Stamp::kMostPoints)
            DDV_Fail(pDX, CString::Formatted(L"A stamp has from %d to %d points.", Stamp::kFewestPoints,
                                             Stamp::kMostPoints));
    }
};

class InkPage : public StampPage
{
public:
    explicit InkPage(Stamp& draft) : StampPage(IDD_STAMP_INK_PAGE, draft) {}

private:
    // The value is the zero-based place of the checked button in the group that starts at
    // IDC_OPTIONS_BLUE. It later indexes the ink colours in StampView.cpp, so the buttons and the
    // colours must keep the same order.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, IDC_OPTIONS_BLUE, m_draft.nInk); }
};

class OptionsDialog : public KTBaseDialog
{
public:
    OptionsDialog(const Stamp& stamp, CWnd* pParent) : KTBaseDialog(IDD_STAMP_OPTIONS, pParent), m_draft(stamp)
    {
        m_pages.AddPage(&m_shape);
        m_pages.AddPage(&m_ink);
        m_pages.SelectPage(&m_shape);
    }

    const Stamp& GetDraft() const { return m_draft; }

private:
    BOOL OnInitDialog() override
    {
        KTBaseDialog::OnInitDialog();
        // The handler is given the identifiers of controls in this dialog, and those exist only
        // once the base class has initialised it.
        m_pages.Init();
        // Tab is to reach the pages before the buttons.
        for (CWnd* pPage : std::initializer_list<CWnd*>{&m_shape, &m_ink})
            pPage->SetWindowPos(GetDlgItem(IDC_OPTIONS_TREE), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

    void OnOK() override
    {
        // The dialog closes with IDOK only if the pages agree; otherwise it stays open.
        if (m_pages.OnOK())
            KTBaseDialog::OnOK();
    }

    // The pages refer to this draft and m_pages points to the pages, so this order destroys each
    // one before what it uses.
    Stamp m_draft;
    ShapePage m_shape{m_draft};
    InkPage m_ink{m_draft};
    GAXPagedDlgHandler m_pages{this, IDC_OPTIONS_TREE, IDC_OPTIONS_PAGE, IDC_OPTIONS_TITLE};
};
} // namespace

void EditNotes(Stamp& stamp, CWnd* pParent)
{
    NotesDialog(stamp.strNotes, pParent).DoModal();
}

void EditOptions(Stamp& stamp, CWnd* pParent)
{
    OptionsDialog dialog(stamp, pParent);
    if (dialog.DoModal() == IDOK)
        stamp = dialog.GetDraft();
}
} // namespace Showcase
