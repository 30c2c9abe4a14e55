/*
 * Checks the layout, paint cache and labels of GAXMcListBox and the image list built on the same
 * idea, GAXMcBmpListBox. ColourSamples makes protected cache calls reachable and counts how often
 * each sample is painted, which shows whether the cache was used. Both fixtures create their list
 * in Make, and layout calls come after it because they work from the window's size. Calls that
 * should be refused run under ExpectedReports, which counts the contract reports.
 */
#include "BoxForm.h"
#include "BoxesIds.h"

#include <support/Capture.h>
#include <support/Reports.h>
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/lists/boxes/GAXMcListBox.h>

namespace
{
/// Samples of flat colour, which count how often they are painted.
class ColourSamples : public GAXMcListBox
{
public:
    using GAXMcListBox::AddItem;
    using GAXMcListBox::ClearCache;
    using GAXMcListBox::IsCacheClear;

    void DrawSample(CDC* pDC, const CRect& rect, int nIndex) override
    {
        ++painted[nIndex];
        pDC->FillSolidRect(rect, RGB(40 * nIndex, 0, 200));
    }

    std::map<int, int> painted;
};

class McListBoxes : public UiTest
{
protected:
    void Make(DWORD dwStyle = 0, CSize size = CSize(200, 100))
    {
        // LBS_NOINTEGRALHEIGHT keeps Windows from trimming the height to whole items, so size
        // changes come from the list's own layout.
        ASSERT_TRUE(samples.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | LBS_NOTIFY |
                                       LBS_NOINTEGRALHEIGHT | dwStyle,
                                   CRect(CPoint(20, 20), size), &form, 140));
    }

    // The list is destroyed before the form, and the form before the host, so no window outlives
    // its parent here.
    HostWindow host;
    BoxForm form{host};
    ColourSamples samples;
};

TEST_F(McListBoxes, TheArrayDividesTheFirstWindowSize)
{
    const int nBar = ::GetSystemMetrics(SM_CYHSCROLL);
    for (const DWORD dwStyle : {DWORD{0}, DWORD{WS_HSCROLL}})
    {
        Make(dwStyle);
        samples.SetArraySize(1, 0);
        // One row takes the height above the bar, and the columns follow from it. With a bar of 17
        // pixels the row is 83 high, 200 / 83 gives 2 columns, and each cell is 100 wide.
        const int nColumns = std::max(200 / (100 - nBar), 1);
        EXPECT_EQ(samples.GetItemSize(), CSize(200 / nColumns, 100 - nBar));
        EXPECT_EQ(samples.GetItemSize().cy, samples.GetItemHeight(0));
        const CRect rc = samples.GetWindowRect();
        // The window is narrowed to a whole number of cells, so no strip is left at the right.
        EXPECT_EQ(rc.Width(), 200 / samples.GetItemSize().cx * samples.GetItemSize().cx);
        // A list of columns shows its bar only when the columns overflow.
        EXPECT_EQ(rc.Height(), 100 - nBar + ((samples.GetStyle() & WS_HSCROLL) ? nBar : 0));
        // The same object is created again with the other style, which needs the first window
        // gone.
        samples.DestroyWindow();
    }
}

TEST_F(McListBoxes, AWindowTwiceAsWideAsItsRowIsHighGivesTwoColumns)
{
    // 200 wide, with 83 pixels above whatever bar this system has: two cells of 100 by 83.
    Make(0, CSize(200, 83 + ::GetSystemMetrics(SM_CYHSCROLL)));
    samples.SetArraySize(1, 0);
    EXPECT_EQ(samples.GetItemSize(), CSize(100, 83));
    EXPECT_EQ(samples.GetWindowRect().Size(), CSize(200, 83));
}

TEST_F(McListBoxes, LayoutThatWouldDivideByZeroIsRefused)
{
    Make();
    // A valid layout to compare with: each refused call below must leave both cell and window as
    // they are now.
    samples.SetItemSize(CSize(40, 30));
    const CRect before = samples.GetWindowRect();
    ExpectedReports reports(Report::Contract);
    samples.SetArraySize(0, 2);
    // 500 rows in a window at most 100 high would each be 0 pixels high.
    samples.SetArraySize(500, 2);
    samples.SetItemSize(CSize(0, 10));
    samples.SetItemSize(CSize(10, 0));
    // Rows of one pixel leave no room for the labels from which the columns are worked out.
    samples.SetIsShowLabels(TRUE);
    samples.SetArraySize(100 - ::GetSystemMetrics(SM_CYHSCROLL), 0);
    EXPECT_EQ(reports.Count(), 5);
    EXPECT_EQ(samples.GetItemSize(), CSize(40, 30));
    EXPECT_EQ(samples.GetWindowRect(), before);
}

TEST_F(McListBoxes, SamplesArePaintedOnceUntilTheirCacheIsCleared)
{
    Make();
    samples.SetIsShowLabels(TRUE);
    samples.SetItemSize(CSize(50, 40));
    for (int nItem = 0; nItem < 3; ++nItem)
    {
        EXPECT_EQ(samples.AddItem(), nItem);
        samples.SetLabel(nItem, L"Q");
    }
    user.Settle();
    // Paints everything a second time; the counts stay at 1 because the samples now come from the
    // cache.
    samples.Invalidate();
    user.Settle();
    EXPECT_EQ(samples.painted, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(samples.IsCacheClear(1));

    // Only sample 1 loses its picture, so it alone is painted a second time.
    samples.ClearCache(1);
    EXPECT_TRUE(samples.IsCacheClear(1));
    samples.Invalidate();
    user.Settle();
    EXPECT_EQ(samples.painted, (std::map<int, int>{{0, 1}, {1, 2}, {2, 1}}));

    // With three samples, 3 is one past the end and -1 one before the start; both throw.
    EXPECT_THROW(samples.ClearCache(3), CInvalidArgException);
    EXPECT_THROW(samples.IsCacheClear(-1), CInvalidArgException);
}

TEST_F(McListBoxes, LabelsFollowTheSelectionAndGoWithTheContent)
{
    Make();
    samples.SetItemSize(CSize(50, 40));
    for (const LPCWSTR pszLabel : {L"Hatch", L"Dots", L"Solid"})
        samples.SetLabel(samples.AddItem(), pszLabel);
    samples.SetCurSel(2);
    // -1 stands for the selected item, here 2. An index without an item, such as 7, gives an empty
    // label and no error.
    EXPECT_EQ(samples.GetLabel(-1), CString(L"Solid"));
    EXPECT_EQ(samples.GetLabel(0), CString(L"Hatch"));
    EXPECT_EQ(samples.GetLabel(7), CString());

    samples.ResetContent();
    EXPECT_EQ(samples.GetSize(), 0);
    EXPECT_EQ(samples.GetCount(), 0);
    EXPECT_EQ(samples.GetLabel(0), CString());
}

TEST_F(McListBoxes, CreatedByName)
{
    for (const LPCSTR pszName : {"GAXMcListBox", "GAXMcBmpListBox"})
    {
        // The lookup by name finds only classes registered with the MFC runtime, and CreateObject
        // needs them to be dynamically creatable.
        CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
        ASSERT_NE(pClass, nullptr) << pszName;
        std::unique_ptr<CObject> pObject(pClass->CreateObject());
        EXPECT_TRUE(pObject && pObject->IsKindOf(RUNTIME_CLASS(CListBox)));
    }
}

class McBmpListBoxes : public UiTest
{
protected:
    void Make()
    {
        ASSERT_TRUE(images.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | LBS_NOTIFY |
                                      LBS_NOINTEGRALHEIGHT,
                                  CRect(20, 20, 20 + 80, 20 + 60), &form, 141));
    }

    HostWindow host;
    BoxForm form{host};
    GAXMcBmpListBox images;
};

TEST_F(McBmpListBoxes, OneItemForEachImageInAWholeNumberOfCells)
{
    Make();
    // 3 by 2 images make six items of 24 by 24, and the window shrinks from 80 by 60 to 3 * 24 by
    // 2 * 24.
    images.Init(IDB_BOXES_HATCHES, 3, 2, 0);
    EXPECT_EQ(images.GetCount(), 6);
    EXPECT_EQ(images.GetItemHeight(0), 24);
    EXPECT_EQ(images.GetWindowRect().Size(), CSize(72, 48));

    // Again: the old images go, and the items are not doubled.
    images.Init(IDB_BOXES_HATCHES, 3, 2, 0);
    EXPECT_EQ(images.GetCount(), 6);
}

TEST_F(McBmpListBoxes, ASelectedImageIsRingedInBlack)
{
    Make();
    images.Init(IDB_BOXES_HATCHES, 3, 2, 0);
    images.SetCurSel(5);
    user.Settle();
    const Picture picture = CaptureClient(images);
    CRect rc;
    images.GetItemRect(5, rc);
    // The ring covers at least the third and fourth pixels from the item's left edge; ten pixels
    // down keeps clear of its upper corner.
    EXPECT_EQ(picture.At(rc.left + 2, rc.top + 10), RGB(0, 0, 0));
    EXPECT_EQ(picture.At(rc.left + 3, rc.top + 10), RGB(0, 0, 0));
    images.GetItemRect(4, rc);
    EXPECT_NE(picture.At(rc.left + 2, rc.top + 10), RGB(0, 0, 0));
}

TEST_F(McBmpListBoxes, ABitmapThatDoesNotLoadLeavesTheList)
{
    Make();
    images.Init(IDB_BOXES_HATCHES, 3, 2, 0);
    ExpectedReports reports(Report::Contract);
    // The failed load is reported once, and the earlier images and items must both stay: a list
    // emptied before loading would fail here.
    images.Init(IDB_BOXES_MISSING, 3, 2, 0);
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_EQ(images.GetCount(), 6);
    ASSERT_NE(images.GetImages(), nullptr);
    EXPECT_EQ(images.GetImages()->GetImageCount(), 6);
}
} // namespace
