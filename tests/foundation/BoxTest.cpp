/*
 * Puts a small tree of boxes into a real frame window and checks drawing, hit tests, coordinates,
 * mouse, capture, focus, keys and tooltips. Input goes to the one window, which finds the box
 * concerned; what a box does not handle passes to its parent. Each probe writes down what reaches
 * it, in its own coordinates, and the tests compare these notes. Several tests delete boxes, or
 * break off with a fault, in the middle of a notification, after which the window must hold no
 * pointer to what is gone.
 */
#include <support/Support.h>

#include <OrvelUI/foundation/BoxWnd.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>

namespace
{
using GAX::Box;
using testing::ElementsAre;
using namespace std::chrono_literals;

constexpr COLORREF kGrey = RGB(90, 90, 90);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

/// Fills all that it may with a colour, and writes down what it is told.
struct Probe : Box
{
    explicit Probe(COLORREF fill) : colour(fill) {}

    // Gives entries such as "down 5,6", or the bare word when there is no point.
    void Note(const std::string& what, std::optional<CPoint> pt = {})
    {
        heard.push_back(pt ? what + " " + std::to_string(pt->x) + "," + std::to_string(pt->y) : what);
    }
    void OnDraw(CDC& dc) const override
    {
        // Far larger than any box here, so the coloured area seen in a capture is what the
        // clipping lets through. The children are drawn afterwards and so lie on top.
        dc.FillSolidRect(CRect(-999, -999, 999, 999), colour);
        Box::OnDraw(dc);
    }
    void OnLButtonDown(UINT nFlags, CPoint pt) override
    {
        Note("down", pt);
        // Taking the capture keeps the press to this box. Otherwise the base passes it on to the
        // parent, with the point converted.
        bCaptures ? SetCapture() : Box::OnLButtonDown(nFlags, pt);
    }
    void OnLButtonUp(UINT, CPoint pt) override { Note("up", pt), ReleaseCapture(); }
    // This handler and the two below do not call the base, so the parent hears nothing of these
    // events.
    void OnRButtonDown(UINT, CPoint pt) override { Note("right", pt); }
    void OnLButtonDblClk(UINT, CPoint pt) override { Note("double", pt); }
    void OnMouseWheel(UINT, short, CPoint pt) override { Note("wheel", pt); }
    void OnMouseMove(UINT nFlags, CPoint pt) override { ptLastMove = pt, Box::OnMouseMove(nFlags, pt); }
    void OnMouseEnter() override { ++nEntered; }
    void OnMouseLeave() override { ++nLeft, GiveWay(); }
    void OnMouseHover() override { ++nHovered; }
    void OnCaptureLost() override { Note("lost"); }
    void OnFocusChanged(bool bFocus) override
    {
        // The note comes first and the fault last, so a test can still see what was heard before
        // the break.
        Note(bFocus ? "focus" : "blur"), GiveWay();
        if (!bFocus && bFaultsOnBlur)
            TouchForbiddenMemory();
    }
    // The pointer is cleared before the box is deleted, so a notification that arrives during the
    // deletion cannot delete it twice.
    void GiveWay() { delete std::exchange(pDoomed, nullptr); }
    bool CanHaveFocus() const override { return bFocusable; }
    bool OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        return nChar == nKey ? (Note("key"), true) : Box::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    bool OnWMCommand(UINT nID) override { return nID == nKey || Box::OnWMCommand(nID); }
    HICON GetCursorAndHint(CPoint pt, CString& strHint) const override
    {
        strHint = hint;
        // With no hint of its own the box leaves the question to the base, and so a hint of the
        // parent can show.
        return hint.IsEmpty() ? Box::GetCursorAndHint(pt, strHint) : ::LoadCursor(nullptr, IDC_HAND);
    }
    // The comma sets the flag and then returns the tip.
    CString GetTooltipText(CPoint, bool& bCentre) const override { return bCentre = true, tip; }

    COLORREF colour;
    bool bCaptures = false, bFocusable = false, bFaultsOnBlur = false;
    Box* pDoomed = nullptr; ///< Deleted when the mouse leaves this box, or its focus changes.
    UINT nKey = 0;
    CString hint, tip;
    std::vector<std::string> heard;
    CPoint ptLastMove;
    int nEntered = 0, nLeft = 0, nHovered = 0;
};

class BoxFrame : public CFrameWnd
{
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        // Windows sends the wheel to the window with the focus or on to its parents. The handler
        // takes it from the frame to the box under the mouse.
        return GAXMouseWheel::Instance().HandleMessage(nFlags, zDelta, pt, *this);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BoxFrame, CFrameWnd)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

/// A card in a scrolled panel. In client coordinates the panel is at (50, 50) and the card at (100, 90).
class Boxes : public UiTest
{
protected:
    Boxes()
    {
        pFrame->Create(nullptr, L"Boxes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 500));
        AfxGetApp()->m_pMainWnd = pFrame;
        status.Create(L"STATIC", L"", 0, CRect(), pFrame, AFX_IDW_STATUS_BAR);
        wnd.Create(*pFrame, AFX_IDW_PANE_FIRST);
        // Only now are both children there: the status bar gets its strip and the box window, as
        // the first pane, fills the rest.
        pFrame->RecalcLayout();

        panel.Create(root);
        panel.SetRect(CRect(50, 50, 250, 250));
        // The offset shifts what is inside the panel, not the panel: the card at (40, 60) comes to
        // 50 + 40 + 10 = 100 and 50 + 60 - 20 = 90.
        panel.SetOffset(CSize(10, -20));
        card.Create(panel);
        card.SetRect(CRect(40, 60, 340, 100));
        user.Settle();
    }
    ~Boxes() override
    {
        // Must come before the frame is destroyed. MFC posts a quit message when the main window
        // goes, and that would end the message loop of a later test.
        AfxGetApp()->m_pMainWnd = nullptr;
        pFrame->DestroyWindow();
    }

    // Not deleted by the fixture, since a CFrameWnd deletes itself once its window is destroyed.
    BoxFrame* pFrame = new BoxFrame;
    CWnd status;
    Probe root{kGrey};
    Probe& panel = *new Probe(kBlue);
    Probe& card = *new Probe(kRed);
    // Declared after root, so it is destroyed first, while the root it points to still exists.
    GAX::BoxWnd wnd{&root};
};

TEST_F(Boxes, AreDrawnAndHitWhereTheirAncestorsPutThem)
{
    // The card is 300 wide, but the panel cuts it off at 250.
    EXPECT_EQ(CRect(CaptureClient(wnd).BoundsOf(kRed)), CRect(100, 90, 250, 130));
    EXPECT_EQ(CRect(CaptureClient(wnd).BoundsOf(kBlue)), CRect(50, 50, 250, 250));
    // The left and top edges belong to a box, the right and bottom ones do not: x = 250 already
    // hits the root. Outside the window there is no box at all.
    const std::pair<CPoint, Box*> hits[] = {
        {{100, 90}, &card}, {{99, 90}, &panel}, {{50, 50}, &panel}, {{250, 100}, &root}, {{-1, 0}, nullptr}};
    for (const auto& [pt, pBox] : hits)
    {
        EXPECT_EQ(wnd.HitTest(pt), pBox);
        EXPECT_EQ(std::as_const(wnd).HitTest(pt), pBox);
    }

    auto& cover = *new Probe(kGrey);
    cover.Create(panel);
    cover.SetRect(CRect(40, 60, 60, 100));
    cover.Invalidate();
    // The cover was added later and is drawn over the first 20 pixels of the card. Hit tests go
    // the other way and find the earlier sibling.
    EXPECT_EQ(CRect(CaptureClient(wnd).BoundsOf(kRed)), CRect(120, 90, 250, 130));
    EXPECT_EQ(wnd.HitTest({100, 90}), &card) << "the one underneath wins";

    card.SetVisible(false);
    card.Invalidate();
    EXPECT_EQ(CaptureClient(wnd).Count(kRed), 0);
    EXPECT_EQ(wnd.HitTest({100, 90}), &cover);

    CDC* pDC = panel.GetDC();
    // The origin of this DC is that of the panel's contents, (50 + 10, 50 - 20) = (60, 30) in the
    // window. The fill thus ends at (60, 60), and the panel clips it at (50, 50).
    pDC->FillSolidRect(CRect(-99, -99, 0, 30), kRed);
    panel.ReleaseDC(pDC);
    EXPECT_EQ(CRect(CaptureClient(wnd).BoundsOf(kRed)), CRect(50, 50, 60, 60));
}

TEST_F(Boxes, ConvertCoordinates)
{
    // The rectangle is not clipped, hence 400 at the right.
    EXPECT_EQ(card.GetRectAsAncestor(nullptr), CRect(100, 90, 400, 130));
    // This variant leaves out the panel's offset: 50 + 40 = 90 and 50 + 60 = 110.
    EXPECT_EQ(card.GetRectAsAncestorDev(nullptr), CRect(90, 110, 390, 150));
    EXPECT_EQ(card.GetRectAsAncestor(&panel), card.GetRect());

    CPoint pt(101, 92);
    root.LocalToDescendant(pt, card);
    EXPECT_EQ(pt, CPoint(1, 2));
    card.LocalToScreen(pt);
    EXPECT_EQ(pt, CPoint(At(wnd, 101, 92)));
    panel.ScreenToLocal(pt);
    EXPECT_EQ(pt, CPoint(41, 62));
}

TEST_F(Boxes, AClickBubblesUpAndFocusesTheFirstBoxThatCan)
{
    panel.bFocusable = true;
    user.DoubleClick(At(wnd, 105, 96)).RightClick(At(wnd, 105, 96)).Wheel(1);
    // Card coordinates are window coordinates less (100, 90), so (105, 96) becomes (5, 6).
    EXPECT_THAT(card.heard, ElementsAre("down 5,6", "double 5,6", "right 5,6", "wheel 5,6"));
    // The panel gets the focus before the press reaches it, and a second press brings no second
    // notice.
    EXPECT_THAT(panel.heard, ElementsAre("focus", "down 45,66"));
    EXPECT_TRUE(panel.HasFocus());
    EXPECT_EQ(::GetFocus(), wnd.m_hWnd);

    // This hits the root, which cannot have the focus, so the focus is taken away and given to no
    // box.
    user.Click(At(wnd, 5, 5));
    EXPECT_EQ(panel.heard.back(), "blur");
    EXPECT_EQ(wnd.GetChildFocus(), nullptr);
}

TEST_F(Boxes, TheCaptureKeepsTheMouseUntilItIsReleasedOrLost)
{
    card.bCaptures = true;
    user.Press(At(wnd, 105, 96)).GlideTo(At(wnd, -60, 90)).Click(Button::Right);
    EXPECT_EQ(card.ptLastMove, CPoint(-160, 0));
    // The panel still has the point of the press: while the card holds the capture its moves are
    // not passed up.
    EXPECT_EQ(panel.ptLastMove, CPoint(45, 66));
    user.Release(Button::Left);
    // The point keeps counting outside the window, -60 - 100 = -160. The right click made
    // meanwhile is not heard.
    EXPECT_THAT(card.heard, ElementsAre("down 5,6", "up -160,0"));
    EXPECT_FALSE(::GetCapture());

    const std::function<void()> losses[] = {[&] { wnd.SendMessage(WM_CANCELMODE); }, ::ReleaseCapture};
    for (const auto& lose : losses)
    {
        card.heard.clear();
        user.Press(At(wnd, 105, 96));
        lose();
        user.MoveBy(3, 0).Release();
        // The loss is told exactly once, and the later release no longer reaches the card.
        EXPECT_THAT(card.heard, ElementsAre("down 5,6", "lost"));
    }

    user.Press(At(wnd, 105, 96));
    // Takes away the parent of the box that holds the capture. Neither panel nor card may be used
    // after this line.
    delete &panel;
    EXPECT_FALSE(wnd.GetChildCapture() || wnd.GetMouseOver() || ::GetCapture());
    user.MoveBy(3, 0).Release();
}

TEST_F(Boxes, HoveringShowsTheCursorTheHintAndTheTip)
{
    panel.hint = L"Drag to move";
    card.tip = L"A card\n\n";
    user.MoveTo(At(wnd, 105, 96)).MoveBy(1, 0).WaitUntil([&] { return card.nHovered == 1; });
    EXPECT_TRUE(card.IsMouseOver());
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_HAND));
    EXPECT_EQ(TextOf(status), L"Drag to move");
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASS); });

    TOOLINFO tool{};
    // Over the root, whose tip is empty, there is no tool.
    EXPECT_EQ(wnd.OnToolHitTest({5, 5}, &tool), -1);
    wnd.OnToolHitTest({105, 96}, &tool);
    // Line breaks at the end of a tip are cut off.
    EXPECT_STREQ(tool.lpszText, L"A card");
    EXPECT_TRUE(tool.uFlags & TTF_CENTERTIP);
    // MFC expects this text to come from malloc and frees it itself. Here the test made the call,
    // so the test must free it.
    std::free(tool.lpszText);

    user.MoveBy(-1, 0).Linger(600ms);
    EXPECT_EQ(card.nHovered, 1) << "a tremor is no move";
    user.MoveBy(30, 0).WaitUntil([&] { return card.nHovered == 2; });

    user.MoveTo(At(wnd, 5, 5));
    // The moves inside the card, and the second hover, did not count as a new entry.
    EXPECT_EQ(std::pair(card.nEntered, card.nLeft), std::pair(1, 1));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_NE(TextOf(status), L"Drag to move");
    // A screen point outside the frame, which starts at (100, 100). The window gets no move there
    // and has to find out for itself, hence the wait.
    user.MoveTo({5, 5}).WaitUntil([&] { return !wnd.GetMouseOver(); });
    EXPECT_EQ(root.nLeft, root.nEntered);
}

TEST_F(Boxes, KeysGoToTheFocusAndThenDownFromTheRoot)
{
    card.bFocusable = true;
    card.nKey = panel.nKey = 'A';
    root.nKey = 'B';
    wnd.SetFocus();
    const MessageLog log(wnd);

    // No box has the focus yet, so the search starts at the root. That wants 'B', and the panel is
    // the first to take 'A'.
    user.Key('A');
    card.SetFocus();
    // The second 'A' without a key up is a repeat, which no box is offered. The card refuses 'B',
    // which then goes to the root.
    user.KeyDown('A').KeyDown('A').KeyUp('A').Key('B');
    EXPECT_THAT(panel.heard, ElementsAre("key"));
    EXPECT_THAT(card.heard, ElementsAre("focus", "key"));
    EXPECT_THAT(root.heard, ElementsAre("key"));
    EXPECT_EQ(log.Count(WM_CHAR), 1) << "only the repeat was left to the window";

    EXPECT_TRUE(wnd.OnWMCommand('A'));
    EXPECT_FALSE(wnd.OnWMCommand('C'));
}

TEST_F(Boxes, TheBoxThatIsLeftMayDeleteTheOneThatComesNext)
{
    user.MoveTo(At(wnd, 60, 60));
    panel.pDoomed = &card;
    user.MoveTo(At(wnd, 105, 96));
    // Only the address is compared; the card was deleted by the panel's leave notice before it
    // could be entered.
    EXPECT_NE(wnd.GetMouseOver(), &card);
    user.MoveBy(1, 0);
    EXPECT_EQ(wnd.GetMouseOver(), &panel);

    root.bFocusable = panel.bFocusable = true;
    root.SetFocus();
    root.pDoomed = &panel;
    // The click would move the focus from the root to the panel, but the root deletes the panel on
    // losing it. The press then reaches nobody.
    user.Click();
    EXPECT_EQ(wnd.GetChildFocus(), nullptr);
    EXPECT_THAT(root.heard, ElementsAre("focus", "blur"));
}

TEST_F(Boxes, ABoxThatFaultsUnderAGuardLeavesTheWindowItsWatches)
{
    const ExpectedReports faults(Report::Fault);
    root.bFocusable = panel.bFocusable = root.bFaultsOnBlur = true;
    root.SetFocus();
    RunGuarded([&] { wnd.SetChildFocus(&panel); });
    ASSERT_EQ(faults.Count(), 1);

    // The watches of the frames that the guard left lie in what later calls overwrite.
    [] {
        // Volatile keeps the compiler from dropping writes that nothing reads. The array lies on
        // the stack where the broken-off calls had their frames.
        volatile unsigned char scribble[64 * 1024];
        for (auto& byte : scribble)
            byte = 0xEE;
    }();
    root.bFaultsOnBlur = false;
    root.pDoomed = &card;
    wnd.SetChildFocus(&panel);
    EXPECT_EQ(wnd.GetChildFocus(), &panel);
}

TEST_F(Boxes, ReparentingRefusesACycle)
{
    // The card is a child of the panel, so this would close a ring, as would making the panel its
    // own parent. Both calls leave the parent as it was.
    panel.Create(card);
    panel.SetParent(panel);
    EXPECT_EQ(panel.GetParent(), &root);

    card.SetParent(root);
    EXPECT_EQ(panel.GetRightSibling(), &card);

    // A copy takes the rectangle but no place in the tree.
    const Box copy(panel);
    EXPECT_EQ(copy.GetRect(), panel.GetRect());
    EXPECT_EQ(copy.GetParent(), nullptr);
}

TEST(BoxWithoutAWindow, DoesNothing)
{
    Probe never(kRed), outlived(kRed);
    {
        GAX::BoxWnd wnd(&outlived);
        // The window is gone at the end of this block, and the box has to forget it by then.
        outlived.SetOwnerWnd(wnd);
    }
    for (Probe* pBox : {&never, &outlived})
    {
        pBox->bFocusable = true;
        pBox->SetRect(CRect(5, 5, 20, 20));
        pBox->SetCapture();
        pBox->SetFocus();
        pBox->Invalidate();
        CPoint pt(1, 2);
        pBox->LocalToScreen(pt);
        // Without a window the point is left as it is; not even the box's own position is added.
        EXPECT_EQ(pt, CPoint(1, 2));
        EXPECT_FALSE(pBox->IsCaptured() || pBox->HasFocus() || pBox->IsMouseOver() || pBox->GetDC());
    }
}
} // namespace
