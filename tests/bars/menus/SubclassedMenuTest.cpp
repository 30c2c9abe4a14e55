/*
 * Opens real pop-up menus and checks the border that GAXSubclassedMenu gives them. The fixture
 * installs the menu hook first; Open then starts TrackPopupMenu and waits for the menu window,
 * ObjectOf reads the object linked to that window from a window property, and Printed lets the
 * object paint its border into a Picture. Tests close their menu with Escape, which also ends the
 * tracking call. The static rectangle of the open menu-bar item is shared state, emptied after
 * every test.
 */
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/bars/menus/GAXSubclassedMenu.h>

namespace
{
// A colour that the border does not use, so it marks pixels that printing left alone.
constexpr COLORREF kBackground = RGB(255, 0, 255);

class SubclassedMenu : public UiTest
{
protected:
    SubclassedMenu()
    {
        GAXMenuMgr::Instance()->InstallHook();
        popup.CreatePopupMenu();
        popup.AppendMenu(MF_STRING, 1, L"&Open");
        popup.AppendMenu(MF_STRING, 2, L"&Close");
    }
    ~SubclassedMenu() override { GAXSubclassedMenu::ms_rcMRUMenuBarItem.SetRectEmpty(); }

    /// Opens the pop-up at a screen point, and answers its window.
    HWND Open(POINT pt)
    {
        // TrackPopupMenu does not return until the menu closes, so it is started through user and
        // its result kept in tracked.
        tracked =
            user.Start([this, pt] { return ::TrackPopupMenu(popup, TPM_RETURNCMD, pt.x, pt.y, 0, host, nullptr); });
        user.WaitUntil([] { return VisibleWindowOfClass(L"#32768") != nullptr; });
        return VisibleWindowOfClass(L"#32768");
    }

    // Gives null when the window has no linked object, which is how the tests see that an object
    // has gone.
    static GAXSubclassedMenu* ObjectOf(HWND hWnd)
    {
        return static_cast<GAXSubclassedMenu*>(::GetProp(hWnd, GAXSubclassedMenu::kObjectProperty));
    }

    static Picture Printed(HWND hWnd)
    {
        // The object is used unchecked, so hWnd must be a pop-up that is still open and linked.
        const CRect rc(ScreenRectOf(hWnd));
        return Picture::Drawn(
            rc.Width(), rc.Height(), [&](HDC hDC) { ObjectOf(hWnd)->OnPrint(CDC::FromHandle(hDC)); }, kBackground);
    }

    const HostWindow host;
    CMenu popup;
    Outcome<BOOL> tracked;
};

TEST_F(SubclassedMenu, APopupIsFlatBorderedAndAPixelHigher)
{
    const HWND hWnd = Open({300, 300});
    ASSERT_NE(ObjectOf(hWnd), nullptr);
    // The menu was asked for at y = 300.
    EXPECT_EQ(ScreenRectOf(hWnd).top, 299);

    const Picture border = Printed(hWnd);
    const COLORREF inner = GAXTransformHLS(::GetSysColor(COLOR_BTNFACE), 75, 0);
    EXPECT_EQ(border.At(0, 0), ::GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(border.At(5, 0), ::GetSysColor(COLOR_3DDKSHADOW)) << "no joint away from the menu bar";
    EXPECT_EQ(border.At(border.Width() - 1, border.Height() - 1), ::GetSysColor(COLOR_3DDKSHADOW));
    // From the left, one dark pixel is followed by two inner ones, at x = 1 and 2; x = 3 is
    // untouched, so the frame is three pixels wide.
    EXPECT_EQ(border.At(1, 1), inner);
    EXPECT_EQ(border.At(2, 5), inner);
    EXPECT_EQ(border.At(3, 5), kBackground);
    user.Key(VK_ESCAPE);
    EXPECT_EQ(ObjectOf(hWnd), nullptr) << "the object goes when the pop-up is hidden";
}

TEST_F(SubclassedMenu, ACopyLeavesTheWindowToTheObjectLinkedToIt)
{
    const HWND hWnd = Open({300, 300});
    GAXSubclassedMenu* pLinked = ObjectOf(hWnd);
    ASSERT_NE(pLinked, nullptr);
    const LONG_PTR procedure = ::GetWindowLongPtr(hWnd, GWLP_WNDPROC);
    {
        // The copies are destroyed at the end of this block. Their destructors must neither remove
        // the property nor restore the window procedure, since both belong to pLinked.
        const GAXSubclassedMenu copy(*pLinked);
        GAXSubclassedMenu assigned(copy);
        assigned = *pLinked;
    }
    EXPECT_EQ(ObjectOf(hWnd), pLinked);
    EXPECT_EQ(::GetWindowLongPtr(hWnd, GWLP_WNDPROC), procedure);
    user.Key(VK_ESCAPE);
    EXPECT_EQ(ObjectOf(hWnd), nullptr) << "the linked object still ends with its pop-up";
}

TEST_F(SubclassedMenu, ASubMenuGetsABorderOfItsOwn)
{
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 3, L"&Inner");
    // Detach hands the handle to the outer menu, which destroys its submenus along with itself;
    // sub would otherwise destroy it a second time. Position 0 makes it the item that the first
    // Down key selects.
    popup.InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), L"&More");
    const HWND hOuter = Open({300, 300});
    user.Key(VK_DOWN).Key(VK_RIGHT);
    const auto popups = [] {
        std::vector<HWND> windows;
        for (const HWND hWnd : TopLevelWindows())
        {
            if (ClassOf(hWnd) == L"#32768" && ::IsWindowVisible(hWnd))
                windows.push_back(hWnd);
        }
        return windows;
    };
    user.WaitUntil([&] { return popups().size() == 2; });
    for (const HWND hWnd : popups())
        EXPECT_NE(ObjectOf(hWnd), nullptr);
    EXPECT_NE(ObjectOf(hOuter), nullptr);
    // One Escape closes the inner menu, the next the outer one.
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);
}

TEST_F(SubclassedMenu, APopupUnderTheOpenMenuBarItemJoinsIt)
{
    const HWND hWnd = Open({300, 300});
    const CRect rcWindow(ScreenRectOf(hWnd));
    // The rectangle is built from the window's real position, so it can only be set once the menu
    // is open. It is 50 wide and overlaps the pop-up's top row by one pixel.
    GAXSubclassedMenu::ms_rcMRUMenuBarItem =
        CRect(rcWindow.left, rcWindow.top - 20, rcWindow.left + 50, rcWindow.top + 1);

    const Picture border = Printed(hWnd);
    const COLORREF joint = GAXTransformHLS(::GetSysColor(COLOR_BTNFACE), 20, 0);
    // The joint replaces the dark edge from x = 1 to 48; the item's last column, 49, stays dark.
    EXPECT_EQ(border.At(1, 0), joint);
    EXPECT_EQ(border.At(48, 0), joint);
    EXPECT_EQ(border.At(49, 0), ::GetSysColor(COLOR_3DDKSHADOW));
    user.Key(VK_ESCAPE);
}
} // namespace
