#include "../buttons/ButtonFixture.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/text/GAXBitmapCtrl.h>
#include <OrvelUI/controls/text/GAXHintCtrl.h>

namespace
{
class Statics : public ButtonTest
{
protected:
    void Make(DWORD dwStyle) { picture.Create(L"Gone", WS_VISIBLE | dwStyle, kPlace, &form, kControlID); }
    CRect Place() const { return WindowRectIn(picture, form); }

    GAXBitmapCtrl picture;
};

TEST_F(Statics, AHintPutsItsTitleAboveItsBodyInABoxOfItsColour)
{
    GAXHintCtrl hint;
    hint.Create(L"", WS_VISIBLE | SS_SUNKEN, CRect(0, 0, 200, 100), &form);
    hint.SetFont(KTGuiFont::Instance());
    hint.SetBackgroundColour(kYellow, true);
    const auto inkOf = [&](const CString& strText) {
        hint.SetText(strText);
        return CRect(CaptureClient(hint).Cropped(CRect(3, 3, 190, 90)).BoundsOfAllBut(kYellow));
    };

    const CRect body = inkOf(L"Hello");
    EXPECT_EQ(hint.GetClientRect().Size(), CSize(200, 100));
    EXPECT_GT(inkOf(L"Hello\n").Width(), body.Width());
    EXPECT_GT(inkOf(L"Hello\nHello").bottom, body.bottom + KTGuiFont::Instance()->GetFontHeight());
    hint.EnableWindow(FALSE);
    EXPECT_EQ(Middle(hint), kYellow);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { hint.RedrawWindow(); }));
}

TEST_F(Statics, ABitmapShowsOneCellInTheSystemsColoursOrItsOwn)
{
    const struct
    {
        int nCell;
        COLORREF own;
        COLORREF mapped;
    } cells[] = {{1, RGB(128, 128, 128), ::GetSysColor(COLOR_BTNSHADOW)},
                 {2, RGB(192, 192, 192), ::GetSysColor(COLOR_BTNFACE)},
                 {4, RGB(255, 0, 255), ::GetSysColor(COLOR_WINDOW)},
                 {5, kRed, kRed}};

    ::CreateWindow(WC_STATIC, L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, form, reinterpret_cast<HMENU>(kControlID),
                   nullptr, nullptr);
    CDataExchange exchange(&form, FALSE);
    for (const auto& cell : cells)
    {
        SCOPED_TRACE(cell.nCell);
        picture.SetSysColor(true);
        DDX_BitmapControl(&exchange, kControlID, picture, IDB_GRID, cell.nCell, 4, 2);
        EXPECT_EQ(CaptureClient(picture).Count(cell.mapped), 16);
        DDX_BitmapControlHC(&exchange, kControlID, picture, IDB_GRID, cell.nCell, 4, 2);
        EXPECT_EQ(CaptureClient(picture).Count(cell.own), 16);
    }
    EXPECT_TRUE(LeaksNoGdiObjects([&] { picture.RedrawWindow(); }));
}

TEST_F(Statics, ABitmapSizesItsWindowByTheStyleHoweverOftenItIsSet)
{
    const struct
    {
        DWORD dwStyle;
        CRect place;
        CPoint image;
    } cases[] = {{0, {20, 20, 28, 26}, {0, 0}},
                 {SS_SUNKEN | SS_CENTERIMAGE, {55, 31, 65, 39}, {0, 0}},
                 {SS_SUNKEN | SS_REALSIZEIMAGE, {20, 20, 102, 52}, {36, 12}}};
    for (const auto& [dwStyle, place, image] : cases)
    {
        SCOPED_TRACE(dwStyle);
        Make(dwStyle);
        picture.SetBitmap(IDB_RED, 0, 0, 0);
        picture.SetBitmap(IDB_BLUE, 0, -1, 1);
        EXPECT_EQ(Place(), place);
        EXPECT_EQ(BoundsOf(picture, kBlue), CRect(image, CSize(8, 6)));
        picture.DestroyWindow();
    }
}

TEST_F(Statics, AMissingBitmapKeepsItsSizeAndAPngLetsTheParentThrough)
{
    Make(0);
    picture.SetBitmap(IDB_MISSING);
    EXPECT_EQ(Place(), kPlace);
    EXPECT_EQ(Middle(picture), ::GetSysColor(COLOR_WINDOW));
    picture.SetSysColor(false);
    picture.Invalidate();
    EXPECT_EQ(CaptureClient(picture).At(79, 29), ::GetSysColor(COLOR_BTNSHADOW));

    picture.SetPng(true);
    picture.SetBitmap(IDR_HALF_RED);
    EXPECT_EQ(Place().Size(), CSize(8, 4));
    EXPECT_EQ(CaptureClient(picture).At(0, 0), kRed);
    EXPECT_EQ(CaptureClient(picture).At(7, 0), ::GetSysColor(COLOR_BTNFACE));
}
} // namespace
