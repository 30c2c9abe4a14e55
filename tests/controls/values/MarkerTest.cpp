/*
 * Drives a track of draggable markers with the mouse and keyboard and compares the messages its
 * parent receives. Each report pairs a message with a percentage, and reading the reports empties
 * the log, so every expectation covers only the input since the one before. Pixel positions follow
 * from a marker 16 pixels wide: a track of 200 leaves 184 to travel, and the mouse holds a marker
 * by its middle.
 */
#include "ValueForm.h"

#include <OrvelUI/controls/values/GAXMarkerCtrl.h>

#include <utility>

using testing::ElementsAre;
using testing::Pair;

namespace
{
using Marker = GAXMarkerCtrl::GAXMarker;
// Reports() accepts everything from the first to the last of these, so a new message has to fall
// within that span.
constexpr UINT kAdded = 0x100, kRemoving = 0x101, kSelected = 0x102, kDragged = 0x103, kReleased = 0x104;

class MarkerTrack : public ValueFormTest
{
protected:
    /// The messages and percentages since the last call.
    std::vector<std::pair<UINT, WPARAM>> Reports()
    {
        std::vector<std::pair<UINT, WPARAM>> reports;
        for (const auto& [nMessage, wParam, lParam] : log.All())
        {
            if (nMessage >= kAdded && nMessage <= kReleased)
                reports.emplace_back(nMessage, wParam);
        }
        // This clears the whole log, including messages that were filtered out.
        log.Clear();
        return reports;
    }
};

TEST_F(MarkerTrack, AMarkerIsAddedDraggedAndDeleted)
{
    for (const bool bHorizontal : {true, false})
    {
        GAXMarkerCtrl track;
        track.Create(WS_VISIBLE, bHorizontal ? CRect(0, 0, 200, 20) : CRect(0, 0, 20, 200), &form, kControlID);
        const auto along = [&](int n) { return bHorizontal ? CPoint(n, 3) : CPoint(3, n); };
        // There is no marker yet, so the release carries 100 and Delete does nothing.
        user.Click(At(track, along(60))).Key(VK_DELETE);
        const Picture empty = CaptureClient(track);
        EXPECT_THAT(Reports(), ElementsAre(Pair(kReleased, 100)));

        user.DoubleClick(At(track, along(100)));
        // The middle is at 100, so the marker starts at 100 - 8 = 92, half of 184.
        EXPECT_EQ(track.GetPos(), 92);
        EXPECT_THAT(Reports(),
                    ElementsAre(Pair(kReleased, 100), Pair(kAdded, 50), Pair(kSelected, 50), Pair(kReleased, 50)));

        // 300 is past the end and is held at 100 percent. At 54 the marker starts at 46, which is
        // 25 percent of 184.
        user.Press().MoveTo(At(track, along(300))).MoveTo(At(track, along(54))).Release();
        EXPECT_THAT(Reports(),
                    ElementsAre(Pair(kSelected, 50), Pair(kDragged, 100), Pair(kDragged, 25), Pair(kReleased, 25)));
        EXPECT_EQ(CaptureClient(track).At(along(54)), RGB(0, 0, 0));

        user.Key(VK_DELETE);
        EXPECT_THAT(Reports(), ElementsAre(Pair(kRemoving, 25), Pair(kSelected, 100)));
        EXPECT_EQ(CaptureClient(track), empty);
    }
}

TEST_F(MarkerTrack, TheRightButtonRemovesTheMarkerUnderItEvenWhenIndexesRepeat)
{
    GAXMarkerCtrl track;
    track.Create(WS_VISIBLE, CRect(0, 0, 200, 20), &form, kControlID);
    track.Add(0, 25, Marker::Normal, true);
    track.Add(0, 50, Marker::Normal, true);
    // Both markers were added with index 0. The click at 54 hits the middle of the one at 25
    // percent, and that one must go.
    user.RightClick(At(track, 54, 3));
    track.Add(0, 75, Marker::Current, true);
    // 146 is the middle of the marker at 75 percent, as 138 + 8. There is no marker at 3, so the
    // last click reports nothing.
    user.RightClick(At(track, 146, 3)).RightClick(At(track, 3, 3));
    EXPECT_THAT(Reports(),
                ElementsAre(Pair(kRemoving, 25), Pair(kSelected, 100), Pair(kRemoving, 75), Pair(kSelected, 50)));

    // 33 percent of 184 is 60.72, rounded to 61, and reading it back still gives 33.
    track.SetPercent(33);
    EXPECT_EQ(std::pair(track.GetPos(), track.GetPercent()), std::pair(61, 33));
}

TEST_F(MarkerTrack, AWindowThatGrowsIsPaintedWhole)
{
    GAXMarkerCtrl track;
    track.Create(WS_VISIBLE, CRect(0, 0, 200, 20), &form, kControlID);
    // 150 percent of 184 is 276, beyond the window's edge. Its middle at 284 comes into view only
    // once the track is 300 wide.
    track.Add(0, 150, Marker::Current, true);
    track.MoveWindow(CRect(0, 0, 300, 20));
    EXPECT_EQ(CaptureClient(track).At(284, 3), RGB(0, 0, 0));
}

TEST_F(MarkerTrack, WithoutATrackOrAnEarlierMarkerNothingGoesWrong)
{
    GAXMarkerCtrl track;
    track.Add(0, 50, Marker::Current, true);
    track.Add(0, 50, Marker::Normal, true);
    track.Remove(track.GetCurrentMarker());
    EXPECT_EQ(track.GetPercent(), 0);
    track.Remove(track.GetCurrentMarker());
    EXPECT_EQ(track.GetPercent(), -1);

    // A window as wide as a marker leaves no distance to travel, so no percentage can be worked
    // out from the mouse.
    track.CWnd::Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 16, 10), &form, kControlID);
    user.Click(track).Key(VK_DELETE);
    EXPECT_TRUE(Reports().empty());
}
} // namespace
