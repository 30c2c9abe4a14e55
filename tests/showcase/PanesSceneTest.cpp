/*
 * Drags the splitter between the log and the notes and checks where the windows stand, first half
 * way and then at the lower limit. The handles are fetched once, while Place reads the screen
 * rectangle afresh at each check.
 */
#include "ShowcaseTest.h"

#include <scenes/bars/PanesIds.h>

namespace
{
using PanesScene = ShowcaseTest;

CRect Place(HWND hWnd)
{
    return ScreenRectOf(hWnd);
}

TEST_F(PanesScene, DraggedToTheBottomTheSplitterStopsWhenTheNotesAreSixteenPixelsHigh)
{
    CFrameWnd& frame = Open(L"panes");
    CWnd& view = *frame.GetDlgItem(AFX_IDW_PANE_FIRST);
    const HWND hSplitter = *view.GetDlgItem(IDC_PANES_SPLITTER);
    const HWND hLog = *view.GetDlgItem(IDC_PANES_LOG);
    const HWND hNotes = *view.GetDlgItem(IDC_PANES_NOTES);
    ASSERT_TRUE(IsWindowVisible(hSplitter));
    const CRect logBefore = Place(hLog);
    const CRect notesBefore = Place(hNotes);
    ASSERT_EQ(Place(hSplitter).bottom, notesBefore.top);

    const CPoint grip = Place(hSplitter).CenterPoint();
    // The button stays down until the Release further on, so all these moves belong to one drag.
    user.Press(grip).GlideTo(grip + CSize(0, notesBefore.Height() / 2));
    EXPECT_EQ(Place(hLog).bottom, Place(hSplitter).top - 1);
    EXPECT_EQ(Place(hNotes).top, Place(hSplitter).bottom + 1);
    EXPECT_EQ(Place(hNotes).bottom, notesBefore.bottom);
    EXPECT_GT(Place(hLog).Height(), logBefore.Height());

    // The last steps are short enough to reach the limit exactly.
    user.GlideTo(grip + CSize(0, notesBefore.Height() - 18)).MoveBy(0, 1).MoveBy(0, 1).MoveBy(0, 1);
    // Far past the limit, the pointer must neither squeeze the notes further nor push their lower
    // edge.
    user.GlideTo(CPoint(grip.x, 1000)).Release();
    EXPECT_EQ(Place(hNotes).Height(), 16);
    EXPECT_EQ(Place(hNotes).bottom, notesBefore.bottom);
    EXPECT_EQ(Place(hLog).bottom, Place(hSplitter).top - 1);
}
} // namespace
