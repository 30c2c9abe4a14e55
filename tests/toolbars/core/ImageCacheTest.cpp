/*
 * Checks the process-wide cache that maps command IDs to a bitmap strip and an index in it, in a
 * small and a large size. Tests register strips from resources or from their own bitmaps, look
 * commands up through Find and read pixels back to see which image came out. Because the cache
 * outlives each test, the tests use different command IDs where old registrations would disturb
 * them, and set the sizes they depend on themselves.
 */
#include <support/Support.h>

#include <OrvelUI/toolbars/core/GAXToolBarBmpMgr.h>

namespace
{
constexpr UINT kSmallBar = 9210;
constexpr UINT kLargeBar = 9211;
constexpr UINT kDeepBitmap = 9212;
constexpr UINT kShortBar = 9213;
constexpr UINT kFirst = 1060;
constexpr UINT kSecond = 1061;
constexpr UINT kThird = 1062;

// A bitmap can be selected into only one DC at a time, so the old one is put back before the DC is
// deleted; otherwise the next call could not select it.
COLORREF PixelOf(HBITMAP hBitmap, int x, int y)
{
    const HDC hDC = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return colour;
}

// The zeroed structure makes the result 0 by 0 when the handle is not a valid bitmap.
CSize SizeOf(HBITMAP hBitmap)
{
    BITMAP info{};
    ::GetObjectW(hBitmap, sizeof(info), &info);
    return CSize(info.bmWidth, info.bmHeight);
}

/// The cache is one for the process: each test puts its modes back.
class ImageCache : public UiTest
{
protected:
    ~ImageCache() override
    {
        cache.ChangeMode(TRUE);
        cache.SetKeepSmall(FALSE);
    }

    // The starting values are ones that a successful lookup replaces, so fields left alone by
    // GetButton can be recognised.
    struct Found
    {
        int bFound = 0;
        HBITMAP hBitmap = nullptr;
        int nIndex = -1;
        int nDepth = -1;
    };

    Found Find(UINT nID, int bSmall = FALSE) const
    {
        Found found;
        found.bFound = cache.GetButton(nID, found.hBitmap, found.nIndex, found.nDepth, bSmall);
        return found;
    }

    GAXToolBarBmpMgr& cache = *GAXToolBarBmpMgr::Instance();
};

// The child process reports through its exit code, 0 only when each check held. The second
// registration has no large resource and must leave the large width at 24.
TEST_F(ImageCache, TheFirstToolbarGivesTheSizesAndItsCommandsTheirImagesInOrder)
{
    // In a fresh process, so that this is the first registration.
    EXPECT_EXIT(
        {
            GAXToolBarBmpMgr& fresh = *GAXToolBarBmpMgr::Instance();
            const bool bAdded = fresh.AddToolbarResource(kSmallBar, kLargeBar, TRUE) == 1;
            const bool bSizes = fresh.GetSmallWidth() == 16 && fresh.GetSmallHeight() == 15 &&
                                fresh.GetLargeWidth() == 24 && fresh.GetLargeHeight() == 24;
            fresh.AddToolbarResource(kSmallBar, 0, TRUE);
            const bool bKept = fresh.GetLargeWidth() == 24;
            std::exit(bAdded && bSizes && bKept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ImageCache, CommandsFindTheirImagesInButtonColoursAndTheFirstRegistrationHolds)
{
    cache.SetSmallSize(16, 15);
    ASSERT_EQ(cache.AddToolbarResource(kSmallBar, 0, TRUE), 1);
    const Found first = Find(kFirst);
    const Found second = Find(kSecond);
    ASSERT_EQ(first.bFound, 1);
    EXPECT_EQ(first.nIndex, 0);
    // The separator has no image.
    EXPECT_EQ(second.nIndex, 1);
    EXPECT_EQ(second.hBitmap, first.hBitmap);
    EXPECT_EQ(first.nDepth, 4);
    // With images 16 wide and 15 high, (8, 7) is the middle of the first and (24, 7) the middle of
    // the second. The greys have become system colours, while red is not one of the replaced
    // colours and stays.
    EXPECT_EQ(PixelOf(first.hBitmap, 8, 7), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelOf(first.hBitmap, 24, 7), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(first.hBitmap, 18, 2), RGB(255, 0, 0));

    // Registered again elsewhere, a command keeps its first image; a deep strip loads as it is.
    const UINT ids[] = {kSecond, kThird};
    ASSERT_EQ(cache.AddBitmapResource(kDeepBitmap, 0, ids, 2, TRUE), 1);
    EXPECT_EQ(Find(kSecond).hBitmap, first.hBitmap);
    const Found third = Find(kThird);
    // kThird is second in its own strip, so its index is 1 even though kSecond, listed before it,
    // kept its earlier image.
    EXPECT_EQ(third.nIndex, 1);
    EXPECT_EQ(third.nDepth, 32);
    EXPECT_EQ(PixelOf(third.hBitmap, 20, 8), RGB(192, 192, 192));

    Found untouched;
    // A handle value that is only compared and never used; it shows that a failed lookup leaves
    // the caller's variables as they were.
    untouched.hBitmap = reinterpret_cast<HBITMAP>(1);
    EXPECT_EQ(cache.GetButton(4242, untouched.hBitmap, untouched.nIndex, untouched.nDepth, TRUE), 0);
    EXPECT_EQ(untouched.hBitmap, reinterpret_cast<HBITMAP>(1));
    EXPECT_EQ(untouched.nIndex, -1);
}

TEST_F(ImageCache, WithoutALargeResourceTheLargeStripIsTheSmallOneStretched)
{
    cache.SetSmallSize(16, 15);
    cache.SetLargeSize(22, 24);
    const UINT ids[] = {1070, 1071};
    // With FALSE at the end the greys are not turned into system colours, so fixed grey values can
    // be expected below.
    ASSERT_EQ(cache.AddBitmapResource(kSmallBar, 0, ids, 2, FALSE), 1);
    cache.ChangeMode(FALSE);
    const Found large = Find(1070);
    ASSERT_NE(large.hBitmap, nullptr);
    // Two images of 22 pixels make a strip 44 wide; the pixels checked next are at 11 and 33, the
    // middle of each.
    EXPECT_EQ(SizeOf(large.hBitmap), CSize(2 * 22, 24));
    EXPECT_EQ(PixelOf(large.hBitmap, 11, 12), RGB(192, 192, 192));
    EXPECT_EQ(PixelOf(large.hBitmap, 22 + 11, 12), RGB(128, 128, 128));
    // The small strip is not kept unless asked for.
    EXPECT_EQ(Find(1070, TRUE).hBitmap, nullptr);
    cache.SetKeepSmall(TRUE);
    EXPECT_NE(Find(1070, TRUE).hBitmap, nullptr);

    // Asked for the mode it is in, the cache reloads nothing.
    cache.ChangeMode(FALSE);
    EXPECT_EQ(Find(1070).hBitmap, large.hBitmap);
    cache.SetKeepSmall(FALSE);
    EXPECT_EQ(Find(1070, TRUE).hBitmap, nullptr);
    // Dropping the small strip must not disturb the large one in use.
    EXPECT_EQ(Find(1070).hBitmap, large.hBitmap);
}

TEST_F(ImageCache, ACallersBitmapsAreNeverFreedOrReplaced)
{
    const HDC hScreen = ::GetDC(nullptr);
    // Wide enough for two images of 16 pixels, one for each of the two IDs.
    const HBITMAP hSmall = ::CreateCompatibleBitmap(hScreen, 32, 15);
    ::ReleaseDC(nullptr, hScreen);
    const UINT ids[] = {1080, 1081};
    ASSERT_EQ(cache.AddBitmap(hSmall, nullptr, ids, 2), 1);
    EXPECT_EQ(Find(1080).hBitmap, hSmall);
    cache.ChangeMode(FALSE);
    // No large bitmap was given, so the cache has to make one of its own and leave the caller's
    // alone.
    const HBITMAP hLarge = Find(1080).hBitmap;
    EXPECT_NE(hLarge, nullptr);
    EXPECT_NE(hLarge, hSmall);
    cache.ChangeMode(TRUE);
    EXPECT_EQ(Find(1080).hBitmap, hSmall);
    // GetObjectType returns 0 for a handle that has been deleted, so this proves that the mode
    // changes did not free the bitmap. The test still owns it and deletes it next.
    EXPECT_EQ(::GetObjectType(hSmall), DWORD(OBJ_BITMAP));
    ::DeleteObject(hSmall);
}

TEST_F(ImageCache, AToolbarResourceIsReadNoFurtherThanItsSize)
{
    UINT* pIDs = nullptr;
    int nCount = -1;
    int nWidth = 0;
    int nHeight = 0;
    ASSERT_EQ(cache.LoadToolbarInfo(MAKEINTRESOURCEW(kShortBar), pIDs, nCount, nWidth, nHeight, TRUE), 1);
    // The array comes from the call and belongs to the caller. It is taken over here before the
    // next call overwrites pIDs.
    const std::unique_ptr<UINT[]> ids(pIDs);
    EXPECT_EQ(nCount, 2);
    EXPECT_EQ(pIDs[1], 1064u);
    EXPECT_EQ(CSize(nWidth, nHeight), CSize(16, 15));
    ASSERT_EQ(cache.LoadToolbarInfo(MAKEINTRESOURCEW(kSmallBar), pIDs, nCount, nWidth, nHeight, TRUE), 1);
    const std::unique_ptr<UINT[]> withSeparator(pIDs);
    // The separator counts as an entry, so the two buttons give three IDs.
    EXPECT_EQ(nCount, 3);
    EXPECT_EQ(cache.LoadToolbarInfo(MAKEINTRESOURCEW(4343), pIDs, nCount, nWidth, nHeight, TRUE), 0);
}
} // namespace
