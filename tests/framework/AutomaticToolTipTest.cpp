/*
 * Tests the tooltips a window brings up by itself after EnableToolTips, with simulated mouse
 * movement over a palette. The palette answers OnToolHitTest for its upper part and leaves the
 * rest to CWnd, which finds the child controls and asks for their texts through TTN_NEEDTEXTW.
 * TipAt moves the mouse, waits for a tip and returns its text.
 */
#include "TracedWindow.h"

namespace
{
using namespace std::chrono_literals;

/// Two halves that are one tool by number and differ only in rectangle and text, and a row of child controls below.
class Palette : public CWnd
{
public:
    static constexpr int kHalf = 100;
    UINT nFlags = TTF_NOTBUTTON;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override
    {
        if (point.y >= kHalf)
            return CWnd::OnToolHitTest(point, pTI);
        const bool bLeft = point.x < kHalf;
        pTI->hwnd = m_hWnd;
        pTI->uId = 1;
        pTI->uFlags = nFlags;
        pTI->rect = CRect(CPoint(bLeft ? 0 : kHalf, 0), CSize(kHalf, kHalf));
        pTI->lpszText = AfxCopyToolTipText(bLeft ? L"Left" : L"Right");
        return 1;
    }

protected:
    // Takes idFrom as a window handle, so a child's tip is its own caption, cut to the 79
    // characters that fit szText with the terminator.
    BOOL OnNeedText(UINT, NMHDR* pHeader, LRESULT*)
    {
        ::GetWindowText(reinterpret_cast<HWND>(pHeader->idFrom), reinterpret_cast<NMTTDISPINFO*>(pHeader)->szText, 80);
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Palette, CWnd)
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &Palette::OnNeedText)
END_MESSAGE_MAP()

class AutomaticToolTips : public UiTest
{
protected:
    AutomaticToolTips()
    {
        // Switched on before the window exists; the setting has to survive its creation.
        palette.EnableToolTips();
        palette.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(host), 1);
    }

    static bool IsTipShowing() { return VisibleWindowOfClass(TOOLTIPS_CLASS) != nullptr; }

    /// The text of the tip that comes up at a point of the palette.
    std::wstring TipAt(int x, int y)
    {
        user.MoveTo(At(palette, x, y)).MoveBy(1, 1).WaitUntil(IsTipShowing);
        const HWND hTip = VisibleWindowOfClass(TOOLTIPS_CLASS);
        wchar_t szText[80]{};
        TOOLINFO tool{.cbSize = TTTOOLINFOW_V2_SIZE};
        ::SendMessage(hTip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool));
        // These two flags are meant for the framework and must be removed before the tool reaches
        // the control.
        EXPECT_EQ(tool.uFlags & (TTF_NOTBUTTON | TTF_ALWAYSTIP), 0u);
        tool.lpszText = szText;
        ::SendMessage(hTip, TTM_GETTEXT, std::size(szText), reinterpret_cast<LPARAM>(&tool));
        return szText;
    }

    HostWindow host;
    Palette palette;
};

TEST_F(AutomaticToolTips, TheTipFollowsTheMouseFromToolToToolAndOntoChildren)
{
    CWnd button, disabled;
    button.Create(WC_BUTTON, L"Apply", WS_VISIBLE, CRect(0, 150, 90, 180), &palette, 7);
    // A disabled window gets no mouse input of its own, yet its tip is expected all the same.
    disabled.Create(WC_BUTTON, L"Undo", WS_VISIBLE | WS_DISABLED, CRect(100, 150, 190, 180), &palette, 8);

    EXPECT_EQ(TipAt(20, 20), L"Left");
    // Both halves report id 1, so the new text appears only if the changed rectangle or text
    // counts as a new tool.
    EXPECT_EQ(TipAt(150, 10), L"Right");
    EXPECT_EQ(TipAt(20, 160), L"Apply");
    EXPECT_EQ(TipAt(150, 155), L"Undo");
    // Row 120 lies between the halves, which end at 100, and the buttons, which begin at 150. The
    // tip must be gone without any waiting.
    user.MoveTo(At(palette, 20, 120));
    EXPECT_FALSE(IsTipShowing());
}

TEST_F(AutomaticToolTips, TheTipGoesWithAClickAKeyOrItsWindow)
{
    // Destroying the palette has to come last, as the other cases still need it.
    const std::function<void()> cases[] = {
        [&] { user.Click(); },
        [&] { user.Key(VK_SHIFT); },
        [&] { palette.EnableToolTips(FALSE); },
        [&] { palette.DestroyWindow(); },
    };
    // The key press has to arrive at the palette.
    palette.SetFocus();
    for (const auto& dismiss : cases)
    {
        // Needed in each round, because one of the cases switches the tips off.
        palette.EnableToolTips();
        TipAt(20, 20);
        dismiss();
        EXPECT_FALSE(IsTipShowing()) << &dismiss - cases;
    }
}

TEST_F(AutomaticToolTips, AnInactiveWindowShowsOnlyTipsThatAskForIt)
{
    const HostWindow other(100, 100, {900, 100});
    // Stays over the tool for a while, since a check made at once would pass before any tip had
    // time to appear.
    user.MoveTo(At(palette, 20, 20)).MoveBy(1, 1).Linger(900ms);
    EXPECT_FALSE(IsTipShowing());

    palette.nFlags = TTF_ALWAYSTIP;
    EXPECT_EQ(TipAt(30, 30), L"Left");
}
} // namespace
