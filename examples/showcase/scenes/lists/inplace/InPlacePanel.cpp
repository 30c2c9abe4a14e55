/*
 * Shows print jobs, a label and a finish that are edited where they stand. FillJobs ties each
 * column of the list to a function that opens its editor, and finished edits return through
 * OnNotify to AnnounceEdit. The label's edit box and the finish list are made on a click and
 * remembered in two pointers. Both end with WM_INPLACEEDITEND, and OnInPlaceEditEnd tells them
 * apart by which pointer is set, so a pointer has to be cleared once its pop-up ends.
 */
#include "InPlaceIds.h"

#include <scenes/lists/ListsPanel.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXMonitors.h>
#include <OrvelUI/lists/grids/GAXInPlaceEdit.h>
#include <OrvelUI/lists/grids/GAXInPlaceEditListBox.h>
#include <OrvelUI/lists/grids/GAXInPlaceList.h>
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>
#include <OrvelUI/lists/grids/GAXInPlaceListEdit.h>
#include <OrvelUI/lists/grids/GAXInPlaceUnitEdit.h>

#include <iterator>

namespace Showcase
{
namespace
{
// These serve both as insert positions and as sub-item numbers. AnnounceEdit lists its column
// names in the same order, so a new column has to be added there too.
enum JobColumn : int
{
    kDocument,
    kCopies,
    kPaper,
    kWidth
};

constexpr int kMostCopies = 99;
constexpr int kRowPadding = 6;
constexpr int kPaperRows = 5;
/// How far inside the finish's drop button its focus rectangle lies.
constexpr int kFocusInset = 3;

const LPCWSTR s_papers[] = {L"A3", L"A4", L"A5", L"Letter", L"Legal", L"Tabloid"};
const LPCWSTR s_finishes[] = {L"Matt", L"Satin", L"Gloss", L"Canvas", L"Linen"};

/// Where a list drops from a rectangle of the window's client area: below it, or above it where the screen ends first.
CRect DropPlace(const CWnd& wnd, const CRect& rcFrom, int nHeight)
{
    const CRect rcBelow(rcFrom.left, rcFrom.bottom, rcFrom.right, rcFrom.bottom + nHeight);
    // The screen test needs screen coordinates while the callers want client ones, so a copy is
    // converted. For a cell from 280 to 300 and a height of 100, the list covers 300 to 400, or
    // 180 to 280 if the first place runs off the screen.
    CRect rcOnScreen = rcBelow;
    wnd.ClientToScreen(rcOnScreen);
    if (GAXIsOnScreen(rcOnScreen))
        return rcBelow;
    return CRect(rcFrom.left, rcFrom.top - nHeight, rcFrom.right, rcFrom.top);
}

/// The paper sizes, dropped from a cell of the paper column, with the cell's paper chosen.
class PaperList : public GAXInPlaceEditListBox
{
public:
    PaperList(int nItem, int nSubItem, const CString& current)
        : GAXInPlaceEditListBox(nItem, nSubItem), m_current(current)
    {
    }

    static void OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
    {
        // The cell's text is read now and kept in the box, because Populate needs it to choose the
        // matching row.
        auto* pBox = new PaperList(nItem, nSubItem, pList->GetItemText(nItem, nSubItem));
        const CRect rcDrop = DropPlace(*pList, rcCell, kPaperRows * rcCell.Height());
        pBox->Create(WS_CHILD | WS_BORDER | WS_VSCROLL | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, rcDrop, pList,
                     0);
    }

protected:
    void Populate() override
    {
        for (const LPCWSTR pszPaper : s_papers)
            AddString(pszPaper);
        // The search has to follow the AddString calls. A text that is not among the papers gives
        // -1, and SetCurSel(-1) leaves no row chosen.
        SetCurSel(FindStringExact(-1, m_current));
    }

private:
    CString m_current;
};

// Fits the integer editor to the list's callback, which has no parameters for a range: copies run
// from 1 to 99.
void EditCopies(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
{
    GAXInPlaceIntegerEdit::OnEditItemFn(pList, nItem, nSubItem, rcCell, 1, kMostCopies);
}

/// A list of print jobs edited in place: a document's name as text, the copies as a number within a range, the paper
/// from a list and the width as a measurement. Below it a label edited in place, and a finish chosen from a list that
/// drops from its button.
class InPlacePanel : public ListsPanel
{
public:
    InPlacePanel() : ListsPanel(IDD_INPLACE) {}

protected:
    BOOL OnInitDialog() override
    {
        ListsPanel::OnInitDialog();
        m_jobs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                      Vacate(IDC_INPLACE_JOBS), this, IDC_INPLACE_JOBS);
        TakePlace(m_jobs);
        m_jobs.SetFont(GetFont());
        m_jobs.SetUnitType(KTUnit::Millimetres);
        m_jobs.SetAutoSelect(true);
        FillJobs();
        SetDlgItemText(IDC_INPLACE_LABEL, L"Proofs");
        SetDlgItemText(IDC_INPLACE_FINISH, s_finishes[0]);
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The list stores the edit first.
        const BOOL bHandled = ListsPanel::OnNotify(wParam, lParam, pResult);
        const auto* pInfo = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
        // Both tests read just the NMHDR that begins a notification; the fields after it are used
        // once the code shows which structure it is.
        if (pInfo->hdr.idFrom == IDC_INPLACE_JOBS && pInfo->hdr.code == LVN_ENDLABELEDITW)
            AnnounceEdit(*pInfo);
        return bHandled;
    }

    void OnDrawItem(int nID, DRAWITEMSTRUCT* pItem)
    {
        if (nID != IDC_INPLACE_FINISH_DROP)
            return ListsPanel::OnDrawItem(nID, pItem);
        // The button stays pushed while m_pFinishes is set, even after the mouse is released. The
        // places that set or clear that pointer therefore invalidate the button as well.
        const bool bPressed = (pItem->itemState & ODS_SELECTED) || m_pFinishes;
        ::DrawFrameControl(pItem->hDC, &pItem->rcItem, DFC_SCROLL,
                           DFCS_SCROLLCOMBOBOX | (bPressed ? DFCS_PUSHED | DFCS_FLAT : 0));
        // Tab stops here, so a user of the keyboard sees that it has come.
        if ((pItem->itemState & ODS_FOCUS) && !(pItem->itemState & ODS_NOFOCUSRECT))
        {
            CRect rcFocus = pItem->rcItem;
            rcFocus.DeflateRect(kFocusInset, kFocusInset);
            ::DrawFocusRect(pItem->hDC, &rcFocus);
        }
    }

private:
    void FillJobs()
    {
        // There are more jobs than rows, so the columns leave room for a scroll bar.
        const int nWidth = m_jobs.GetClientRect().Width() - ::GetSystemMetrics(SM_CXVSCROLL);
        // A width of 400 gives a unit of 33: three columns of 99, and 400 - 297 = 103 for
        // Document. The remainder of the division goes to Document, so the widths add up exactly.
        const int nUnit = nWidth / 12;
        m_jobs.InsertColumn(kDocument, L"Document", LVCFMT_LEFT, nWidth - 9 * nUnit, -1);
        m_jobs.InsertColumn(kCopies, L"Copies", LVCFMT_RIGHT, 3 * nUnit, -1);
        m_jobs.InsertColumn(kPaper, L"Paper", LVCFMT_LEFT, 3 * nUnit, -1);
        m_jobs.InsertColumn(kWidth, L"Width", LVCFMT_RIGHT, 3 * nUnit, -1);
        m_jobs.SetOnEditItemFn(kDocument, &GAXInPlaceListEdit::OnEditItemFn, false);
        m_jobs.SetOnEditItemFn(kCopies, &EditCopies, false);
        m_jobs.SetOnEditItemFn(kWidth, &GAXInPlaceUnitEdit::OnEditItemFn, false);
        m_jobs.SetOnEditItemFn(kPaper, &PaperList::OnEditItemFn, true);

        const struct
        {
            LPCWSTR pszDocument;
            int nCopies;
            double dWidth;
            LPCWSTR pszPaper;
        } jobs[] = {
            {L"Cover", 2, 210, L"A4"},         {L"Storyboard", 1, 297, L"A3"},        {L"Invitation", 40, 148, L"A5"},
            {L"Poster", 3, 279.4, L"Tabloid"}, {L"Letterhead", 12, 215.9, L"Letter"}, {L"Brochure", 25, 210, L"A4"},
            {L"Contract", 2, 215.9, L"Legal"},
        };
        for (const auto& job : jobs)
        {
            const int nRow = m_jobs.InsertItem(m_jobs.GetItemCount(), job.pszDocument, 0);
            CString copies;
            copies.Format(L"%d", job.nCopies);
            m_jobs.SetItemText(nRow, kCopies, copies);
            m_jobs.SetItemValue(nRow, kWidth, KTUnit(job.dWidth, KTUnit::Millimetres));
            m_jobs.SetItemText(nRow, kPaper, job.pszPaper);
        }
        CClientDC dc(&m_jobs);
        // A new DC holds the system font, so the dialog's font has to be selected before
        // measuring. Text 16 pixels high gives rows of 22.
        const ScopedSelect font(dc, GetFont());
        m_jobs.SetRowHeight(dc.GetTextExtent(L"Ag").cy + kRowPadding);
    }

    void AnnounceEdit(const NMLVDISPINFOW& info)
    {
        const LPCWSTR columns[] = {L"Document", L"Copies", L"Paper", L"Width"};
        // Read after the base class has handled the edit, so a renamed document is announced by
        // its new name.
        const CString document = m_jobs.GetItemText(info.item.iItem, kDocument);
        // A null text is the list view's sign that the edit was cancelled.
        if (!info.item.pszText)
            return Announce(L"Left as it was: " + document);
        const int nColumn = info.item.iSubItem;
        const LPCWSTR pszColumn = nColumn >= 0 && nColumn < int(std::size(columns)) ? columns[nColumn] : L"Cell";
        Announce(CString(pszColumn) + L" of " + document + L": " + info.item.pszText);
    }

    // Lays an edit box over the label. The pointer is set after FastCreate, not before: a finish
    // list that closes meanwhile sends its end message while m_pLabelEdit is still null, so
    // OnInPlaceEditEnd takes the branch for the finish. Set earlier, the message would be taken
    // for the label's.
    void OnLabelClicked()
    {
        CWnd* pLabel = GetDlgItem(IDC_INPLACE_LABEL);
        auto* pEdit = new GAXInPlaceEdit(pLabel->GetWindowText());
        pEdit->SetCodeOnly(true);
        // An open drop list closes, and tells of it, while the edit is made.
        if (pEdit->FastCreate(WindowRectIn(pLabel->m_hWnd, m_hWnd), ES_CENTER | WS_BORDER, this))
            m_pLabelEdit = pEdit;
    }

    // Opens the finish list or closes it, with m_pFinishes as the open state. A list that cannot
    // be created leaves the pointer null and the button unpressed.
    void OnFinishDrop()
    {
        if (m_pFinishes)
        {
            // The button that opened the list closes it again.
            m_pFinishes->DestroyInPlace();
            m_pFinishes = nullptr;
            GetDlgItem(IDC_INPLACE_FINISH_DROP)->Invalidate();
            return;
        }
        const CRect rcField = WindowRectIn(::GetDlgItem(m_hWnd, IDC_INPLACE_FINISH), m_hWnd);
        const CRect rcButton = WindowRectIn(::GetDlgItem(m_hWnd, IDC_INPLACE_FINISH_DROP), m_hWnd);
        auto* pList = new GAXInPlaceList;
        const int nHeight = pList->CalcMaxHeight(static_cast<int>(std::size(s_finishes)));
        const CRect rcDrop =
            DropPlace(*this, CRect(rcField.left, rcField.top, rcButton.right, rcField.bottom), nHeight);
        if (!pList->FastCreate(rcDrop, 0, this))
            return;
        for (const LPCWSTR pszFinish : s_finishes)
            pList->AddString(pszFinish);
        // SelectString matches by prefix, which works here because no finish is the beginning of
        // another. The strings have to be in the list first.
        pList->SelectString(-1, GetDlgItemText(IDC_INPLACE_FINISH));
        CRect rcExclude = rcButton;
        ClientToScreen(rcExclude);
        pList->SetExcludeRect(rcExclude);
        // Set before the list is shown, so that an end message finds it.
        m_pFinishes = pList;
        pList->ShowInPlace();
        // The button looks pressed while its list is open.
        GetDlgItem(IDC_INPLACE_FINISH_DROP)->Invalidate();
    }

    LRESULT OnInPlaceEditEnd(WPARAM, LPARAM)
    {
        if (m_pLabelEdit)
        {
            if (!m_pLabelEdit->IsEscape())
                SetDlgItemText(IDC_INPLACE_LABEL, m_pLabelEdit->GetText());
            Announce(m_pLabelEdit->IsEscape() ? CString(L"Label left as it was")
                                              : L"Label: " + m_pLabelEdit->GetText());
            m_pLabelEdit = nullptr;
        }
        else if (m_pFinishes)
        {
            if (!m_pFinishes->IsEscape())
                SetDlgItemText(IDC_INPLACE_FINISH, m_pFinishes->GetText());
            // The field is read, not the list, so after Escape the finish that was kept is
            // announced.
            Announce(L"Finish: " + GetDlgItemText(IDC_INPLACE_FINISH));
            m_pFinishes = nullptr;
            GetDlgItem(IDC_INPLACE_FINISH_DROP)->Invalidate();
        }
        return 0;
    }

    CString GetDlgItemText(UINT nID) const
    {
        const CWnd* pItem = GetDlgItem(nID);
        return pItem ? pItem->GetWindowText() : CString();
    }

    GAXInPlaceListCtrl m_jobs;
    /// The pop-ups while they are open. They delete themselves.
    GAXInPlaceEdit* m_pLabelEdit = nullptr;
    GAXInPlaceList* m_pFinishes = nullptr;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InPlacePanel, ListsPanel)
    ON_WM_DRAWITEM()
    ON_STN_CLICKED(IDC_INPLACE_LABEL, &InPlacePanel::OnLabelClicked)
    ON_BN_CLICKED(IDC_INPLACE_FINISH_DROP, &InPlacePanel::OnFinishDrop)
    ON_MESSAGE(WM_INPLACEEDITEND, &InPlacePanel::OnInPlaceEditEnd)
END_MESSAGE_MAP()

const ListsPanels::Entry<InPlacePanel> entry(7);
} // namespace
} // namespace Showcase
