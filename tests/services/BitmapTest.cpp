/*
 * Checks image decoding, bitmap drawing, style classes, image grids and the off-screen bitmap,
 * mostly by exact pixels. Drawn gives a callback a white picture of 36 pixels, after which a test
 * reads single pixels or counts colours, so a count of white also shows that nothing else was
 * touched. The style tests share one root object, which their fixture resets after each test.
 */
#include "ImageIds.h"

#include <OrvelCommon/KTBitmap.h>
#include <OrvelCommon/KTBmpWrite.h>
#include <OrvelCommon/KTImageDecoder.h>
#include <OrvelCommon/KTMultiBitmap.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Module.h>
#include <support/Support.h>

#include <objbase.h>

#include <thread>

using testing::ElementsAre;

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

std::span<const BYTE> BytesOf(UINT nID)
{
    return ResourceBytes(AfxGetInstanceHandle(), MAKEINTRESOURCE(nID), L"PNG");
}

/// What is drawn on a white square, six pixels each way.
Picture Drawn(const std::function<void(CDC*)>& draw)
{
    return Picture::Drawn(6, 6, [&](HDC hDC) { draw(CDC::FromHandle(hDC)); });
}

TEST(ImageDecoder, GivesStraightAlphaTopDownWhateverTheThreadHasDoneAboutCom)
{
    // The empty optional stands for a thread that never initialised COM, which is done per thread.
    for (const std::optional<COINIT> apartment :
         {std::optional<COINIT>(), {COINIT_APARTMENTTHREADED}, {COINIT_MULTITHREADED}})
    {
        std::thread([&] {
            if (apartment)
                ::CoInitializeEx(nullptr, *apartment);
            const auto image = KTDecodeImage(BytesOf(IDR_FOUR_PIXELS));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->size, CSize(2, 2));
            // Pixels read 0xAARRGGBB. Straight alpha keeps the half-clear blue at full strength,
            // 0x800000FF, where premultiplied alpha would give 0x80000080; the clear pixel
            // likewise keeps its white.
            EXPECT_THAT(image->pixels, ElementsAre(0xFFFF0000, 0xFF00FF00, 0x800000FF, 0x00FFFFFF));

            // The thread is left as it was found.
            EXPECT_EQ(::CoInitializeEx(nullptr, apartment.value_or(COINIT_MULTITHREADED)), apartment ? S_FALSE : S_OK);
            ::CoUninitialize();
            // The uninitialise before this one undoes the check's call, this one the thread's own.
            // The check relies on S_FALSE for a thread already initialised and S_OK for a first
            // call.
            if (apartment)
                ::CoUninitialize();
        }).join();
    }
}

TEST(ImageDecoder, KeepsNothingOfWhatItDecoded)
{
    // A decoding that kept its stream would keep two blocks: the stream, and its copy of the bytes.
    const std::span<const BYTE> png = BytesOf(IDR_FOUR_PIXELS);
    EXPECT_TRUE(Support::LeaksNoHeapBlocks([&] { EXPECT_TRUE(KTDecodeImage(png)); }, 100, 20));
}

TEST(ImageDecoder, RefusesWhatIsNotASoundImage)
{
    const auto png = BytesOf(IDR_FOUR_PIXELS);
    EXPECT_FALSE(KTDecodeImage({}));
    EXPECT_FALSE(KTDecodeImage(png.subspan(1)));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 20 bytes end inside the header
    // and 46 after it.
    EXPECT_FALSE(KTDecodeImage(png.first(20))) << "cut in the header";
    EXPECT_FALSE(KTDecodeImage(png.first(46))) << "cut in the pixels";
    EXPECT_FALSE(KTDecodeImage(BytesOf(IDR_RED_AND_CLEAR).first(12)));
    EXPECT_FALSE(KTDecodeImage(BytesOf(IDR_CLAIMS_TO_BE_HUGE)));
    EXPECT_FALSE(KTDecodeImage(png, 1)) << "no such frame";
}

TEST(Bitmap, BlendsWithItsAlpha)
{
    const auto pBitmap = KTBitmap::FromResource(IDR_FOUR_PIXELS);
    const Picture picture = Drawn([&](CDC* pDC) { pBitmap->BlendToDevice(pDC, 1, 2, 2, 2); });
    EXPECT_EQ(picture.At(1, 2), kRed);
    EXPECT_EQ(picture.At(2, 2), kGreen);
    // Blue at alpha 128 leaves 127 of the white's 255 in red and green. The fourth pixel is clear,
    // so 36 - 3 = 33 stay white.
    EXPECT_EQ(picture.At(1, 3), RGB(127, 127, 255));
    EXPECT_EQ(picture.Count(kWhite), 33);

    // Opacity 51 of 255 is a fifth: the red pixel takes 51 off the white's green and blue, leaving
    // 204.
    const Picture faint = Drawn([&](CDC* pDC) { pBitmap->BlendToDevice(pDC, 0, 0, 1, 1, 0, 0, 51); });
    EXPECT_EQ(faint.At(0, 0), RGB(255, 204, 204));
}

TEST(Bitmap, KeepsTheTransparencyOfAGif)
{
    const auto pBitmap = KTBitmap::FromResource(IDR_RED_AND_CLEAR);
    const Picture picture = Drawn([&](CDC* pDC) { pBitmap->BlendToDevice(pDC, 0, 0, 2, 1); });
    EXPECT_EQ(picture.At(0, 0), kRed);
    EXPECT_EQ(picture.Count(kWhite), 35);
}

TEST(Bitmap, DrawsWhatThereIsOfAPartThatOverhangs)
{
    const auto pBitmap = KTBitmap::FromResource(IDR_FOUR_PIXELS);
    // The part starts at column 1, row -1 of a 2 by 2 image. Row -1 is skipped but keeps its
    // place, so row 0 lands at y = 4, and only column 1 exists: one green pixel.
    const Picture picture = Drawn([&](CDC* pDC) { pBitmap->BlendToDevice(pDC, 3, 3, 9, 2, 1, -1); });
    EXPECT_EQ(picture.At(3, 4), kGreen);
    EXPECT_EQ(picture.Count(kWhite), 35);
}

TEST(Bitmap, DrawsGreyedInOneColourAndOnABackground)
{
    const auto pBitmap = KTBitmap::FromResource(IDR_FOUR_PIXELS);
    const auto Draw = [&](CDC* pDC) {
        pBitmap->BlendToDevice(pDC, 0, 0, 1, 2, 1, 0, 255, true);
        pBitmap->RecolorBlendToDevice(pDC, 2, 0, 2, 2, 0, 0, RGB(10, 20, 30));
        // Here the colour is a background under the image; in the call before, it takes the place
        // of the image's own colours.
        pBitmap->RecolorToDevice(pDC, 4, 0, 2, 2, 0, 0, kBlue);
    };
    const Picture picture = Drawn(Draw);
    // Green weighs 0.587 in the grey: 0.587 × 255 is about 150.
    EXPECT_EQ(picture.At(0, 0), RGB(150, 150, 150));
    EXPECT_EQ(picture.Count(RGB(10, 20, 30)), 2);
    EXPECT_EQ(picture.At(3, 1), kWhite);
    EXPECT_EQ(picture.At(4, 0), kRed);
    EXPECT_EQ(picture.At(5, 1), kBlue);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { Drawn(Draw); }));
}

TEST(Bitmap, DrawsNothingAfterAFailedLoad)
{
    const auto pBitmap = KTBitmap::FromResource(IDR_FOUR_PIXELS);
    // The load fails for this resource type, and the image loaded before is given up with it.
    EXPECT_FALSE(pBitmap->Create(AfxGetInstanceHandle(), IDR_FOUR_PIXELS, L"OTHER"));
    EXPECT_EQ(pBitmap->GetSize(), CSize(0, 0));
    const Picture picture = Drawn([&](CDC* pDC) {
        pBitmap->BlendToDevice(pDC, 0, 0, 2, 2);
        pBitmap->RecolorBlendToDevice(pDC, 0, 0, 2, 2, 0, 0, kRed);
        pBitmap->RecolorToDevice(pDC, 0, 0, 2, 2, 0, 0, kRed);
        pBitmap->StretchToDevice(pDC, CRect(0, 0, 6, 6));
    });
    EXPECT_EQ(picture.Count(kWhite), 36);
}

class Style : public testing::Test
{
protected:
    // The root outlives the test, and what one test sets on it would otherwise show up in the
    // next.
    ~Style() override { root.Reset(); }

    KTStyleClass& root = KTStyleClass::GetInstance();
};

TEST_F(Style, DefinesOnlyWhatWasSetOnItUntilItIsReset)
{
    KTStyleClass& menu = root["menu"];
    menu.SetBackgroundColour(kRed).SetFontColour(kGreen).SetBorderColour(kBlue).SetFont(KTFont(L"Arial"));
    menu.SetForegroundBitmap(KTBitmap::FromResource(IDR_FOUR_PIXELS));

    EXPECT_EQ(&root[CStringA("menu")], &menu);
    EXPECT_EQ(*menu.background_colour(), kRed);
    EXPECT_EQ(*menu.font_colour(), kGreen);
    EXPECT_EQ(*menu.border_colour(), kBlue);
    EXPECT_EQ(menu.foreground_bitmap()->GetWidth(), 2);

    const auto DefinesAnything = [](const KTStyleClass& style) {
        return style.IsBackgroundAvailable() || style.background_colour() || style.font_colour() ||
               style.border_colour() || style.font() || style.foreground_bitmap();
    };
    EXPECT_FALSE(DefinesAnything(menu["bar"]));
    EXPECT_FALSE(DefinesAnything(root));
    // Reset on the root clears its children in place: menu is read afterwards, so the reference
    // has to stay valid.
    root.Reset();
    EXPECT_FALSE(DefinesAnything(menu));
}

TEST_F(Style, StretchesTheMiddleOfItsBackgroundButNotTheFrame)
{
    constexpr DWORD r = 0xFFFF0000, g = 0xFF00FF00, clear = 0;
    const auto pSkin = Kernel::MakePtr<Kernel::CBaseBitmap>();
    ASSERT_TRUE(pSkin->SetPixels(CSize(3, 3), std::array{r, g, r, g, clear, g, r, g, r}));
    KTStyleClass& pane = root["pane"].SetBackgroundColour(kBlue).SetBackgroundBitmap(pSkin, CRect(1, 1, 1, 1));

    // The rectangle is 6 by 5 and the frame one pixel thick: 4 red corners, 2 × 4 + 2 × 3 = 14
    // green edge pixels, and the background colour showing through the clear middle of 4 by 3.
    const Picture picture = Drawn([&](CDC* pDC) { pane.DrawBackground(pDC, CRect(0, 1, 6, 6)); });
    EXPECT_EQ(picture.Count(kRed), 4);
    EXPECT_EQ(picture.Count(kGreen), 14);
    EXPECT_EQ(CRect(picture.BoundsOf(kBlue)), CRect(1, 2, 5, 5));

    const Picture tiny = Drawn([&](CDC* pDC) { pane.DrawBackground(pDC, CRect(2, 2, 3, 3)); });
    EXPECT_EQ(tiny.Count(kWhite), 35) << "a frame that does not fit stays inside the rectangle";
}

TEST(ImageGrid, DrawsTheImageOfANumberWithoutTheGaps)
{
    const KTMultiBitmap images(IDB_FOUR_IMAGES, 2, 2, 1);
    EXPECT_EQ(images.GetImageSize(), CSize(2, 1));
    const Picture picture = Drawn([&](CDC* pDC) {
        for (int nImage = -1; nImage <= 4; ++nImage)
            EXPECT_EQ(images.Draw(pDC, nImage, {1, nImage + 1}), nImage >= 0 && nImage < 4);
    });
    int y = 1;
    for (const COLORREF colour : {kRed, kGreen, kBlue, RGB(255, 255, 0)})
    {
        EXPECT_EQ(CRect(picture.BoundsOf(colour)), CRect(1, y, 3, y + 1));
        ++y;
    }

    EXPECT_EQ(KTMultiBitmap(IDR_FOUR_PIXELS, 1, 1).GetImageCount(), 0);
    for (const int nColumns : {-1, 0, 6})
        EXPECT_EQ(KTMultiBitmap(IDB_FOUR_IMAGES, nColumns, 1).GetImageCount(), 0);
}

TEST(OffScreenBitmap, KeepsWhatWasDrawnUntilItIsStartedAgain)
{
    KTBmpWrite cached;
    cached.CreateScreen(nullptr, {3, 2})->FillSolidRect(0, 0, 3, 2, kRed);
    // A bitmap can be selected into only one device context at a time, so the drawing has to be
    // closed before source selects it.
    cached.Close();
    const Picture picture = Drawn([&](CDC* pDC) {
        CDC source;
        source.CreateCompatibleDC(pDC);
        const ScopedSelect select(source, cached.GetBitmap());
        pDC->BitBlt(0, 0, 3, 2, &source, 0, 0, SRCCOPY);
    });
    EXPECT_EQ(picture.Count(kRed), 6);

    // A size without pixels fails and also gives up the bitmap kept so far.
    EXPECT_EQ(cached.CreateScreen(nullptr, {0, 2}), nullptr);
    EXPECT_EQ(cached.GetBitmap().m_hObject, nullptr);
    // Close is not called, so the destructor has to free everything.
    EXPECT_TRUE(LeaksNoGdiObjects([] { KTBmpWrite().CreateScreen(nullptr, {3, 2}); }));
}

} // namespace
