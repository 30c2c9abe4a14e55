/*
 * Runs a modal dialog of sample controls that GAXCoolControlsManager repaints in a flat look.
 * OnInitDialog fills the controls, strips their visual styles and then installs the manager. The
 * list shows one of three print queues and is built again whenever another tab is chosen. Nothing
 * the user enters is handed back to the caller.
 */
#include <scenes/foundation/StampDialogs.h>

#include <scenes/foundation/FoundationIds.h>

#include <OrvelUI/foundation/GAXCoolControlsManager.h>
#include <OrvelUI/foundation/GAXDlgUtils.h>

#include <OrvelCommon/KTDialog.h>
#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/WindowQueries.h>

#include <uxtheme.h>

namespace Showcase
{
namespace
{
/// The flat look is painted over the classic one.
void RemoveVisualStyles(HWND hParent)
{
    // The parent itself keeps its theme; only the windows below it lose theirs.
    for (const HWND hChild : ChildrenOf(hParent))
    {
        ::SetWindowTheme(hChild, L" ", L" ");
        // Controls can hold windows of their own, such as the edit box inside a combo box, so the
        // walk goes down through them too.
        RemoveVisualStyles(hChild);
    }
}

class CoolControlsDialog : public KTBaseDialog
{
public:
    explicit CoolControlsDialog(CWnd* pParent) : KTBaseDialog(IDD_COOL_CONTROLS, pParent) {}

private:
    // The pointer is dereferenced at once, so nID has to be a control that exists in the dialog
    // and Control has to suit its window class.
    template <class Control>
    Control& Item(int nID) const
    {
        return *ControlFromHandle<Control>(::GetDlgItem(m_hWnd, nID));
    }

    BOOL OnInitDialog() override
    {
        KTBaseDialog::OnInitDialog();
        FillSettings();
        FillToolbar();
        FillQueue();
        RemoveVisualStyles(m_hWnd);
        GAXCoolControlsManager::Instance().Install(m_hWnd);
        return TRUE;
    }

    void FillSettings()
    {
        SetDlgItemText(IDC_COOL_NAME, L"Spring catalogue");
        GAXDlgUtils::FillCombo(&Item<CComboBox>(IDC_COOL_PAPER), L"A4|A5|Letter|Envelope", true, L"|");
        Item<CComboBox>(IDC_COOL_PAPER).SetCurSel(0);
        // The range goes in before the position, because the control checks a position against the
        // range that it has at that moment.
        Item<CSpinButtonCtrl>(IDC_COOL_COPIES_SPIN).SetRange(1, 99);
        Item<CSpinButtonCtrl>(IDC_COOL_COPIES_SPIN).SetPos(2);
        Item<CSliderCtrl>(IDC_COOL_QUALITY).SetRange(0, 8);
        Item<CSliderCtrl>(IDC_COOL_QUALITY).SetPos(5);
        CheckDlgButton(IDC_COOL_COLLATE, BST_CHECKED);
        CheckDlgButton(IDC_COOL_PORTRAIT, BST_CHECKED);

        // With positions 0 to 19 and a page of 5, the thumb can go no further than 19 - 5 + 1 =
        // 15.
        SCROLLINFO offset{.fMask = SIF_ALL, .nMax = 19, .nPage = 5, .nPos = 4};
        Item<CScrollBar>(IDC_COOL_SCROLL).SetScrollInfo(&offset);
    }

    void FillToolbar()
    {
        CWnd& toolbar = *GetDlgItem(IDC_COOL_TOOLS);
        // The toolbar has to know the structure's size before any button is added.
        toolbar.SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
        toolbar.SendMessage(TB_LOADIMAGES, IDB_STD_SMALL_COLOR, reinterpret_cast<LPARAM>(HINST_COMMCTRL));
        for (const int nImage : {STD_FILENEW, STD_FILEOPEN, STD_FILESAVE, STD_PRINTPRE, STD_PRINT})
        {
            const TBBUTTON button{.iBitmap = nImage, .idCommand = IDC_COOL_TOOLS, .fsState = TBSTATE_ENABLED};
            toolbar.SendMessage(TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&button));
        }
    }

    void FillQueue()
    {
        int nTab = 0;
        for (const LPCWSTR pszTab : {L"Waiting", L"Printed", L"Held"})
            Item<CTabCtrl>(IDC_COOL_TABS).InsertItem(nTab++, pszTab);

        CListCtrl& list = Item<CListCtrl>(IDC_COOL_LIST);
        // Half the width goes to the names and a quarter to the pages: a list 200 pixels wide gets
        // columns of 100 and 50.
        const int nQuarter = list.GetClientRect().Width() / 4;
        list.InsertColumn(0, L"Document", LVCFMT_LEFT, 2 * nQuarter);
        list.InsertColumn(1, L"Pages", LVCFMT_RIGHT, nQuarter);
        // Inserting tabs sends no TCN_SELCHANGE, so the first queue has to be shown by hand.
        ShowQueue(0);
    }

    // nTab indexes kLengths, so it must be from 0 to 2, in the order in which FillQueue inserts
    // the tabs.
    void ShowQueue(int nTab)
    {
        constexpr int kLengths[] = {16, 6, 2};
        constexpr int kPagesPerSection = 4;
        CListCtrl& list = Item<CListCtrl>(IDC_COOL_LIST);
        list.DeleteAllItems();
        for (int i = 0; i < kLengths[nTab]; ++i)
        {
            list.InsertItem(i, CString::Formatted(L"Chapter %d", i + 1));
            // The page counts cycle through 4, 8 and 12, starting one step later on each tab: tab
            // 1 begins with 4 * (1 + 1) = 8, then 12, then 4.
            list.SetItemText(i, 1, CString::Formatted(L"%d", kPagesPerSection * (1 + (i + nTab) % 3)));
        }
    }

    void OnTabChanged(NMHDR*, LRESULT*) { ShowQueue(Item<CTabCtrl>(IDC_COOL_TABS).GetCurSel()); }

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar)
    {
        // The slider, like other controls, sends WM_HSCROLL here as well, and a null pBar means a
        // scroll bar of the window itself.
        if (!pBar || pBar->GetDlgCtrlID() != IDC_COOL_SCROLL)
            return;
        // A scroll bar control doesn't move its own thumb; it stays where it was unless the
        // position is set here.
        CScrollBar& bar = Item<CScrollBar>(IDC_COOL_SCROLL);
        if (nSBCode == SB_THUMBTRACK)
            bar.SetScrollPos(nPos);
        else if (nSBCode == SB_LINELEFT || nSBCode == SB_PAGELEFT)
            bar.SetScrollPos(bar.GetScrollPos() - 1);
        else if (nSBCode == SB_LINERIGHT || nSBCode == SB_PAGERIGHT)
            bar.SetScrollPos(bar.GetScrollPos() + 1);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CoolControlsDialog, KTBaseDialog)
    ON_WM_HSCROLL()
    ON_NOTIFY(TCN_SELCHANGE, IDC_COOL_TABS, &CoolControlsDialog::OnTabChanged)
END_MESSAGE_MAP()
} // namespace

void ShowCoolControls(CWnd* pParent)
{
    // A dialog can't be created if its template names an unregistered window class, so the date
    // classes are registered first.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&classes);
    CoolControlsDialog(pParent).DoModal();
}
} // namespace Showcase
