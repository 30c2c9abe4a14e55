#include <support/Support.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/WindowQueries.h>

namespace
{
struct Layout
{
    int nTemplate;
    std::vector<int> tabOrder; // the controls that Tab visits, from the first
};

INT_PTR CALLBACK NoDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

/// One of the library's own templates, with nothing behind it.
HWND CreateTemplate(int nTemplate)
{
    return ::CreateDialogParamW(GAXResourceModule(), MAKEINTRESOURCEW(nTemplate), nullptr, NoDialogProcedure, 0);
}

bool IsPushButton(HWND hWnd)
{
    wchar_t szClass[16]{};
    ::GetClassNameW(hWnd, szClass, 16);
    const UINT nType = ::GetWindowLongW(hWnd, GWL_STYLE) & BS_TYPEMASK;
    return _wcsicmp(szClass, WC_BUTTONW) == 0 && (nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON);
}

// The dialogs whose templates the library lays out itself keep the system's margins, button size and gaps, and are
// walked with Tab in reading order.
TEST(DialogTemplates, KeepTheSystemSpacingAndTabOrder)
{
    const std::vector<Layout> layouts{
        {IDD_GAX_RENAME, {IDC_GAX_RENAME_EDIT, IDOK, IDCANCEL}},
        {IDD_GAX_INPUT, {IDC_GAX_INPUT_EDIT, IDOK, IDCANCEL}},
        {IDD_GAX_PROGRESS, {}},
        {IDD_GAX_BROWSE_URL, {IDC_GAX_URL_TREE, IDOK, IDCANCEL}},
    };
    for (const Layout& layout : layouts)
    {
        SCOPED_TRACE(layout.nTemplate);
        const HWND hDialog = CreateTemplate(layout.nTemplate);
        ASSERT_TRUE(hDialog);
        const auto dlu = [hDialog](int cx, int cy) {
            CRect rc(0, 0, cx, cy);
            ::MapDialogRect(hDialog, &rc);
            return rc.Size();
        };
        const CSize margin = dlu(7, 7), button = dlu(50, 14), gap = dlu(4, 4);

        CRect rcContents;
        std::vector<CRect> buttons;
        for (HWND hChild = ::GetWindow(hDialog, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        {
            const CRect rc = WindowRectIn(hChild, hDialog);
            rcContents = rcContents.IsRectNull() ? rc : (rcContents | rc);
            if (IsPushButton(hChild))
            {
                EXPECT_EQ(rc.Size(), button);
                buttons.push_back(rc);
            }
        }
        // Dialog units round apart for places and sizes: a pixel either way is the same spacing.
        const CRect client = ClientRectOf(hDialog);
        EXPECT_EQ(rcContents.TopLeft(), CPoint(margin.cx, margin.cy));
        EXPECT_NEAR(client.right - rcContents.right, margin.cx, 1);
        EXPECT_NEAR(client.bottom - rcContents.bottom, margin.cy, 1);
        std::ranges::sort(buttons, {}, &CRect::left);
        for (size_t i = 1; i < buttons.size(); ++i)
        {
            EXPECT_EQ(buttons[i].top, buttons[0].top);
            EXPECT_NEAR(buttons[i].left - buttons[i - 1].right, gap.cx, 1);
        }

        std::vector<int> visited;
        HWND hFirst = ::GetNextDlgTabItem(hDialog, nullptr, FALSE);
        for (HWND hItem = hFirst; hItem && visited.size() < 10;)
        {
            visited.push_back(::GetDlgCtrlID(hItem));
            hItem = ::GetNextDlgTabItem(hDialog, hItem, FALSE);
            if (hItem == hFirst)
                break;
        }
        EXPECT_EQ(visited, layout.tabOrder);
        ::DestroyWindow(hDialog);
    }
}

TEST(DialogTemplates, TheRenameFieldHasAMnemonic)
{
    const HWND hDialog = CreateTemplate(IDD_GAX_RENAME);
    ASSERT_TRUE(hDialog);
    // The label just before the field in the tab order names it, with a mnemonic.
    const HWND hLabel = ::GetWindow(::GetDlgItem(hDialog, IDC_GAX_RENAME_EDIT), GW_HWNDPREV);
    EXPECT_THAT(TextOf(hLabel), testing::HasSubstr(L"&"));
    ::DestroyWindow(hDialog);
}
} // namespace
