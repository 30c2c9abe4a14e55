/*
 * Tests how GAXBitmapManager finds the image of a command, derives its indeterminate and disabled
 * variants and packs the results into shared bitmaps. An image is a pair of bitmap handle and
 * position; Shown reads the pixels of that slot, so that tests can compare them as numbers. Skin
 * places one-pixel bitmaps in the KTStyleClass singleton, which the fixture resets after each test
 * because its contents would otherwise reach the next one.
 */
#include <support/Support.h>

#include "../Drawn.h"
#include "ImageIds.h"
#include "Pixels.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>

namespace
{
using ImagePair = GAXBitmapManager::ImagePair;

// Row by row: opaque white, red at half alpha, opaque green and an empty pixel. The colours are
// premultiplied, hence red 0x80 under alpha 0x80.
const Pixels kAlphaSquare{0xFFFFFFFF, 0x80800000, 0xFF00FF00, 0};
const Pixels kTransparent(4, 0);

class CommandImages : public testing::Test
{
protected:
    ~CommandImages() override { KTStyleClass::GetInstance().Reset(); }

    static Pixels Shown(ImagePair image, CSize size = {2, 2})
    {
        return ValuesOf(GAXPixelView(image.first).Part(CRect(image.second, size)));
    }

    // Returns the pair the manager is expected to hand out for this style: the skin's own handle
    // at the origin, not a copy in a slot.
    static ImagePair Skin(KTStyleClass& style)
    {
        const auto pBitmap = Kernel::MakePtr<Kernel::CBaseBitmap>();
        pBitmap->SetPixels({1, 1}, Pixels{0xFF000080});
        style.SetForegroundBitmap(pBitmap);
        return {pBitmap->GetHBITMAP(), CPoint()};
    }

    GAXBitmapManager images{2, 2};
};

TEST_F(CommandImages, ComeInThreeVariantsWithPremultipliedAlpha)
{
    images.AddBitmap(ID_CUT, IDB_ALPHA);
    EXPECT_EQ(images.GetBitmapID(ID_CUT), UINT{IDB_ALPHA});
    EXPECT_EQ(Shown(images.GetEnabledBitmap(ID_CUT)), kAlphaSquare);
    EXPECT_EQ(Shown(images.GetIndeterminateBitmap(ID_CUT)), (Pixels{0xFFDBDBDB, 0x80414141, 0xFFA7A7A7, 0}));
    // Each value is the indeterminate one halved and rounded down, alpha included: 0xFF becomes
    // 0x7F, 0xDB becomes 0x6D and 0x41 becomes 0x20.
    EXPECT_EQ(Shown(images.GetDisabledBitmap(ID_CUT)), (Pixels{0x7F6D6D6D, 0x40202020, 0x7F535353, 0}));

    const Picture drawn = Drawn(4, 4, [&](CDC& dc) {
        GAXBitmapManager::DrawImage(dc, {1, 1}, images.GetEnabledBitmap(ID_CUT), {2, 2});
    });
    // Premultiplied red over white: 128 + 127 = 255 for red, and 0 + 127 for green and blue.
    EXPECT_EQ(drawn.At(2, 1), RGB(255, 127, 127));
    EXPECT_EQ(drawn.At(1, 2), RGB(0, 255, 0));
    // Of 16 pixels only the red and the green one differ; the opaque white and the empty pixel
    // both leave white.
    EXPECT_EQ(drawn.Count(RGB(255, 255, 255)), 14);
}

TEST_F(CommandImages, APngWinsOverABitmapAndEitherOverAToolbar)
{
    images.AddBitmap(ID_CUT, IDB_ALPHA);
    images.AddBitmap(ID_CUT, IDB_PNG_AND_BITMAP);
    images.AddToolbarBitmaps(IDR_SIXTEEN_COLOUR_TOOLS);
    // Blue in place of white in the first pixel shows that the second resource replaced the first,
    // and that the toolbar added last changed nothing.
    EXPECT_EQ(Shown(images.GetEnabledBitmap(ID_CUT)), (Pixels{0xFF0000FF, 0x80800000, 0xFF00FF00, 0}));
}

TEST_F(CommandImages, ASixteenColourToolbarGivesTheSizeAndItsGreysAreTransparent)
{
    // Created without a size, the manager takes 3 by 2 from the first toolbar; the second one no
    // longer changes it.
    GAXBitmapManager sized;
    sized.AddToolbarBitmaps(IDR_SIXTEEN_COLOUR_TOOLS);
    EXPECT_EQ(Shown(sized.GetEnabledBitmap(ID_PASTE), {3, 2}),
              (Pixels{0, 0x80404040, 0xFFFF00FF, 0xFF000000, 0xFF000000, 0xFF000000}));

    sized.AddToolbarBitmaps(IDR_ALPHA_TOOLS);
    EXPECT_EQ(sized.GetBitmapSize(), CSize(3, 2));
}

TEST_F(CommandImages, AToolbarIsTrustedOnlyAsFarAsItsResourcesReach)
{
    images.AddToolbarBitmaps(IDB_MISSING);
    images.AddToolbarBitmaps(IDR_ALPHA_TOOLS);
    EXPECT_EQ(Shown(images.GetEnabledBitmap(ID_CUT)), kAlphaSquare);
    // The command still gets a slot, but one with nothing in it, whereas ids that no toolbar names
    // get a null handle.
    EXPECT_EQ(Shown(images.GetEnabledBitmap(ID_PASTE)), kTransparent);
    for (UINT nID = 1; nID < ID_CUT; ++nID)
        ASSERT_FALSE(images.GetEnabledBitmap(nID).first) << nID;

    const ExpectedReports reports(Report::Contract);
    images.AddToolbarBitmaps(IDR_TRUE_COLOUR_TOOLS);
    // GetEnabledBitmap would return the slot it has kept from above; CreateEnabledBitmap builds
    // the image anew.
    EXPECT_EQ(Shown(images.CreateEnabledBitmap(ID_CUT)), kTransparent);
}

TEST_F(CommandImages, AnUnreadableResourceIsTransparentAndAMissingOneIsAskedForAgain)
{
    for (const UINT nID : {IDB_DAMAGED_PNG, IDB_CUT_SHORT, IDB_GREYS, IDB_TRUE_COLOUR})
    {
        images.AddBitmap(nID, nID);
        EXPECT_EQ(Shown(images.GetEnabledBitmap(nID)), kTransparent) << nID;
    }

    images.AddBitmap(ID_CUT, IDB_MISSING);
    // A missing resource gives a null handle, not a transparent slot, and the failure is not
    // remembered: the next AddBitmap for the same command takes effect.
    EXPECT_FALSE(images.GetEnabledBitmap(ID_CUT).first);
    images.AddBitmap(ID_CUT, IDB_ALPHA);
    EXPECT_EQ(Shown(images.GetEnabledBitmap(ID_CUT)), kAlphaSquare);
}

TEST_F(CommandImages, ASourceOfAnotherSizeStaysInsideItsSlot)
{
    GAXBitmapManager small(1, 1);
    small.AddBitmap(ID_CUT, IDB_PNG_AND_BITMAP);
    // Shown reads 2 by 2 pixels around a slot of 1 by 1, so the zeros prove that the larger source
    // did not spill into the neighbouring slots.
    EXPECT_EQ(Shown(small.GetEnabledBitmap(ID_CUT)), (Pixels{0xFF0000FF, 0, 0, 0}));

    GAXBitmapManager large(3, 3);
    large.AddBitmap(ID_CUT, IDB_ALPHA);
    // The 2 by 2 source lies at the left and bottom of the 3 by 3 slot; the top row and the right
    // column stay transparent.
    EXPECT_EQ(Shown(large.GetEnabledBitmap(ID_CUT), {3, 3}),
              (Pixels{0, 0, 0, 0xFFFFFFFF, 0x80800000, 0, 0xFF00FF00, 0, 0}));
}

TEST_F(CommandImages, AManagerWithoutAUsableSizeMakesNone)
{
    // Negative, zero and oversized dimensions: 100000 by 100000 is ten thousand million pixels,
    // and eight slots of INT_MAX side by side overflow an int.
    for (const CSize size : {CSize(-1, -1), CSize(0, 16), CSize(100000, 100000), CSize(INT_MAX, 1)})
    {
        GAXBitmapManager unusable(size.cx, size.cy);
        unusable.AddBitmap(ID_CUT, IDB_PNG_AND_BITMAP);
        EXPECT_FALSE(unusable.GetDisabledBitmap(ID_CUT).first) << size.cx;
    }
}

TEST_F(CommandImages, SixtyFourShareABitmapAndTheirRoomIsNotUsedAgain)
{
    images.AddBitmap(ID_CUT, IDB_ALPHA);
    const ImagePair first = images.GetEnabledBitmap(ID_CUT);
    // Slots fill a grid of 8 by 8 from left to right: slot 9 lies at 9 % 8 * 2 = 2 and 9 / 8 * 2 =
    // 2. Each CreateEnabledBitmap takes a new slot, while GetEnabledBitmap keeps returning the
    // first.
    for (int nSlot = 1; nSlot < 64; ++nSlot)
        ASSERT_EQ(images.CreateEnabledBitmap(ID_CUT), ImagePair(first.first, CPoint(nSlot % 8 * 2, nSlot / 8 * 2)));
    EXPECT_EQ(images.GetEnabledBitmap(ID_CUT), first);

    images.TearDownCaches();
    const ImagePair next = images.GetEnabledBitmap(ID_CUT);
    // All 64 slots are used up, so the next image opens another bitmap. The full one has to
    // outlive the caches, since pairs handed out earlier still refer to it.
    EXPECT_NE(next.first, first.first);
    EXPECT_EQ(next.second, CPoint(0, 0));
    EXPECT_EQ(Shown(first), kAlphaSquare);

    EXPECT_TRUE(LeaksNoGdiObjects([] {
        GAXBitmapManager brief;
        brief.AddToolbarBitmaps(IDR_SIXTEEN_COLOUR_TOOLS);
        brief.GetEnabledBitmap(ID_CUT);
    }));
}

TEST_F(CommandImages, TheSkinWinsUnderTheCommandsEnglishName)
{
    // The size key matches the 2 by 2 slots of the fixture's manager.
    KTStyleClass& icons = KTStyleClass::GetInstance()["icon"]["2x2"];
    const ImagePair cut = Skin(icons["Cut"]);
    const ImagePair disabledCut = Skin(icons["Cut"]["disabled"]);
    const ImagePair paste = Skin(icons["Paste"]);
    Skin(icons[""]);
    images.AddBitmap(ID_CUT, IDB_ALPHA);

    EXPECT_TRUE(images.IsSkinBitmap(ID_CUT));
    EXPECT_FALSE(images.IsSkinBitmap(ID_UNNAMED));
    EXPECT_EQ(images.GetEnabledBitmap(ID_CUT), cut);
    EXPECT_EQ(images.GetDisabledBitmap(ID_CUT), disabledCut);
    // No resource was added for this command; the skin alone is enough.
    EXPECT_EQ(images.GetEnabledBitmap(ID_PASTE), paste);
    EXPECT_EQ(Shown(images.GetIndeterminateBitmap(ID_CUT)).at(0), 0xFFDBDBDB) << "made from the resource";

    images.SetAllowSkinLookups(false);
    images.TearDownCaches();
    EXPECT_FALSE(images.IsSkinBitmap(ID_CUT));
    EXPECT_EQ(Shown(images.GetEnabledBitmap(ID_CUT)), kAlphaSquare);
}

TEST_F(CommandImages, PremultiplyingKeepsToTheBitmap)
{
    const GAXDibSection image = ImageOf({2, 2}, Pixels(4, 0x80FFFFFF));
    // The area runs from column 1 and row -5 far beyond the image, so clipping leaves the right
    // column: 0xFF at alpha 0x80 becomes 0x80 there, and the left column keeps its values.
    GAXBitmapManager::PreMultiplyAlpha({image, CPoint(1, -5)}, {500, 500});
    EXPECT_EQ(ValuesOf(image.Pixels()), (Pixels{0x80FFFFFF, 0x80808080, 0x80FFFFFF, 0x80808080}));

    CBitmap device;
    // LoadBitmap makes a device-dependent bitmap, which has no pixel memory to work on directly;
    // the call must leave it as it was.
    device.LoadBitmap(IDB_TRUE_COLOUR);
    const Picture before = Picture::Of(device);
    images.CreateDisabledBitmap({device, CPoint()});
    EXPECT_EQ(Picture::Of(device), before);
}
} // namespace
