/*
 * Checks the wrappers of drawing handles: who owns a handle, which object a handle maps back to,
 * how long temporary wrappers live, and what drawing calls leave on a bitmap. Drawn gives a
 * callback a 60 by 60 picture, which the tests then measure by colour, bounds and single pixels;
 * they rely on its white start. Token replaces a real wrapper where the lifetime of the map's
 * objects has to be counted. Temporaries stay until FreeTemporaryWrappers runs on their thread, so
 * tests that count them call it themselves.
 */
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/HandleMap.h>
#include <OrvelFramework/ImageList.h>

#include <support/Support.h>

#include <cmath>
#include <thread>

namespace
{
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);

Picture Drawn(const std::function<void(CDC&)>& draw)
{
    return Picture::Drawn(60, 60, [&](HDC hDC) { draw(*CDC::FromHandle(hDC)); });
}

/// A wrapper that counts its kind.
struct Token
{
    Token() { ++s_nAlive; }
    virtual ~Token() { --s_nAlive; }

    static auto& Map()
    {
        // One map serves the whole process, but its temporaries are kept apart by thread. The
        // callback is how the map puts a handle into a new Token.
        static auto& map = HandleMap<HANDLE, Token>::Make([](Token& token, HANDLE h) { token.m_handle = h; });
        return map;
    }

    HANDLE m_handle = nullptr;
    static inline int s_nAlive = 0;
};

TEST(HandleMaps, ATemporaryIsSharedAndLivesUntilItsOwnThreadIsIdle)
{
    // The variable's address serves as the handle, since the map needs only a unique value.
    int handle = 0;
    Token* pToken = Token::Map().FromHandle(&handle);
    EXPECT_EQ(pToken->m_handle, &handle);
    EXPECT_EQ(Token::Map().FromHandle(&handle), pToken);
    EXPECT_EQ(Token::Map().FindPermanent(&handle), nullptr);
    EXPECT_EQ(Token::Map().FromHandle(nullptr), nullptr);

    std::thread([&] {
        // The count is 2 inside the thread. Freeing there must remove that thread's own wrapper
        // alone, which leaves 1. The join keeps the two threads from touching the plain counter at
        // the same time.
        EXPECT_NE(Token::Map().FromHandle(&handle), pToken);
        FreeTemporaryWrappers();
    }).join();
    EXPECT_EQ(Token::s_nAlive, 1);

    FreeTemporaryWrappers();
    EXPECT_EQ(Token::s_nAlive, 0);
}

TEST(HandleMaps, BorrowingAHandleLeavesItsOwnerInPlace)
{
    CDC owner;
    ASSERT_TRUE(owner.CreateCompatibleDC(nullptr));
    {
        CDC borrower;
        borrower.Attach(owner);
        // Letting go before the destructor keeps the borrower from deleting the owner's context.
        // The map must still lead to the owner.
        borrower.Detach();
    }
    EXPECT_EQ(CDC::FromHandle(owner), &owner);
}

TEST(GdiObjects, ATemporaryHasTheKindAskedForAndDoesNotOwnItsHandle)
{
    const HPEN hPen = CreatePen(PS_SOLID, 1, RED);
    // The handle is first wrapped as a general object. Asking for a pen afterwards must give a
    // real CPen, not that earlier wrapper under another type.
    CGdiObject::FromHandle(hPen);
    EXPECT_TRUE(CPen::FromHandle(hPen)->IsKindOf(RUNTIME_CLASS(CPen)));

    // Detaching empties the temporary, so the next lookup must not hand out a wrapper without a
    // handle.
    CPen::FromHandle(hPen)->Detach();
    EXPECT_EQ(CPen::FromHandle(hPen)->GetSafeHandle(), hPen);

    FreeTemporaryWrappers();
    // Deletion succeeds only if freeing the temporaries has left the pen alive.
    EXPECT_TRUE(DeleteObject(hPen));
}

TEST(GdiObjects, MovingTakesTheHandleAndItsPlaceInTheMap)
{
    CBrush first(RED);
    // Kept before the move, because first gives the handle up.
    const HBRUSH hBrush = first;
    CBrush second(BLUE);
    second = std::move(first);

    EXPECT_EQ(first.GetSafeHandle(), nullptr);
    EXPECT_EQ(CBrush::FromHandle(hBrush), &second);
}

TEST(GdiObjects, NothingLeaksWhenObjectsAreCreatedAgainMovedOrLeftToTheirDestructors)
{
    EXPECT_TRUE(LeaksNoGdiObjects([] {
        CPen pen(PS_SOLID, 1, RED);
        // Creating again must free the earlier object; the brush assignment and the second context
        // below test the same for moving and for CDC.
        pen.CreatePen(PS_DOT, 1, BLUE);
        CBrush brush(RED);
        brush = CBrush(BLUE);
        CFont font;
        font.CreatePointFont(90, L"Tahoma");
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.CreateCompatibleDC(nullptr);
        // Declared last and so destroyed first: the former pen is back in the context before the
        // context and then the pen go away. A pen that is still selected could not be deleted.
        const ScopedSelect selected(dc, pen);
        dc.DrawDragRect(CRect(0, 0, 9, 9), CSize(1, 1), CRect(1, 1, 9, 9), CSize(2, 2));
    }));
}

TEST(GdiObjects, AFailedCreationKeepsWhatWasThereAndAFailedConstructorThrows)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(L"STRIP"));
    // A failed load must not drop the bitmap already held, whose 16 pixels of width are checked
    // next.
    EXPECT_FALSE(bitmap.LoadBitmap(L"MISSING"));
    EXPECT_EQ(Picture::Of(bitmap).Width(), 16);

    const CBitmap nothing;
    EXPECT_THROW(CBrush{&nothing}, CResourceException);
}

TEST(GdiObjects, APointSizeIsTheHeightOfTheCharactersInLogicalUnits)
{
    // Sizes are in tenths of a point, and 72 points make an inch. A negative height means the
    // height of the characters without the internal leading.
    constexpr int ONE_INCH = 720;
    const auto heightFor = [](const CDC* pDC) {
        CFont font;
        LOGFONT description{};
        font.CreatePointFont(ONE_INCH, L"Tahoma", pDC);
        font.GetLogFont(&description);
        return description.lfHeight;
    };

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const int nPixelsPerInch = dc.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(heightFor(nullptr), -nPixelsPerInch);

    dc.SetMapMode(MM_ANISOTROPIC);
    // Three logical units make one pixel, so an inch at 96 pixels is -288. The flipped axis must
    // not change the sign, and the shifted origin must not count, because a height is a distance.
    // The mapping mode has to be set first, as extents are ignored in most other modes.
    dc.SetWindowExt(3, 3);
    dc.SetViewportExt(1, -1);
    dc.SetWindowOrg(500, 500);
    EXPECT_EQ(heightFor(&dc), -3 * nPixelsPerInch);
}

TEST(GdiObjects, APointSizeIsRoundedToWholePixelsAsTheSystemRoundsIt)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const int nPixelsPerInch = dc.GetDeviceCaps(LOGPIXELSY);
    // At 96 pixels an inch, 75 tenths give exactly 10 and 140 give 18.67, so 19. Cutting off the
    // fraction would show at 80 and 140.
    for (const int nTenths : {75, 80, 85, 90, 100, 140})
    {
        CFont font;
        LOGFONT description{};
        font.CreatePointFont(nTenths, L"Tahoma");
        font.GetLogFont(&description);
        // At 96 pixels an inch: 8 points are 10.67 pixels, so 11; 9 points are 12; 10 points are 13.33, so 13.
        const int nRounded = int(std::lround(nPixelsPerInch * nTenths / 720.0));
        EXPECT_EQ(description.lfHeight, -nRounded) << nTenths << " tenths at " << nPixelsPerInch << " pixels an inch";
    }
}

TEST(DeviceContexts, SelectingAnswersThePreviousObjectAndTheGuardsPutItBack)
{
    const CPen red(PS_SOLID, 1, RED);
    const CPen blue(PS_SOLID, 1, BLUE);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);

    // The answer is a temporary wrapper for the context's first pen, valid here because no
    // temporaries are freed before its use at the end.
    CPen* pOriginal = dc.SelectObject(&red);
    {
        const ScopedSelect pen(dc, blue);
        // A guard without an object must neither select anything nor put anything back.
        const ScopedSelect noFont(dc, static_cast<CFont*>(nullptr));
        EXPECT_EQ(dc.GetCurrentPen(), &blue);
    }
    {
        const ScopedSaveDC saved(dc);
        dc.SelectStockObject(NULL_PEN);
        dc.SetViewportOrg(5, 7);
    }
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    // Getting red back proves that both guards restored the pen, the second one after a stock pen
    // was selected.
    EXPECT_EQ(dc.SelectObject(pOriginal), &red);
}

TEST(DeviceContexts, ASolidFillCoversItsRectangleAndLeavesItsColourAsTheBackground)
{
    const Picture picture = Drawn([](CDC& dc) {
        dc.FillSolidRect(3, 4, 10, 20, RED);
        EXPECT_EQ(dc.GetBkColor(), RED);
    });
    EXPECT_EQ(CRect(picture.BoundsOf(RED)), CRect(3, 4, 13, 24));
    EXPECT_EQ(picture.Count(RED), 200);
}

TEST(DeviceContexts, A3dFrameGivesBothMixedCornersToTheShadow)
{
    const Picture picture = Drawn([](CDC& dc) { dc.Draw3dRect(10, 10, 8, 6, RED, BLUE); });
    // The border has 24 pixels. Red has 7 on top and 5 on the left with one shared, so 11; blue
    // has 8 at the bottom and 6 on the right with one shared, so 13.
    EXPECT_EQ(CRect(picture.BoundsOf(RED)), CRect(10, 10, 17, 15));
    EXPECT_EQ(CRect(picture.BoundsOf(BLUE)), CRect(10, 10, 18, 16));
    EXPECT_EQ(picture.Count(RED), 11);
    EXPECT_EQ(picture.Count(BLUE), 13);
}

TEST(DeviceContexts, ADragFrameInvertsEveryOtherPixelOfItsBand)
{
    const Picture picture = Drawn([](CDC& dc) {
        // The origin turns logical 6 into pixel 10, so the frame covers 10, 10 to 40, 30. Its band
        // has 600 - 416 = 184 pixels, of which half, 92, are inverted.
        dc.SetWindowOrg(-4, -4);
        dc.DrawDragRect(CRect(6, 6, 36, 26), CSize(2, 2), nullptr, CSize(0, 0));
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    });
    EXPECT_EQ(CRect(picture.BoundsOf(BLACK)), CRect(10, 10, 40, 30));
    EXPECT_EQ(picture.Count(BLACK), (30 * 20 - 26 * 16) / 2);
    EXPECT_NE(picture.At(10, 10), picture.At(11, 10));
    EXPECT_EQ(picture.At(10, 10), picture.At(11, 11));
}

TEST(DeviceContexts, AMovedDragFrameLeavesNoTraceOfTheLastOne)
{
    const CBrush solid(WHITE);
    const CBrush* const pHalftone = CDC::GetHalftoneBrush();
    const CRect first(5, 5, 40, 40);
    // Inverting twice restores a pixel, so a moved frame must equal one drawn afresh. In the third
    // case two sides of 3 exceed the width of 4, so the frame has no hole; in the last a thickness
    // of 0 draws nothing and only removes the old frame.
    const struct
    {
        const char* pszCase;
        CRect next;
        CSize thickness;
        const CBrush* pBrush;
    } moves[] = {
        {"overlapping", {6, 7, 41, 42}, {3, 3}, pHalftone},
        {"another brush and thickness", {6, 7, 41, 42}, {1, 1}, &solid},
        {"too small for a hole", {4, 4, 8, 30}, {3, 3}, pHalftone},
        {"taken away", first, {0, 0}, pHalftone},
    };

    for (const auto& move : moves)
    {
        const Picture moved = Drawn([&](CDC& dc) {
            dc.DrawDragRect(first, CSize(3, 3), nullptr, CSize(0, 0));
            // The old frame has to be erased with the brush and thickness it was drawn with, so
            // both are passed along with the new ones.
            dc.DrawDragRect(move.next, move.thickness, first, CSize(3, 3), move.pBrush, pHalftone);
        });
        const Picture fresh =
            Drawn([&](CDC& dc) { dc.DrawDragRect(move.next, move.thickness, nullptr, CSize(0, 0), move.pBrush); });
        EXPECT_EQ(moved, fresh) << move.pszCase;
        EXPECT_EQ(CRect(moved.BoundsOf(BLACK)), move.thickness.cx ? move.next : CRect(0, 0, 0, 0)) << move.pszCase;
    }
}

TEST(DeviceContexts, ShorteningATextNeverWritesToTheString)
{
    const CString text = L"A text that is far too long for its place";
    Drawn([&](CDC& dc) {
        CRect place(0, 0, 40, 20);
        // DT_MODIFYSTRING lets the system write the shortened text into the buffer it is given,
        // which must not be the string's own.
        dc.DrawText(text, &place, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    });
    EXPECT_STREQ(text, L"A text that is far too long for its place");
}

TEST(ImageLists, AStripIsCutIntoMaskedImagesInItsOwnColours)
{
    CImageList strip;
    EXPECT_FALSE(strip.Create(L"MISSING", 8, 0, RGB(255, 0, 255)));
    ASSERT_TRUE(strip.Create(L"STRIP", 8, 0, RGB(255, 0, 255)));
    CImageList copy;
    ASSERT_TRUE(copy.Create(&strip));
    // The copy must own its images and survive the end of the list it came from.
    strip.DeleteImageList();

    EXPECT_EQ(copy.GetImageCount(), 2);
    EXPECT_EQ(copy.GetImageSize(), CSize(8, 8));
    const Picture picture = Drawn([&](CDC& dc) { copy.Draw(&dc, 1, CPoint(20, 30), ILD_TRANSPARENT); });
    // The strip's 16 pixels make two images of 8. Only the middle 4 by 4 of the second is visible,
    // 2 pixels in from 20, 30; the mask colour around it must leave the white untouched.
    EXPECT_EQ(CRect(picture.BoundsOfAllBut(WHITE)), CRect(22, 32, 26, 36));
    EXPECT_EQ(picture.At(23, 33), RGB(200, 100, 50));
}
} // namespace
