/*
 * Drags the splitters between sheds, within a nested paddock and along the inner side of fields,
 * then checks sizes, cursors and the feedback bar. The host area is 800 by 600 and a field starts
 * 200 thick, of which 7 belong to its own splitter, so sheds at the left are 193 wide. A splitter
 * between two sheds takes 5 pixels, which leaves 595 of 600 for the pair. Most drags press on a
 * splitter and let go elsewhere; the new size counts only after the release.
 */
#include "DragFixture.h"

namespace
{

class DockSplitter : public DockDragTest
{
protected:
    /// The middle of the splitter under an area.
    static POINT Below(Area& area) { return At(*area.GetField(), 20, area.GetRect().bottom + 2); }
    static int HeightOf(const Area& area) { return area.GetRect().Height(); }

    /// A point of a field's splitter, clear of the gripper.
    static CPoint SplitterOf(Field& field)
    {
        // GetHeight() is the thickness of a field whichever way it runs. Left and top fields have
        // their splitter at the far end of it, right and bottom fields at the start. A left field
        // of 200 is thus gripped at x = 196, a right one at x = 3.
        const int nAcross = field.GetEdge() == EdgeLeft || field.GetEdge() == EdgeTop ? field.GetHeight() - 4 : 3;
        return field.IsVert() ? At(field, nAcross, 20) : At(field, 20, nAcross);
    }

    /// A pane of 40 and the title.
    static constexpr int kLeastShed = 57;
};

TEST_F(DockSplitter, TheSplitterOfADroppedPaneSizesBothShedsDownToTheirMinimums)
{
    Shed& upper = AddShed(EdgeLeft, {&a, &b});
    Grab(TabOf(b)).GlideTo(At(upper, 100, 590));
    // The bar lies just under the shed that fills the whole height of 600, and spans its width of
    // 193.
    EXPECT_EQ(Feedback(), OnScreen(host, {0, 600, 193, 605}));
    user.Release();
    Shed& lower = *b.GetShed();
    const int nStart = HeightOf(upper);

    user.MoveTo(Below(upper));
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_SIZENS));
    user.Press().MoveBy(0, 40);
    // The press is 2 pixels below the shed, so after 40 more the mouse is at nStart + 42, the
    // middle of the bar.
    EXPECT_EQ(Feedback(), OnScreen(host, {0, nStart + 39, 193, nStart + 45}));
    // Escape gives up the drag, so the release that follows must not apply the 40 pixels.
    user.Key(VK_ESCAPE).Release();
    EXPECT_EQ(HeightOf(upper), nStart);

    user.Press(Below(upper)).MoveBy(0, 40).Release();
    LayOut();
    EXPECT_EQ(HeightOf(upper), nStart + 40);
    // The mouse goes beyond the host, but the upper shed stops at 57 and the lower one gets 595 -
    // 57 = 538.
    user.Drag(Below(upper), At(host, 20, -10));
    EXPECT_EQ(std::pair(HeightOf(upper), HeightOf(lower)), std::pair(kLeastShed, 595 - kLeastShed));
    user.Drag(Below(upper), At(host, 20, 650));
    EXPECT_EQ(std::pair(HeightOf(upper), HeightOf(lower)), std::pair(595 - kLeastShed, kLeastShed));
}

TEST_F(DockSplitter, SplittersWorkInAndBesideANestedPaddock)
{
    Paddock& row = AddPaddock(RootAt(EdgeLeft));
    Shed& left = AddShed(row, {&a});
    AddShed(row, {&b});
    Shed& lower = AddShed(EdgeLeft, {&c});

    user.MoveTo(At(FieldAt(EdgeLeft), left.GetRect().right + 2, 100));
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_SIZEWE));
    user.Press().MoveBy(-80, 0).Release();
    EXPECT_EQ(left.GetRect().Width(), 60);

    // This splitter belongs to the row as a whole. It changes the height of both sheds in the row,
    // and the width set just before must survive it.
    user.Drag(Below(row), At(host, 20, 650));
    EXPECT_EQ(std::pair(HeightOf(left), HeightOf(lower)), std::pair(595 - kLeastShed, kLeastShed));
    EXPECT_EQ(left.GetRect().Width(), 60);
}

TEST_F(DockSplitter, OneOfSeveralSplittersStaysWhereItIsDroppedAndMovesNoOther)
{
    Shed& first = AddShed(EdgeLeft, {&a});
    AddShed(EdgeLeft, {&b});
    Shed& third = AddShed(EdgeLeft, {&c});
    const int nFirst = HeightOf(first);
    const CRect rectThird = third.GetRect();

    user.Press(Below(first)).MoveBy(0, -10).Release();
    LayOut();
    EXPECT_EQ(HeightOf(first), nFirst - 10);
    // The third shed keeps its very rectangle, so the 10 pixels went to the second one alone.
    EXPECT_EQ(third.GetRect(), rectThird);
}

TEST_F(DockSplitter, CollapsedAndHiddenShedsAreSteppedOver)
{
    Shed& first = AddShed(EdgeLeft, {&a});
    Shed& bar = AddShed(EdgeLeft, {&b});
    AddShed(EdgeLeft, {&c});
    Shed& last = AddShed(EdgeLeft, {&d});
    bar.Collapse();
    c.SetVisible(false, true);
    LayOut();
    const int nFirst = HeightOf(first);
    const int nLast = HeightOf(last);

    user.Press(Below(first)).MoveBy(0, 50).Release();
    // The collapsed bar keeps its 19 pixels and the hidden shed takes no part, so the 50 come from
    // the last shed.
    EXPECT_EQ(std::tuple(HeightOf(first), HeightOf(bar), HeightOf(last)), std::tuple(nFirst + 50, 19, nLast - 50));
}

TEST_F(DockSplitter, ASplitterBesideAFixedPaneDoesNotMove)
{
    Shed& upper = AddShed(EdgeLeft, {&a});
    AddShed(EdgeLeft, {&b});
    a.SetAsFixedSize(true);
    // Fixed sizes count only while the farm does not ignore them.
    farm.SetIgnoreFixedSize(false);
    LayOut();
    user.Press(Below(upper)).MoveBy(0, 50).Release();
    EXPECT_EQ(HeightOf(upper), kLeastShed);
}

TEST_F(DockSplitter, AFieldsSplitterSizesItAndShutsItNearTheEdge)
{
    // Each size points from the edge to the middle of the host, so a positive drag makes the field
    // thicker at any edge.
    const std::pair<FieldEdge, CSize> cases[] = {
        {EdgeLeft, {1, 0}}, {EdgeTop, {0, 1}}, {EdgeRight, {-1, 0}}, {EdgeBottom, {0, -1}}};
    for (const auto& [edge, inwards] : cases)
    {
        SCOPED_TRACE(edge);
        // Clears the field of the previous round, which would otherwise take its share of the
        // host.
        farm.DestroyAll();
        AddShed(edge, {&a});
        Field& field = FieldAt(edge);
        const auto dragBy = [&, inwards = inwards](int n) {
            user.Press(SplitterOf(field)).MoveBy(n * inwards.cx, n * inwards.cy).Release();
        };

        dragBy(60);
        // 200 + 60 = 260, and the view gets the rest: 800 - 260 = 540 across or 600 - 260 = 340
        // down.
        EXPECT_EQ(field.GetHeight(), 260);
        EXPECT_EQ(host.view.GetWindowRect().Size(), field.IsVert() ? CSize(540, 600) : CSize(800, 340));
        dragBy(-190);
        EXPECT_EQ(field.GetHeight(), 70);
        // 70 - 25 would leave 45, which is too thin to keep open, so the field shuts to its
        // splitter of 7 and the pane disappears.
        dragBy(-25);
        EXPECT_EQ(field.GetHeight(), 7);
        EXPECT_FALSE(a.IsWindowVisible());
        // Dragging the bare splitter opens the field again, counted from what is left of it: 7 +
        // 100 = 107.
        dragBy(100);
        EXPECT_EQ(field.GetHeight(), 107);
        EXPECT_TRUE(a.IsWindowVisible());
    }
}

TEST_F(DockSplitter, APressOnAFixedFieldWithoutAnEdgeIsReported)
{
    const ExpectedReports layout(Report::Contract);
    farm.AddFields(EdgeNone);
    LayOut();
    Field& field = *farm.GetFixedField(4);
    ASSERT_EQ(field.GetEdge(), EdgeNone);

    const ExpectedReports press(Report::Contract);
    // Sent straight to the field at a point of its own, as there is no edge from which to work out
    // where its splitter lies.
    field.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    field.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(user.IsInModalLoop());
}

TEST_F(DockSplitter, ATopFieldsSplitterStopsShortOfTheBottomField)
{
    AddShed(EdgeTop, {&a});
    AddShed(EdgeBottom, {&b});
    user.Press(SplitterOf(FieldAt(EdgeTop))).GlideTo(At(host, 20, 550));
    // The bottom field begins at 600 - 200 = 400. Although the mouse is at 550, the bar stops at
    // 390, and the top field ends at 397.
    EXPECT_EQ(Feedback(), OnScreen(host, {0, 390, 800, 396}));
    user.Release();
    EXPECT_EQ(FieldAt(EdgeTop).GetHeight(), 397);
}

} // namespace
