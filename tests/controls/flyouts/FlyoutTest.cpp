/*
 * Exercises the behaviour that flyouts share, and the buttons that open them, through real windows
 * and simulated input. Palette is a small flyout with two children, and Listener or Closer
 * receives what those children send through it. FlyoutFrame covers closing, placing, nesting,
 * tracking and painting, with Open spreading several palettes over the form so that they don't
 * overlap. AttachedButton covers a button that follows another window, toggles a flyout and shares
 * its highlight with a partner.
 */
#include "../buttons/ButtonFixture.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/controls/buttons/GAXAttachedButton.h>
#include <OrvelUI/controls/flyouts/GAXFlyout.h>
#include <OrvelUI/foundation/GAXMonitors.h>

namespace
{
constexpr UINT kEditID = 20;

/// A flyout with a button above an edit.
struct Palette : GAXFlyout
{
    // Takes the flags in another order than the base: hiding on release comes first here, the
    // raised frame second.
    explicit Palette(BOOL bHideOnRelease = FALSE, BOOL bRaised = FALSE, BOOL bSendEnter = FALSE)
        : GAXFlyout(bRaised, bHideOnRelease, bSendEnter)
    {
        SetCreateDim(CRect(0, 0, 100, 80));
    }

    // The base call has to come first, since it creates the window that the children need as a
    // parent. Later openings find the button in place and return early, so the children are
    // created once per window. TrackFlyout gets here too, which is why a tracked palette has its
    // children.
    void Flyout(long x, long y, CWnd* pParent) override
    {
        GAXFlyout::Flyout(x, y, pParent);
        if (button.m_hWnd)
            return;
        button.Create(L"Save", WS_VISIBLE, CRect(10, 10, 90, 30), this, ID_DESCRIBED);
        edit.Create(WS_VISIBLE, CRect(10, 40, 90, 60), this, kEditID);
    }

    // Also works before the window is created or after it is destroyed, as a null handle counts as
    // not visible.
    bool IsOpen() const { return ::IsWindowVisible(m_hWnd); }

    CButton button;
    CEdit edit;
};

struct Listener : CCmdTarget, GAXCmdTarget
{
    explicit Listener(GAXFlyout& flyout)
    {
        flyout.AddObserver(this);
        AddBroadcast(&flyout);
    }

    // The sender is the flyout itself, not the button that was pressed.
    void OnSave(CObject* pSender) { senders.push_back(pSender); }
    void OnScroll(CObject*, UINT, UINT nPos, CScrollBar*) { positions.push_back(nPos); }

    std::vector<CObject*> senders;
    std::vector<UINT> positions;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Listener, CCmdTarget)
    ON_GAX_COMMAND(ID_DESCRIBED, &Listener::OnSave)
    ON_GAX_SCROLL(kEditID, &Listener::OnScroll)
END_MESSAGE_MAP()

class FlyoutFrame : public ButtonTest
{
protected:
    void Open(GAXFlyout& flyout, int nPlace = 0, CWnd* pParent = nullptr)
    {
        // Lays places out three to a row, 110 by 90 apart. A palette is 100 by 80, so 10 pixels
        // stay free between neighbours; place 8 is at 230, 190.
        const POINT pt = At(form, 10 + 110 * (nPlace % 3), 10 + 90 * (nPlace / 3));
        flyout.Flyout(pt.x, pt.y, pParent ? pParent : &form);
        user.Settle();
    }

    Palette palette;
};

TEST_F(FlyoutFrame, ObserversHearItsChildrenAndAReleaseClosesItOnlyIfAsked)
{
    Palette closing(TRUE);
    for (Palette* pFlyout : {&closing, &palette})
    {
        const Listener listener(*pFlyout);
        Open(*pFlyout);
        // The handle in lParam names the edit as the source, and its ID is what the Listener's map
        // matches. The high word carries position 7.
        pFlyout->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7), reinterpret_cast<LPARAM>(pFlyout->edit.m_hWnd));
        user.Click(pFlyout->button.m_hWnd);
        EXPECT_EQ(listener.senders, std::vector<CObject*>{pFlyout});
        EXPECT_EQ(listener.positions, std::vector<UINT>{7});
        EXPECT_EQ(pFlyout->IsOpen(), pFlyout == &palette);
    }
}

TEST_F(FlyoutFrame, ClosesAtAnOutsidePressAndMarksOnlyALeftOne)
{
    Open(palette);
    user.Click(Away());
    EXPECT_FALSE(palette.IsOpen());
    EXPECT_TRUE(palette.GetLBPressed());

    // Opening again must clear the mark left by the left press, or the right click below would
    // seem to have set it.
    Open(palette);
    user.RightClick(Away());
    EXPECT_FALSE(palette.IsOpen());
    EXPECT_FALSE(palette.GetLBPressed());

    Open(palette);
    palette.SendMessage(WM_ACTIVATEAPP, FALSE);
    EXPECT_FALSE(palette.IsOpen());
}

TEST_F(FlyoutFrame, OpeningItAgainCallsOffACloseAndDoesNotMoveIt)
{
    Open(palette);
    const CRect before = palette.GetWindowRect();
    // Posted rather than sent, so the request to hide is still in the queue when the palette is
    // opened again. Settle, inside Open, then lets it arrive, and it must have no effect.
    palette.PostMessage(WM_FLYOUTSHOW, SW_HIDE);
    Open(palette, 1);
    EXPECT_TRUE(palette.IsOpen());
    EXPECT_EQ(palette.GetWindowRect(), before);
}

TEST_F(FlyoutFrame, StaysInTheWorkArea)
{
    const CRect work = GAXGetMonitorRect(GAXGetPrimaryMonitor(), true);
    palette.Flyout(work.right - 5, work.bottom - 5, &form);
    // Asked to start 5 pixels from the corner, the 100 by 80 palette is pushed back until it
    // touches the right and bottom edges.
    EXPECT_EQ(palette.GetWindowRect(), CRect(work.right - 100, work.bottom - 80, work.right, work.bottom));
    // Needed because a flyout that is still open keeps its place when it is opened again.
    palette.DoHideFlyout();
    palette.Flyout(work.left - 5, work.top + 50, &form);
    // At the left edge it does not end flush but 8 pixels inside. The top needed no correction.
    EXPECT_EQ(palette.GetWindowRect().TopLeft(), CPoint(work.left + 8, work.top + 50));
}

TEST_F(FlyoutFrame, APressClosesTheNestedOnesThatItIsOutsideOfAndEscapeClosesAll)
{
    Palette inner;
    Open(palette);
    Open(inner, 1, &palette);
    // The edit is inside the outer palette but outside the inner one, so only the inner one
    // closes.
    user.Click(palette.edit.m_hWnd);
    EXPECT_TRUE(palette.IsOpen());
    EXPECT_FALSE(inner.IsOpen());

    Open(inner, 1, &palette);
    user.Key(VK_ESCAPE);
    EXPECT_FALSE(palette.IsOpen() || inner.IsOpen());
}

TEST_F(FlyoutFrame, AnOuterOneThatGoesLeavesTheInnerOneWatching)
{
    Palette inner;
    Open(palette);
    Open(inner, 1);
    // The outer one goes without being closed by a press or a key. The inner one must go on
    // telling presses inside it from those outside.
    palette.DestroyWindow();
    user.Click(inner.edit.m_hWnd);
    EXPECT_TRUE(inner.IsOpen());
    user.Click(Away());
    EXPECT_FALSE(inner.IsOpen());
}

TEST_F(FlyoutFrame, ANinthIsNotShown)
{
    std::array<Palette, 8> nested;
    // Eight flyouts may be open at once. They all have the form as their parent, so it is the
    // number open that counts here, not the depth of parents.
    for (int n = 0; n < 8; ++n)
        Open(nested[n], n);
    {
        // Limited to this one opening, so that a report from the Escape below is not expected.
        const ExpectedReports reports(Report::Contract);
        Open(palette, 8);
    }
    EXPECT_FALSE(palette.IsOpen());
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(std::ranges::none_of(nested, &Palette::IsOpen));
}

TEST_F(FlyoutFrame, TrackingWaitsAndTakesTheLastFlyoutsPlaceAndKeysTypeOnceEitherWay)
{
    Open(palette);
    user.Click(palette.edit.m_hWnd).Type(L"ab").Key(VK_ESCAPE);
    // Text typed once must arrive once: a key that was both handled by the flyout's watch and
    // dispatched again would give "aabb". The tracked palette below is held to the same.
    EXPECT_EQ(TextOf(palette.edit), L"ab");

    Palette tracked(FALSE, FALSE, TRUE);
    // TrackFlyout returns only when the flyout closes, so it is run through Start, and the test
    // goes on driving input while the modal loop waits.
    const auto done = user.Start([&] {
        tracked.TrackFlyout(300, 300, &form);
        return true;
    });
    // Escape had only hidden the first palette, whose edit could still be read. Tracking another
    // one destroys its window.
    EXPECT_EQ(palette.m_hWnd, nullptr);
    // Can only be made now, because the tracked window does not exist before TrackFlyout runs.
    const MessageLog received(tracked.m_hWnd);
    user.Click(tracked.edit.m_hWnd).Type(L"cd").Key(VK_RETURN);
    EXPECT_EQ(TextOf(tracked.edit), L"cd");
    EXPECT_EQ(received.Count(WM_BUTTONENTER), 1u);
    // With the third flag set, Enter is passed on as WM_BUTTONENTER and does not end the tracking;
    // Escape does.
    EXPECT_TRUE(user.IsInModalLoop());
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(done.Value());
}

/// Deletes the flyout that it observes when its button is pressed, as a host that closes a panel may.
struct Closer : CCmdTarget, GAXCmdTarget
{
    explicit Closer(std::unique_ptr<Palette>& pFlyout) : m_pFlyout(pFlyout)
    {
        pFlyout->AddObserver(this);
        AddBroadcast(pFlyout.get());
    }

    void OnSave(CObject*) { m_pFlyout.reset(); }

    // A reference to the test's own pointer, so the reset in OnSave empties that one and the test
    // can see it is null.
    std::unique_ptr<Palette>& m_pFlyout;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Closer, CCmdTarget)
    ON_GAX_COMMAND(ID_DESCRIBED, &Closer::OnSave)
END_MESSAGE_MAP()

TEST_F(FlyoutFrame, AnObserverMayDeleteTheFlyoutThatIsTracked)
{
    auto pTracked = std::make_unique<Palette>();
    const Closer closer(pTracked);
    const auto done = user.Start([&] {
        pTracked->TrackFlyout(300, 300, &form);
        return true;
    });
    // The click deletes the palette while its TrackFlyout is still running, and that call must
    // return without using the object again.
    user.Click(pTracked->button.m_hWnd);
    EXPECT_EQ(pTracked, nullptr);
    EXPECT_TRUE(done.Value());
}

TEST_F(FlyoutFrame, HasAFlatOrARaisedFrameRoundTheSkinsColour)
{
    // Shared by the whole process, so it is set before the palettes open and reset at the end;
    // otherwise later tests would be painted yellow.
    KTStyleClass::GetInstance()["studio"]["control"].SetBackgroundColour(kYellow);
    Palette raised(FALSE, TRUE);
    Open(palette);
    Open(raised, 1);
    // The flat frame is one pixel wide, which leaves 1 to 99 by 1 to 79 of the 100 by 80 palette
    // for the background.
    EXPECT_EQ(BoundsOf(palette, kYellow), CRect(1, 1, 99, 79));
    EXPECT_EQ(CaptureClient(palette).At(0, 0), RGB(192, 192, 192));

    const Picture picture = CaptureClient(raised);
    // The raised frame is two pixels wide, and its outer line at the top left has the background
    // colour, so the highlight starts at 1, 1. At the bottom right the shadow is inside and black
    // outside.
    EXPECT_EQ(picture.At(0, 0), kYellow);
    EXPECT_EQ(picture.At(1, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(98, 78), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(99, 79), RGB(0, 0, 0));
    KTStyleClass::GetInstance().Reset();
}

TEST_F(FlyoutFrame, AChildsTipIsTheSecondLineOfItsString)
{
    Open(palette);
    EXPECT_EQ(TipAt(palette.button.m_hWnd), L"Save");
}

class AttachedButton : public ButtonTest
{
protected:
    AttachedButton() { field.Create(WS_VISIBLE, CRect(100, 100, 200, 120), &form, kEditID); }

    std::unique_ptr<GAXAttachedButton> Make(int x = 0)
    {
        // Each image has a colour of its own, so the middle pixel tells the state: blue is the
        // highlight, green is pressed.
        auto pButton = std::make_unique<GAXAttachedButton>(IDB_RED, IDB_GREEN, IDB_BLUE, IDB_YELLOW, kControlID, TRUE);
        pButton->Create(&form, CRect(x, 0, x + 20, 20));
        return pButton;
    }

    CEdit field;
};

TEST_F(AttachedButton, FollowsItsFirstWindowAtTheChosenCorner)
{
    // Where the 20 by 20 button belongs once the field is at 50, 60 and measures 100 by 20. To the
    // left that is 50 - 20 = 30; to the right 50 + 100 = 150; below 60 + 20 = 80.
    const CPoint corners[] = {{30, 60}, {150, 60}, {50, 80}, {150, 80}};
    for (int nAnchor = 0; nAnchor < 4; ++nAnchor)
    {
        // Puts the field back, so that the move further down is a real change in each round; a
        // window moved to where it is sends no move message.
        field.MoveWindow(100, 100, 100, 20);
        const auto pButton = Make();
        pButton->AttachWnd(&field, static_cast<GAXAttachedButton::GAXAttachedButtonAnchorPoint>(nAnchor));
        // A second window does not take over the placing: the button must go on following the
        // field.
        pButton->AttachWnd(&form, GAXAttachedButton::AnchorLeft);
        field.MoveWindow(50, 60, 100, 20);
        EXPECT_EQ(pButton->GetWindowRect().TopLeft(), CPoint(At(form, corners[nAnchor].x, corners[nAnchor].y)));
    }
}

TEST_F(AttachedButton, ClicksOpenAndShutItsFlyoutInTurn)
{
    const auto pButton = Make();
    auto* pFlyout = new Palette;
    pButton->AttachWnd(&field, GAXAttachedButton::AnchorRight);
    pButton->AttachFlyout(pFlyout, GAXAttachedButton::AnchorBelow);
    const CRect rcButton = pButton->GetWindowRect();

    user.Click(pButton->m_hWnd);
    ASSERT_TRUE(pFlyout->IsOpen());
    EXPECT_EQ(pFlyout->GetWindowRect().TopLeft(), CPoint(rcButton.left, rcButton.bottom));
    // The check runs opposite to the flyout: off while it is open, on after the click that shuts
    // it.
    EXPECT_FALSE(pButton->IsChecked());

    user.Click(pButton->m_hWnd);
    EXPECT_FALSE(pFlyout->IsOpen());
    EXPECT_TRUE(pButton->IsChecked());

    user.Click(pButton->m_hWnd);
    EXPECT_TRUE(pFlyout->IsOpen());

    // A press elsewhere that closed it does not count against the next click.
    user.GlideTo(Away()).Click(Away()).Click(pButton->m_hWnd);
    EXPECT_TRUE(pFlyout->IsOpen());
}

TEST_F(AttachedButton, PartnersLightUpTogetherUntilOneIsDestroyed)
{
    auto pArrow = Make(20);
    const auto pMain = Make();
    pArrow->AttachWnd(pMain.get(), GAXAttachedButton::AnchorRight);

    user.MoveTo(pArrow->m_hWnd).MoveTo(pMain->m_hWnd).Linger(std::chrono::milliseconds(300));
    EXPECT_EQ(Middle(*pMain), kBlue);
    // The pointer is on the main button only, yet its partner is lit too, and stays so after the
    // pause.
    EXPECT_EQ(Middle(*pArrow), kBlue);

    user.Click(pMain->m_hWnd).MoveTo(pArrow->m_hWnd);
    EXPECT_EQ(Middle(*pMain), kBlue);
    EXPECT_EQ(Middle(*pArrow), kBlue);
    // The highlight does not go at once, so the test waits for the state instead of reading it
    // straight away.
    user.MoveBy(1, 0).MoveTo(Away()).WaitUntil([&] { return pMain->GetState() == GAXButton::StateUp; });

    user.Press(pMain->m_hWnd);
    EXPECT_EQ(Middle(*pMain), kGreen);
    // A press is not shared: the partner is only highlighted.
    EXPECT_EQ(Middle(*pArrow), kBlue);
    user.Release();

    pArrow.reset();
    // With the partner gone, the main button must be free to attach to the field and follow it.
    pMain->AttachWnd(&field, GAXAttachedButton::AnchorBelow);
    field.MoveWindow(50, 60, 100, 20);
    EXPECT_EQ(pMain->GetWindowRect().TopLeft(), CPoint(At(form, 50, 80)));
}
} // namespace
