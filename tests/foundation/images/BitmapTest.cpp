/*
 * Tests bitmap wrappers, loading in system colours, image lists and pixel effects, mostly by
 * drawing the result and comparing colours. Drawn supplies a white surface, so white in an
 * expectation often means that nothing was painted. Many checks look at the top row alone, as the
 * bitmap resources used here are one pixel high. ColourfulButtons changes the button colours for
 * the length of a scope, which tells mapped colours from colours that merely happen to be equal.
 */
#include <support/Support.h>

#include "../Drawn.h"
#include "ImageIds.h"
#include "Pixels.h"

#include <OrvelCommon/KTMemoryMonitor.h>
#include <OrvelUI/foundation/GAXBitmap.h>
#include <OrvelUI/foundation/GAXImageList.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using Colours = std::vector<COLORREF>;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

Colours TopRowOf(const Picture& picture)
{
    Colours row;
    for (int x = 0; x < picture.Width(); ++x)
        row.push_back(picture.At(x, 0));
    return row;
}

Colours TopRowOf(const GAXBitmap& bitmap)
{
    return TopRowOf(Drawn(bitmap.GetSize().cx, 1, [&](CDC& dc) { bitmap.Draw(dc, 0, 0); }));
}

/// Gives the buttons four colours that are none of the classic greys.
class ColourfulButtons
{
public:
    static constexpr std::array<COLORREF, 4> kColours{RGB(1, 2, 3), RGB(40, 50, 60), RGB(70, 80, 90), RGB(9, 8, 7)};

    ColourfulButtons()
    {
        // The old colours are saved before they are overwritten. They belong to the whole desktop,
        // so the destructor has to put them back even when an assertion leaves the test early.
        std::ranges::transform(kIndexes, m_before.begin(), GetSysColor);
        SetSysColors(kIndexes.size(), kIndexes.data(), kColours.data());
    }
    ~ColourfulButtons() { SetSysColors(kIndexes.size(), kIndexes.data(), m_before.data()); }

private:
    // Goes position by position with kColours and with the greys they replace: text for black,
    // shadow for dark grey, face for light grey, highlight for white.
    static constexpr std::array kIndexes{COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};
    std::array<COLORREF, 4> m_before;
};

TEST(Bitmaps, LoadInTheButtonColoursOfTheFirstLoad)
{
    // Read before the colours change below, as later loads are expected to keep to these values.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const Colours mapped{GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW), face,
                         GetSysColor(COLOR_BTNHIGHLIGHT), kMagenta};
    EXPECT_EQ(TopRowOf(GAXBitmap(IDB_GREYS, GAXBitmap::MapNone)),
              (Colours{kBlack, kDarkGrey, kLightGrey, kWhite, kMagenta}));
    EXPECT_EQ(TopRowOf(GAXBitmap(IDB_GREYS, GAXBitmap::MapSystem)).at(2), face);

    // From here the system reports other colours, yet both loads below still give the face and
    // button colours read at the start.
    const ColourfulButtons changed;
    EXPECT_EQ(TopRowOf(GAXBitmap(IDB_GREYS, GAXBitmap::MapFace)), (Colours{kBlack, kDarkGrey, face, kWhite, kMagenta}));
    EXPECT_EQ(TopRowOf(GAXBitmap(IDB_GREYS, GAXBitmap::MapButtonColours)), mapped);
}

TEST(Bitmaps, AnUnknownMapTypeIsRefusedAndKeepsTheBitmap)
{
    GAXBitmap greys(IDB_GREYS, GAXBitmap::MapNone);
    const CSize size = greys.GetSize();
    ASSERT_NE(size, CSize(0, 0));
    // A refused map type leaves the wrapper's bitmap in place, whereas loading a missing resource
    // empties it.
    EXPECT_FALSE(greys.Load(IDB_GREYS, GAXBitmap::MapType{4}));
    EXPECT_EQ(greys.GetSize(), size);
}

TEST(Bitmaps, StretchWholeOrInPart)
{
    const GAXBitmap greys(IDB_GREYS, GAXBitmap::MapNone);
    const Picture picture = Drawn(20, 10, [&](CDC& dc) {
        greys.Stretch(dc, 2, 1, 10, 3);
        greys.Stretch(dc, CRect(0, 5, 20, 10), CRect(1, 0, 2, 1));
        EXPECT_EQ(dc.GetStretchBltMode(), COLORONCOLOR);
    });
    // Five source pixels on a width of 10 take 2 columns each, so magenta, the fifth, starts at 2
    // + 4 * 2 = 10.
    EXPECT_EQ(CRect(picture.BoundsOf(kMagenta)), CRect(10, 1, 12, 4));
    // The first call paints 2 * 3 = 6 dark grey pixels; the second spreads that one source pixel
    // over 20 * 5 = 100. Such exact counts hold because COLORONCOLOR blends nothing.
    EXPECT_EQ(picture.Count(kDarkGrey), 6 + 100);
}

TEST(Bitmaps, AnEmptyWrapperHasNoSizeAndDrawsNothing)
{
    GAXBitmap failed(IDB_GREYS, GAXBitmap::MapNone);
    EXPECT_FALSE(failed.Load(IDB_MISSING, GAXBitmap::MapNone));
    // Three ways to be empty: never loaded, emptied by a failed load, and failed in the
    // constructor.
    for (const GAXBitmap& bitmap : {GAXBitmap(), failed, GAXBitmap(IDB_MISSING, GAXBitmap::MapFace)})
    {
        EXPECT_EQ(bitmap.GetSize(), CSize(0, 0));
        const Picture picture = Drawn(4, 4, [&](CDC& dc) {
            bitmap.Draw(dc, CPoint());
            bitmap.Stretch(dc, 0, 0, 4, 4, 0, 0, 1, 1);
        });
        EXPECT_EQ(picture.Count(kWhite), 16);
    }
}

TEST(Bitmaps, CopiesShareWhatWasLoadedAndAForeignBitmapSurvives)
{
    const auto Announced = [] { return KTMemoryMonitor::Instance()->GetBitmapCount(); };
    const size_t nBefore = Announced();
    CBitmap foreign;
    foreign.LoadBitmap(IDB_TRUE_COLOUR);

    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        GAXBitmap bitmap(&foreign);
        EXPECT_EQ(bitmap.GetSize(), CSize(4, 1));
        bitmap.Load(IDB_GREYS, GAXBitmap::MapNone);
        const GAXBitmap copy = bitmap;
        // Replaces the greys in this wrapper only; the copy shares them and keeps them alive. The
        // second call in turn lets go of the 3 by 3 bitmap.
        bitmap.CreateScreenBitmap(3, 3);
        bitmap.CreateScreenBitmap(7, 9);
        EXPECT_EQ(bitmap.GetSize(), CSize(7, 9));
        EXPECT_EQ(copy.GetSize(), CSize(5, 1));
        // The greys held by the copy and the 7 by 9 bitmap; the one of 3 by 3 is no longer
        // counted.
        EXPECT_EQ(Announced(), nBefore + 2);
    }));
    EXPECT_EQ(Announced(), nBefore);
    // The wrapper was given this bitmap from outside, so neither replacing it nor destroying the
    // wrapper may delete it.
    EXPECT_EQ(foreign.GetObjectType(), UINT{OBJ_BITMAP});
}

TEST(SysColourBitmaps, FollowThePresentColoursWhateverTheLengthOfTheirTable)
{
    // Unlike the GAXBitmap loads above, this function has to use the colours in force at the time
    // of the call.
    const ColourfulButtons changed;
    Colours expected(changed.kColours.begin(), changed.kColours.end());
    expected.push_back(kRed);
    const COLORMAP further[] = {{kMagenta, kRed}};

    CBitmap bitmap;
    int nDepth = 0;
    for (const UINT nID : {IDB_GREYS, IDB_SHORT_TABLE})
    {
        // The same CBitmap is loaded again in each round, so a load has to cope with one that
        // already holds a bitmap.
        ASSERT_TRUE(GAXLoadSysColourBitmap(bitmap, MAKEINTRESOURCE(nID), further, &nDepth));
        EXPECT_EQ(TopRowOf(Picture::Of(bitmap)), expected);
        EXPECT_EQ(nDepth, 4);
    }

    ASSERT_TRUE(GAXLoadSysColourBitmap(bitmap, MAKEINTRESOURCE(IDB_TRUE_COLOUR), further));
    for (const UINT nID : {0, IDB_MISSING, IDB_CUT_SHORT})
        EXPECT_FALSE(GAXLoadSysColourBitmap(bitmap, MAKEINTRESOURCE(nID))) << nID;
    // Magenta is still magenta, so the further mapping does not touch a true-colour bitmap, and
    // the failed loads in between have kept it in place.
    EXPECT_EQ(TopRowOf(Picture::Of(bitmap)), (Colours{kLightGrey, kMagenta, kLightGrey, kLightGrey}));
}

TEST(ImageLists, AreCutFromAResourceWithAMaskColour)
{
    const auto FirstImageOf = [](const CImageList& list) {
        return TopRowOf(Drawn(2, 1, [&](CDC& dc) { list.Draw(&dc, 0, CPoint(), ILD_TRANSPARENT); }));
    };

    GAXImageList list;
    EXPECT_FALSE(list.Create(GetModuleHandle(nullptr), IDB_MISSING, 2, 0, kMagenta));
    ASSERT_TRUE(list.Create(GetModuleHandle(nullptr), IDB_TRUE_COLOUR, 2, 0, kLightGrey));
    // The first two pixels are light grey and magenta. With light grey as the mask the first stays
    // unpainted; with magenta, further down, it is the second.
    EXPECT_EQ(FirstImageOf(list), (Colours{kWhite, kMagenta}));

    EXPECT_FALSE(GAXUtil::CreateTrueColourImageList(list, IDB_MISSING, 2, kMagenta));
    ASSERT_TRUE(GAXUtil::CreateTrueColourImageList(list, IDB_TRUE_COLOUR, 2, kMagenta));
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(FirstImageOf(list), (Colours{kLightGrey, kWhite}));

    ASSERT_TRUE(GAXUtil::CreateTrueColourImageList(list, IDB_TRUE_COLOUR, 0, kMagenta));
    // A width of 0 makes the whole bitmap, 4 by 1, a single image.
    EXPECT_EQ(list.GetImageSize(), CSize(4, 1));
}

TEST(ImageLists, ADisabledImageIsTheSilhouetteInRelief)
{
    GAXDibSection square({8, 8});
    square.Pixels().Part({2, 2, 5, 5}).ForEach([](GAXPixel& pixel) { pixel.nGreen = 200; });
    CImageList list;
    list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 1, 1);
    // Black is the mask colour, so the green square of 3 by 3 is all that remains visible.
    list.Add(&square, kBlack);
    list.SetBkColor(kMagenta);
    const auto Image = [&](int nImage) {
        return Drawn(8, 8, [&](CDC& dc) { list.Draw(&dc, nImage, CPoint(), ILD_TRANSPARENT); });
    };

    // With one image in the list, both -1 and 1 lie outside it, and nothing may be added: the
    // valid call below still gets index 1.
    EXPECT_EQ(GAXUtil::AddDisabledImage(list, -1), -1);
    EXPECT_EQ(GAXUtil::AddDisabledImage(list, 1), -1);
    ASSERT_EQ(GAXUtil::AddDisabledImage(list, 0, kRed, kBlue), 1);
    // The first colour is the square moved one pixel right and down, the second lies on top at the
    // old place. Drawn in this order, red stays visible on 9 - 4 = 5 pixels.
    EXPECT_EQ(Image(1), Drawn(8, 8, [](CDC& dc) {
                  dc.FillSolidRect(3, 3, 3, 3, kRed);
                  dc.FillSolidRect(2, 2, 3, 3, kBlue);
              }));
    EXPECT_EQ(Image(GAXUtil::AddDisabledImage(list, 0)).Count(GetSysColor(COLOR_BTNSHADOW)), 9);
}

TEST(ImageLists, WithoutAMaskTheSilhouetteIsWhatStandsOutByAlphaOrColour)
{
    for (const bool bAlpha : {true, false})
    {
        SCOPED_TRACE(bAlpha);
        GAXDibSection square({8, 8});
        if (!bAlpha)
            square.Pixels().ForEach([](GAXPixel& pixel) { pixel = GAXPixel::From(kMagenta, 0); });
        // The square differs from its surroundings in one respect only: in alpha when both are
        // black, or in colour when both have alpha 0.
        square.Pixels().Part({2, 2, 5, 5}).ForEach([&](GAXPixel& pixel) {
            pixel = GAXPixel::From(kBlack, bAlpha ? 255 : 0);
        });
        CImageList list;
        list.Create(8, 8, bAlpha ? ILC_COLOR32 : ILC_COLOR24, 1, 1);
        list.Add(&square, nullptr);

        ASSERT_EQ(GAXUtil::AddDisabledImage(list, 0, kRed, kBlue), 1);
        EXPECT_EQ(Drawn(8, 8, [&](CDC& dc) { list.Draw(&dc, 1, CPoint(), ILD_NORMAL); }), Drawn(8, 8, [&](CDC& dc) {
                      // Without a mask nothing hides the surroundings, so the magenta must still
                      // be there in the disabled image.
                      if (!bAlpha)
                          dc.FillSolidRect(0, 0, 8, 8, kMagenta);
                      dc.FillSolidRect(3, 3, 3, 3, kRed);
                      dc.FillSolidRect(2, 2, 3, 3, kBlue);
                  }));
    }
}

TEST(DibSections, BecomeShadowsAndDisabledImagesInPlace)
{
    const Pixels original{0xFFFFFFFF, 0x80102030, 0xFF102031};
    GAXDibSection image = ImageOf({3, 1}, original);
    GAXUtil::CreateShadowImage(image, 0x144, 0x60);
    // The limit applies to the sum of the channels: 0x10 + 0x20 + 0x30 = 0x60 is still within it
    // and becomes shadow, 0x61 is not and loses its alpha. Of the grey 0x144 the low byte, 0x44,
    // is used.
    EXPECT_EQ(ValuesOf(image.Pixels()), (Pixels{0x00FFFFFF, 0x80444444, 0x00102031}));

    image = ImageOf({3, 1}, original);
    GAXUtil::CreateDisabledImage(image, 200);
    // Alpha is kept, white stays white, and the two colours one step of blue apart end up as the
    // same grey.
    EXPECT_EQ(ValuesOf(image.Pixels()), (Pixels{0xFFFFFFFF, 0x80D6D6D6, 0xFFD6D6D6}));

    CBitmap shallow;
    shallow.Attach(
        LoadImage(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_TRUE_COLOUR), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // 765 is 3 * 255, a limit no colour exceeds, so the shadow would show on every pixel if this
    // bitmap were changed. It has to come through both calls unaltered.
    GAXUtil::CreateShadowImage(shallow, 0, 765);
    GAXUtil::CreateDisabledImage(shallow, 92);
    // Drawn one column in, so the first pixel stays white and the first two of the bitmap follow.
    EXPECT_EQ(TopRowOf(Drawn(3, 1,
                             [&](CDC& dc) {
                                 GAXDibSection::CopyOf(shallow).Draw(dc, {1, 0});
                             })),
              (Colours{kWhite, kLightGrey, kMagenta}));
}
} // namespace
