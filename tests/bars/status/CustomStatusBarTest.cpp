#include "StatusFixture.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/bars/status/GAXCustomStatusBar.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>
#include <support/Input.h>

namespace
{
using testing::ElementsAre;
using Info = GAXCustomStatusBar::tagPaneInfoEx;

class OpenCustomBar : public GAXCustomStatusBar
{
public:
    using GAXCustomStatusBar::DrawPaneTextWithFormatting;
    using GAXCustomStatusBar::m_nMinHeight;
    using GAXCustomStatusBar::m_pProgress;
    using GAXCustomStatusBar::m_pStdProgress;
};

class CustomStatusBar : public StatusTest
{
protected:
    void SetUp() override { Open(bar, {0, ID_TEST_CAPS, ID_TEST_ZOOM, ID_TEST_PLACE}); }

    void SetExtras(int nIndex, UINT nMask, const CString& text = CString(), BOOL bFit = FALSE)
    {
        Info info{.nIndex = nIndex, .strText = text, .nMask = nMask};
        info.pBitmap = &bitmap;
        info.hCursor = ::LoadCursorW(nullptr, IDC_HAND);
        info.nTextAlign = TA_RIGHT;
        info.clrText = RGB(0, 0, 255);
        info.clrBack = RGB(255, 255, 0);
        ASSERT_TRUE(bar.SetPaneInfoEx(&info, bFit));
    }

    CRect PaneRect(int nIndex) const
    {
        CRect rect;
        bar.GetPaneRect(nIndex, &rect);
        return rect;
    }

    POINT OnPane(int nIndex) const { return At(bar, PaneRect(nIndex)); }

    /// A window of one of the bar's panes, for what follows it.
    HWND NewChild(const CRect& rect = CRect(0, 0, 30, 12)) const
    {
        return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                                 rect.Height(), bar, nullptr, nullptr, nullptr);
    }

    OpenCustomBar bar;
    CBitmap bitmap;
};

TEST_F(CustomStatusBar, TheMarkupDrawsAHeaderAndEmphasisedRunsOneAfterAnother)
{
    constexpr COLORREF kGrey = RGB(80, 80, 80);
    const auto drawn = [&](LPCWSTR pszText) {
        return Picture::Drawn(300, 20, [&](HDC hDC) {
            CDC* pDC = CDC::FromHandle(hDC);
            pDC->SetTextColor(RGB(0, 0, 0));
            pDC->SetBkMode(TRANSPARENT);
            bar.DrawPaneTextWithFormatting(pDC, pszText, CRect(0, 0, 300, 20));
        });
    };

    const Picture marked = drawn(L"Size:: 10|x|20");
    const Picture plain = drawn(L"Size: 10");
    const RECT grey = marked.BoundsOf(kGrey);
    ASSERT_FALSE(::IsRectEmpty(&grey));
    // The grey x begins where "Size: 10" in its two fonts ends, and 20 follows it in black.
    EXPECT_GT(grey.left, plain.BoundsOf(RGB(0, 0, 0)).right - 4);
    EXPECT_GT(marked.BoundsOf(RGB(0, 0, 0)).right, grey.right);
    EXPECT_EQ(plain.Count(kGrey), 0);

    EXPECT_EQ(drawn(L"|x").Count(RGB(0, 0, 0)), 0);
    EXPECT_GT(drawn(L"|x").Count(kGrey), 0);
    EXPECT_EQ(drawn(L"10||20").Count(kGrey), 0);
    EXPECT_EQ(drawn(L"10||20"), drawn(L"1020"));
}

TEST_F(CustomStatusBar, AClickSendsOneCommandAfterTheDoubleClickTimeAndADoubleClickOnlyItsOwn)
{
    SetExtras(1, GAXCustomStatusBar::kMaskClickable | GAXCustomStatusBar::kMaskText, L"Click");
    MessageLog log(*pFrame);

    user.Click(OnPane(1));
    user.Click(OnPane(2));
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(ID_TEST_CAPS, 0)));

    // A person's second press comes while the bar waits; here it is queued before the first release is seen.
    log.Clear();
    user.MoveTo(OnPane(1));
    Input::Press(Button::Left, Input::Click::Single);
    Input::Release(Button::Left);
    Input::Press(Button::Left, Input::Click::Second);
    Input::Release(Button::Left);
    user.Settle();
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(ID_TEST_CAPS, 1)));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(CustomStatusBar, TheProgressBarBorrowsTheTextPaneAndGivesItsTextBack)
{
    pFrame->SetMessageText(L"Ready to print");
    EXPECT_TRUE(bar.InitializeProgressControl(L"Printing", 0, 200000, 50000, 0, WS_VISIBLE, RGB(0, 0, 0),
                                              RGB(0, 128, 0), RGB(0, 200, 0), true));
    EXPECT_FALSE(bar.IsProgressControlActive());
    ASSERT_NE(bar.m_pStdProgress, nullptr);
    EXPECT_EQ(bar.GetPaneText(0), L"Printing ");
    int nLower = 0, nUpper = 0;
    bar.m_pStdProgress->GetRange(nLower, nUpper);
    EXPECT_EQ(std::pair(nLower, nUpper), std::pair(0, 200000));
    bar.ChangeProgressRange(-10, 100000, -5);
    bar.m_pStdProgress->GetRange(nLower, nUpper);
    EXPECT_EQ(std::pair(nLower, nUpper), std::pair(-10, 100000));
    EXPECT_EQ(bar.m_pStdProgress->GetPos(), -5);

    // Frame prompts leave the pane alone, and a second bar with a text of its own keeps the first text.
    pFrame->SetMessageText(L"Open the file");
    EXPECT_TRUE(bar.InitializeProgressControl(L"Still printing", 0, 9, 3, 0, WS_VISIBLE, RGB(255, 255, 255),
                                              RGB(0, 0, 128), RGB(0, 0, 255), false));
    EXPECT_TRUE(bar.IsProgressControlActive());
    EXPECT_EQ(bar.m_pProgress->GetPos(), 3);
    bar.StepProgress();
    EXPECT_EQ(bar.m_pProgress->GetPos(), 4);
    const CRect progress = WindowRectIn(*bar.m_pProgress, bar);
    EXPECT_GT(progress.left, PaneRect(0).left + 2);
    EXPECT_EQ(bar.GetPaneText(0), L"Still printing ");

    bar.UninitializeProgressControl();
    EXPECT_EQ(bar.m_pProgress, nullptr);
    EXPECT_EQ(bar.m_pStdProgress, nullptr);
    EXPECT_EQ(bar.GetPaneText(0), L"Ready to print");
    pFrame->SetMessageText(L"Done");
    EXPECT_EQ(bar.GetPaneText(0), L"Done");
}

TEST_F(CustomStatusBar, EachSetPaneInfoExReplacesTheFlagsAndFitsABitmap)
{
    bitmap.CreateBitmap(30, 24, 1, 32, nullptr);
    SetExtras(2, GAXCustomStatusBar::kMaskBitmap | GAXCustomStatusBar::kMaskCursor | 0x0400, CString(), TRUE);
    Info info{.nIndex = 2};
    ASSERT_TRUE(bar.GetPaneInfoEx(&info));
    EXPECT_EQ(info.nMask, GAXCustomStatusBar::kMaskBitmap | GAXCustomStatusBar::kMaskCursor | 0x0400);
    EXPECT_EQ(info.cxWidth, 30);
    EXPECT_EQ(info.pBitmap, &bitmap);
    EXPECT_EQ(info.nStyle & SBPS_OWNERDRAW, SBPS_OWNERDRAW);
    const int nVertical = Borders(bar)[1];
    EXPECT_EQ(bar.m_nMinHeight, 24 + 2 * nVertical);
    EXPECT_GE(bar.GetWindowRect().Height(), 24 + 2 * nVertical);

    SetExtras(2, GAXCustomStatusBar::kMaskText, L"Text");
    ASSERT_TRUE(bar.GetPaneInfoEx(&info));
    EXPECT_EQ(info.nMask, 0u);
    EXPECT_EQ(info.pBitmap, &bitmap);
    EXPECT_EQ(info.strText, L"Text");

    for (const int nIndex : {-1, 4, 40})
    {
        Info outside{.nIndex = nIndex, .nMask = GAXCustomStatusBar::kMaskText};
        EXPECT_FALSE(bar.SetPaneInfoEx(&outside, TRUE));
        EXPECT_FALSE(bar.GetPaneInfoEx(&outside));
        EXPECT_EQ(bar.GetRegisteredWnd(nIndex), nullptr);
        EXPECT_EQ(bar.GetRegisteredWndSizeFlags(nIndex), 0u);
        EXPECT_TRUE(CRect(PaneRect(nIndex)).IsRectEmpty());
    }
    EXPECT_EQ(bar.PaneFromPoint(CPoint(-5, -5)), nullptr);
}

TEST_F(CustomStatusBar, RegisteredWindowsFollowTheirPanes)
{
    CWnd* pChild = CWnd::FromHandle(NewChild());
    bar.RegisterWndToPane(1, pChild, GAXCustomStatusBar::FitWindowToPane, GAXCustomStatusBar::kInset);
    EXPECT_EQ(WindowRectIn(*pChild, bar), PartRect(bar, 1));

    pFrame->SetClientSize({400, 300});
    user.Settle();
    CRect expected = PaneRect(1);
    expected.top = PartRect(bar, 1).top + 1;
    expected.bottom = PartRect(bar, 1).bottom - 1;
    expected.DeflateRect(1, 0);
    EXPECT_EQ(WindowRectIn(*pChild, bar), expected);

    CWnd* pFixed = CWnd::FromHandle(NewChild(CRect(0, 0, 44, 10)));
    bar.RegisterWndToPane(3, pFixed, GAXCustomStatusBar::FitPaneToWindow,
                          GAXCustomStatusBar::kKeepWidth | GAXCustomStatusBar::kKeepHeight);
    UINT nID = 0, nStyle = 0;
    int cx = 0;
    bar.GetPaneInfo(3, nID, nStyle, cx);
    EXPECT_EQ(cx, 44);
    pFrame->SetClientSize({420, 300});
    user.Settle();
    EXPECT_EQ(WindowRectIn(*pFixed, bar),
              CRect(PaneRect(3).TopLeft() + CSize(0, PartRect(bar, 3).top - PaneRect(3).top), CSize(44, 10)));

    bar.RegisterWndToPane(1, nullptr, GAXCustomStatusBar::FitWindowToPane, 0);
    EXPECT_EQ(bar.GetRegisteredWnd(1), nullptr);
    EXPECT_EQ(bar.GetRegisteredWndSizeFlags(1), 0u);
    EXPECT_THROW(bar.RegisterWndToPane(-1, pChild, GAXCustomStatusBar::FitWindowToPane, 0), CInvalidArgException);
}

TEST_F(CustomStatusBar, AButtonInAPaneIsDisabledWithoutAHandlerAndGoesWithTheBar)
{
    ASSERT_TRUE(bar.AddButton(ID_TEST_ZOOM, IDB_STD_SMALL_COLOR, HINST_COMMCTRL, false, nullptr, nullptr));
    CToolBarCtrl* pButton = bar.GetButton(ID_TEST_ZOOM);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(bar.GetRegisteredWnd(2), pButton);
    UINT nID = 0, nStyle = 0;
    int cx = 0;
    bar.GetPaneInfo(2, nID, nStyle, cx);
    // The pane takes the toolbar's width, and the toolbar then fills the pane.
    EXPECT_EQ(cx, 20);
    EXPECT_EQ(WindowRectIn(*pButton, bar), PartRect(bar, 2));

    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(pButton->IsButtonEnabled(ID_TEST_ZOOM));
    pFrame->updates[ID_TEST_ZOOM] = {.bEnable = TRUE, .nCheck = 1};
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pButton->IsButtonEnabled(ID_TEST_ZOOM));
    EXPECT_TRUE(pButton->IsButtonChecked(ID_TEST_ZOOM));

    // A pane that no indicator has is the caller's error, and leaves nothing behind.
    const auto children = [&] {
        int nCount = 0;
        for (HWND hChild = ::GetWindow(bar, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            ++nCount;
        return nCount;
    };
    const int nBefore = children();
    EXPECT_THROW(bar.AddButton(ID_TEST_MODE, IDB_STD_SMALL_COLOR, HINST_COMMCTRL, false, nullptr, nullptr),
                 CInvalidArgException);
    EXPECT_EQ(children(), nBefore);

    bar.RemoveButton(ID_TEST_ZOOM);
    EXPECT_EQ(bar.GetButton(ID_TEST_ZOOM), nullptr);
    EXPECT_EQ(bar.GetRegisteredWnd(2), nullptr);

    ASSERT_TRUE(bar.AddButton(ID_TEST_PLACE, IDB_STD_SMALL_COLOR, HINST_COMMCTRL, true, nullptr, nullptr));
    bar.DestroyWindow();
    EXPECT_EQ(bar.GetButton(ID_TEST_PLACE), nullptr);
    EXPECT_EQ(bar.GetRegisteredWnd(3), nullptr);
}

TEST_F(CustomStatusBar, PanesShowTheirCursorColoursAndAlignment)
{
    SetVisualStyles(false);
    SetExtras(3,
              GAXCustomStatusBar::kMaskCursor | GAXCustomStatusBar::kMaskTextColour |
                  GAXCustomStatusBar::kMaskBackColour | GAXCustomStatusBar::kMaskAlignment |
                  GAXCustomStatusBar::kMaskText,
              L"Right");
    user.MoveTo(OnPane(3));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    user.MoveTo(OnPane(1));
    EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));

    const Picture picture = CaptureClient(bar);
    const CRect pane = PaneRect(3);
    const Picture inside = picture.Cropped(CRect(pane.left + 2, pane.top + 2, pane.right - 2, pane.bottom - 2));
    const RECT text = inside.BoundsOf(RGB(0, 0, 255));
    ASSERT_FALSE(::IsRectEmpty(&text));
    EXPECT_GE(text.right, inside.Width() - 3);
    EXPECT_EQ(inside.At(1, 1), RGB(255, 255, 0));
    EXPECT_EQ(picture.At(pane.left, pane.top), RGB(225, 222, 233));
}
} // namespace

namespace
{
TEST_F(CustomStatusBar, PanesFitTheirContentAndAComboBoxSitsInItsPane)
{
    CComboBoxEx combo;
    CSize size(90, 150);
    ASSERT_EQ(bar.AddCombo(&combo, ID_TEST_PLACE, &size), &combo);
    EXPECT_EQ(bar.GetRegisteredWnd(3), &combo);
    UINT nID = 0, nStyle = 0;
    int cx = 0;
    bar.GetPaneInfo(3, nID, nStyle, cx);
    EXPECT_EQ(cx, 90);

    bitmap.CreateBitmap(30, 40, 1, 32, nullptr);
    SetExtras(2, GAXCustomStatusBar::kMaskBitmap);
    CWnd* pChild = CWnd::FromHandle(NewChild());
    bar.RegisterWndToPane(0, pChild, GAXCustomStatusBar::FitWindowToPane, 0);
    bar.SetPaneText(1, L"A longer text than CAPS");
    bar.FitPanesToContent();
    bar.GetPaneInfo(1, nID, nStyle, cx);
    EXPECT_EQ(cx, bar.GetPaneTextExtent(1, L"A longer text than CAPS").cx);
    bar.GetPaneInfo(2, nID, nStyle, cx);
    EXPECT_EQ(cx, 30);
    // A window takes the height of the tallest content, here the bitmap.
    EXPECT_EQ(pChild->GetWindowRect().Height(), 40);
    EXPECT_EQ(WindowRectIn(combo, bar).Width(), PartRect(bar, 3).Width());

    bar.SetVisibleAllRegWnd(FALSE);
    EXPECT_FALSE(combo.IsWindowVisible());
    bar.SetVisibleAllRegWnd(TRUE);
    EXPECT_TRUE(combo.IsWindowVisible());
}
} // namespace
