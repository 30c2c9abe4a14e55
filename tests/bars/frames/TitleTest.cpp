/*
 * Checks three ways to show a title: a bar with text lines placed by the caller, a dialog that
 * keeps such a bar across its top, and a window that draws its own text in caption colours. The
 * windows are created on a host window, sized, and captured as pictures. Since glyph shapes depend
 * on the font, the tests compare the bounds of the text colour against limits instead of whole
 * images.
 */
#include "TitleFixtureIds.h"

#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/frames/GAXTitleBar.h>
#include <OrvelUI/bars/frames/GAXTitleDialog.h>
#include <OrvelUI/bars/frames/GAXTitleWnd.h>

namespace
{
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kUnpainted = RGB(1, 2, 3);

// Makes the inherited Paint public, so that a test can call it on a device context without the bar
// having a window.
class OpenTitleBar : public GAXTitleBar
{
public:
    using GAXTitleBar::GAXTitleBar;
    using GAXTitleBar::Paint;
};

class TitleBars : public UiTest
{
protected:
    TitleBars() { font.CreatePointFont(90, L"Tahoma"); }

    // Allocates the line with new, and the tests hand it straight to SetTitle without keeping a
    // pointer. The line holds only the font's handle, so the fixture's font has to outlive the
    // bar; it does, as the bars are locals of the test.
    GAXTitleBar::tagTextLine* Line(LPCWSTR pszText, int x, int y, COLORREF colour) const
    {
        return new GAXTitleBar::tagTextLine{pszText, static_cast<HFONT>(font.m_hObject), x, y, colour};
    }

    HostWindow host;
    CFont font;
};

TEST_F(TitleBars, ABarHasRoundedTopCornersAndItsLinesInTheirOwnPlacesAndColours)
{
    OpenTitleBar bar(kNavy);
    ASSERT_TRUE(bar.Create(CWnd::FromHandle(host), CRect(10, 10, 210, 40), WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(bar.GetWindowText(), L"TITLE");
    bar.SetTitle(Line(L"Layers", 40, 8, kWhite), 1);
    user.Settle();

    const Picture picture = CaptureClient(bar);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // The upper corners show the face colour behind the bar because they are rounded. The lower
    // corners are square and keep the bar's colour.
    EXPECT_EQ(picture.At(0, 0), face);
    EXPECT_EQ(picture.At(199, 0), face);
    EXPECT_EQ(picture.At(0, 29), kNavy);
    EXPECT_EQ(picture.At(199, 29), kNavy);
    EXPECT_EQ(picture.At(100, 0), kNavy);
    const CRect text = picture.BoundsOf(kWhite);
    EXPECT_GE(text.left, 40);
    EXPECT_LT(text.left, 45);
    EXPECT_GE(text.top, 8);
    EXPECT_EQ(CaptureClient(bar), picture) << "the same through WM_PRINTCLIENT and WM_PAINT";

    // A new title replaces the old one, even when the host says it passes several lines.
    bar.SetTitle(Line(L"Layers", 120, 8, kYellow), 3);
    user.Settle();
    const Picture replaced = CaptureClient(bar);
    EXPECT_EQ(replaced.Count(kWhite), 0);
    EXPECT_GE(CRect(replaced.BoundsOf(kYellow)).left, 120);
    bar.Empty();
}

TEST_F(TitleBars, ABarPaintedBeforeItsFirstSizeShowsNothing)
{
    OpenTitleBar bar(kNavy);
    bar.SetTitle(Line(L"Early", 0, 0, kWhite), 1);
    // The picture starts out in a colour that the bar does not use, so 1000 untouched pixels prove
    // that nothing was painted, not even a background.
    const Picture picture = Picture::Drawn(
        50, 20, [&](HDC hDC) { bar.Paint(*CDC::FromHandle(hDC)); }, kUnpainted);
    EXPECT_EQ(picture.Count(kUnpainted), 50 * 20);
}

TEST_F(TitleBars, ATitleDialogKeepsItsBarAcrossTheTopAtEverySize)
{
    GAXTitleDialog dialog(IDD_TITLED, L"Brushes");
    ASSERT_TRUE(dialog.Create(IDD_TITLED, CWnd::FromHandle(host)));
    dialog.MoveWindow(0, 0, 200, 120);
    dialog.ShowWindow(SW_SHOW);
    user.Settle();

    CWnd* pBar = dialog.GetWindow(GW_CHILD);
    // The dialog may have other children, so the bar is found by the window text that it is
    // created with.
    while (pBar && pBar->GetWindowText() != L"TITLE")
        pBar = pBar->GetWindow(GW_HWNDNEXT);
    ASSERT_TRUE(pBar);
    const auto place = [&] { return WindowRectIn(pBar->m_hWnd, dialog.m_hWnd); };
    EXPECT_EQ(place(), CRect(0, 0, 200, 20));

    dialog.MoveWindow(0, 0, 360, 150);
    user.Settle();
    EXPECT_EQ(place(), CRect(0, 0, 360, GAXTitleDialog::kBarHeight));
    const Picture picture = CaptureClient(*pBar);
    EXPECT_EQ(picture.At(180, 19), RGB(0, 0, 0));
    const CRect text = picture.BoundsOf(kWhite);
    EXPECT_GE(text.left, 5);
    EXPECT_GE(text.Height(), 7) << "a title of 15 pixels";
    dialog.DestroyWindow();
}

TEST_F(TitleBars, ATitleWindowShowsItsTextInCaptionColoursEndingInAnEllipsis)
{
    GAXTitleWnd title;
    ASSERT_TRUE(title.Create(L"Gradient fill", CWnd::FromHandle(host), CRect(10, 10, 110, 34)));
    EXPECT_TRUE(title.GetExStyle() & WS_EX_STATICEDGE);
    user.Settle();
    const COLORREF caption = ::GetSysColor(COLOR_ACTIVECAPTION);
    const COLORREF ink = ::GetSysColor(COLOR_WINDOW);
    const Picture shortText = CaptureClient(title);
    const CRect text = shortText.BoundsOf(ink);
    EXPECT_EQ(shortText.At(2, 2), caption);
    EXPECT_GE(text.left, 5);
    EXPECT_GE(text.Height(), 7) << "a font of 12 pixels, not of 1.2 points";
    EXPECT_LT(text.right, 90);

    // At the end of a text too long for the window, three dots sit on the baseline of letters that filled it.
    title.SetWindowText(L"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    title.Invalidate();
    user.Settle();
    const Picture longText = CaptureClient(title);
    const CRect letters = longText.BoundsOf(ink);
    // Halfway up the text only the letters have ink, since the dots stay down at the baseline. The
    // last inked column in this row is therefore the right side of the last whole letter, and what
    // lies beyond it is the ellipsis.
    const int nMiddle = (letters.top + letters.bottom) / 2;
    int nLastTall = 0;
    for (int x = 0; x < letters.right; ++x)
    {
        if (longText.At(x, nMiddle) == ink)
            nLastTall = x;
    }
    EXPECT_GT(letters.right - nLastTall, 6) << "dots after the last letter";
    // The letter H has no descender, so the lowest inked row is the baseline, and the last dot
    // must reach into it.
    EXPECT_EQ(longText.At(letters.right - 1, letters.bottom - 1), ink);
    EXPECT_LE(letters.right, title.GetClientRect().right);
}
} // namespace
