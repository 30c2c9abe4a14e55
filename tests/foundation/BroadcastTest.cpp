/*
 * Checks how commands, updates, notifications and scrolls travel from a broadcasting window to its
 * observers, and from there through named groups. A panel offers each message to its observers
 * first and uses its own handlers only if none of them takes it. An observer notes the sender and
 * can then run a function set by the test, which may send again, destroy the panel or fault. The
 * links must survive the end of either side, even in the middle of a delivery.
 */
#include <support/Support.h>

#include <OrvelUI/foundation/GAXCmdGrpMgr.h>

#include <OrvelFramework/Controls.h>

namespace
{
using testing::ElementsAre;

enum : UINT
{
    kApply = 10,
    kPlain,
    kSlider,
    kList,
    // Has no entry in either message map, so a send of it must come back unhandled.
    kUnknown
};

/// A window that broadcasts, and has handlers of its own.
class Panel : public CWnd, public GAXBroadcast, public GAXCmdTarget
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override
    {
        // Once an observer has taken the message the right side is not evaluated. That matters for
        // more than the order: the observer may have destroyed this panel, and then no member may
        // be touched.
        return ReflectOnCmdMsg(nID, nCode, pExtra, pInfo, this) || CWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
    }
    // With no handler info the handler is really called; with one it would only be looked up.
    BOOL Send(UINT nID) { return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr); }

    int nOwnCalls = 0;

private:
    void OnOwn() { ++nOwnCalls; }
    void OnUpdateOwn(CCmdUI*) { ++nOwnCalls; }
    // Scrolls do not come through OnCmdMsg, so they need a way of their own to the observers.
    void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar) { ReflectScroll(nCode, nPos, pBar, this); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Panel, CWnd)
    ON_COMMAND(kApply, &Panel::OnOwn)
    ON_COMMAND(kPlain, &Panel::OnOwn)
    ON_UPDATE_COMMAND_UI(kApply, &Panel::OnUpdateOwn)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

class Observer : public GAXCmdTarget, public CCmdTarget
{
public:
    std::vector<CObject*> senders; ///< Null for a handler that is not told the sender.
    // Empty but callable, so the handlers need not test it.
    std::function<void()> onCommand = [] {};
    std::pair<UINT, UINT> scroll;

private:
    void OnApply(CObject* pSender)
    {
        // Noted before the function runs: a nested send can then count the entries to find its
        // end, and an entry remains even if the function faults.
        senders.push_back(pSender);
        onCommand();
    }
    void OnPlain() { OnApply(nullptr); }
    void OnUpdateApply(CObject* pSender, CCmdUI* pCmdUI)
    {
        senders.push_back(pSender);
        pCmdUI->Enable(FALSE);
        // Asks to go on to further handlers, yet the broadcast must count the update as handled.
        pCmdUI->ContinueRouting();
    }
    void OnListClick(CObject* pSender, NMHDR* pHeader, LRESULT* pResult)
    {
        senders.push_back(pSender);
        *pResult = static_cast<LRESULT>(pHeader->idFrom) + 100;
    }
    void OnSlide(CObject* pSender, UINT nCode, UINT nPos, CScrollBar*)
    {
        senders.push_back(pSender);
        scroll = {nCode, nPos};
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Observer, CCmdTarget)
    ON_GAX_COMMAND(kApply, &Observer::OnApply)
    ON_GAX_CONTROL(EN_CHANGE, kList, &Observer::OnApply)
    ON_COMMAND(kPlain, &Observer::OnPlain)
    ON_GAX_UPDATE_COMMAND_UI(kApply, &Observer::OnUpdateApply)
    ON_GAX_NOTIFY(NM_CLICK, kList, &Observer::OnListClick)
    ON_GAX_SCROLL(kSlider, &Observer::OnSlide)
END_MESSAGE_MAP()

void Link(GAXBroadcast& broadcast, GAXCmdTarget& observer)
{
    // The link has to be entered on both sides, and each side reports whether the entry was new.
    EXPECT_TRUE(broadcast.AddObserver(&observer));
    EXPECT_TRUE(observer.AddBroadcast(&broadcast));
}

class Broadcast : public UiTest
{
protected:
    Broadcast() { Link(panel, observer); }

    Panel panel;
    Observer observer;
};

TEST_F(Broadcast, EveryObserverGetsTheCommandAndTheWindowsOwnHandlerDoesNot)
{
    Observer second;
    Link(panel, second);
    // The same observer is not entered twice, so it cannot get a command twice.
    EXPECT_FALSE(panel.AddObserver(&second));

    EXPECT_TRUE(panel.Send(kApply));
    EXPECT_TRUE(panel.Send(kPlain));
    EXPECT_FALSE(panel.Send(kUnknown));
    // Two commands came, but the plain handler is not told the sender and leaves a null.
    EXPECT_THAT(observer.senders, ElementsAre(&panel, nullptr));
    EXPECT_EQ(second.senders, observer.senders);
    EXPECT_EQ(panel.nOwnCalls, 0);
}

TEST_F(Broadcast, UpdatesNotificationsAndScrollsOfRealControlsReachTheObserver)
{
    const HostWindow host;
    panel.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 300, 100), CWnd::FromHandle(host), 1);
    CButton button;
    button.Create(L"Apply", WS_VISIBLE, CRect(0, 0, 80, 24), &panel, kApply);
    CScrollBar slider;
    slider.Create(WS_VISIBLE | SBS_HORZ, CRect(0, 40, 200, 56), &panel, kSlider);
    // Any window with the right id will do, since the test makes the messages of this control by
    // hand.
    CStatic list;
    list.Create(L"", 0, CRect(), &panel, kList);

    CCmdUI ui;
    ui.m_nID = kApply;
    ui.m_pOther = &button;
    // TRUE would disable the button even if there were no handler, so the disabled button alone
    // proves nothing. The return value and the noted sender show that the observer was asked.
    EXPECT_TRUE(ui.DoUpdate(&panel, TRUE));
    EXPECT_FALSE(button.IsWindowEnabled());
    // The handler set this flag, and it must be cleared again so that it does not carry over to
    // the next update.
    EXPECT_FALSE(ui.m_bContinueRouting);

    NMHDR header{list, kList, NM_CLICK};
    // kList is 13, so the answer is 113.
    EXPECT_EQ(panel.SendMessage(WM_NOTIFY, kList, reinterpret_cast<LPARAM>(&header)), LRESULT{kList} + 100);
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(kList, EN_CHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
    panel.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 42), reinterpret_cast<LPARAM>(slider.m_hWnd));
    EXPECT_THAT(observer.scroll, testing::Pair(UINT{SB_THUMBTRACK}, 42u));
    EXPECT_FALSE(panel.Send(kSlider)) << "a command is no scroll";
    // One entry each for the update, the notification, the edit change and the scroll.
    EXPECT_THAT(observer.senders, ElementsAre(&panel, &panel, &panel, &panel));
    EXPECT_EQ(panel.nOwnCalls, 0);

    const ExpectedReports reports(Report::Contract);
    // Without a control there is no id by which to find a handler, and this is reported.
    panel.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
}

TEST_F(Broadcast, AHandlerQueryNamesTheObserverAndCallsNothing)
{
    for (const UINT nID : {kApply, kPlain})
    {
        AFX_CMDHANDLERINFO info;
        EXPECT_TRUE(panel.OnCmdMsg(nID, CN_COMMAND, nullptr, &info));
        // The panel has handlers for both ids too, but the observer comes before them here as
        // well.
        EXPECT_EQ(info.pTarget, &observer);
        EXPECT_TRUE(info.pmf);
    }
    EXPECT_TRUE(observer.senders.empty());
}

TEST_F(Broadcast, EitherSideMayGoFirstEvenInsideAHandler)
{
    auto pPanel = std::make_unique<Panel>();
    auto pEarly = std::make_unique<Observer>();
    Observer late;
    Link(*pPanel, *pEarly);
    Link(*pPanel, observer);
    Link(*pPanel, late);
    // The panel outlives this observer and must skip it in the send below.
    pEarly.reset();

    // Kept only as a value to compare, as the panel itself will be gone.
    const GAXBroadcast* pGone = pPanel.get();
    observer.onCommand = [&] { pPanel.reset(); };
    // The panel dies inside its own send. The command still counts as handled, and the observer
    // that was next in line gets nothing.
    EXPECT_TRUE(pPanel->Send(kApply));
    EXPECT_TRUE(late.senders.empty());
    // False means that the panel's end has already removed the link on this side.
    EXPECT_FALSE(late.DelBroadcast(pGone));
}

TEST_F(Broadcast, ACycleEndsWhereItBegan)
{
    Panel other;
    // A panel is a broadcaster and an observer at once, so it can even be linked to itself. The
    // second ring runs through the other panel.
    Link(panel, panel);
    Link(panel, other);
    Link(other, panel);
    // A command that nobody takes would run round for ever if the way back to the start were not
    // noticed.
    EXPECT_FALSE(panel.Send(kUnknown));
    EXPECT_TRUE(panel.Send(kApply));
    EXPECT_THAT(observer.senders, ElementsAre(&panel));
    EXPECT_EQ(other.nOwnCalls, 1);
    EXPECT_EQ(panel.nOwnCalls, 0);
}

TEST_F(Broadcast, WhatAHandlerSendsIsANewCommand)
{
    for (const UINT nID : {kApply, kPlain})
    {
        observer.senders.clear();
        // The nested sends start at 1 and 2 entries and stop at 3. They go through a panel that is
        // already sending, and must not be mistaken for a cycle.
        observer.onCommand = [&] { observer.senders.size() < 3 && panel.Send(nID); };
        panel.Send(nID);
        EXPECT_EQ(observer.senders.size(), 3u);
    }
}

TEST_F(Broadcast, AnObserverThatFaultsUnderAGuardLeavesTheNextCommandItsWay)
{
    const ExpectedReports faults(Report::Fault);
    observer.onCommand = TouchForbiddenMemory;
    RunGuarded([&] { panel.Send(kApply); });
    EXPECT_EQ(faults.Count(), 1);

    observer.onCommand = [] {};
    // The first delivery never came to its end, so nothing it left behind may make the panel look
    // busy.
    EXPECT_TRUE(panel.Send(kApply));
    EXPECT_THAT(observer.senders, ElementsAre(&panel, &panel));
}

TEST(CommandGroups, RelayFromTheirBroadcastersToTheirObservers)
{
    Panel first, second;
    Observer observer;
    {
        GAXCmdGrpMgr groups;
        // The last argument says whether to create a group that does not exist. With FALSE these
        // calls fail.
        EXPECT_FALSE(groups.AddBroadcast(L"Tools", &first, FALSE));
        EXPECT_FALSE(groups.RegisterObserver(L"Tools", &observer, FALSE));
        EXPECT_FALSE(groups.DeleteBroadcast(L"Tools", &first));

        EXPECT_TRUE(groups.AddBroadcast(L"Tools", &first, TRUE));
        // Group names ignore case, so this one exists already.
        EXPECT_FALSE(groups.CreateGroup(L"TOOLS"));
        EXPECT_TRUE(groups.AddBroadcast(L"tools", &second, FALSE));
        EXPECT_TRUE(groups.RegisterObserver(L"tOOls", &observer, FALSE));
        first.Send(kApply);
        second.Send(kApply);

        EXPECT_TRUE(groups.DeleteBroadcast(L"Tools", &first));
        // No longer in the group, the first panel has to handle this command itself.
        first.Send(kApply);

        const ExpectedReports reports(Report::Contract);
        // The group exists, so the call succeeds although the null is reported.
        EXPECT_TRUE(groups.AddBroadcast(L"Tools", nullptr, FALSE));
        EXPECT_TRUE(groups.RegisterObserver(L"Tools", nullptr, FALSE));
        EXPECT_EQ(reports.Count(), 2);
    }
    // The groups are gone by now and their links with them, so this too ends in the panel's own
    // handler.
    second.Send(kApply);
    // The observer is told the panel that sent the command, not the group that relayed it.
    EXPECT_THAT(observer.senders, ElementsAre(&first, &second));
    EXPECT_EQ(first.nOwnCalls, 1);
    EXPECT_EQ(second.nOwnCalls, 1);
}

TEST(CommandGroups, AHostWalksThemInTheOrderTheyWereMade)
{
    Observer observer;
    GAXCmdGrpMgr groups;
    EXPECT_TRUE(groups.IsEmpty());
    groups.CreateGroup(L"Tools");
    // The group made on the way takes its place in the order, between the two that are created
    // outright.
    groups.RegisterObserver(L"Layers", &observer, TRUE);
    groups.CreateGroup(L"Brushes");

    std::vector<CString> names;
    // GetNext() moves the position on and makes it null after the last group, which ends the loop.
    for (POSITION pos = groups.GetHeadPosition(); pos;)
    {
        const GAXCmdGrpMgr::tagMsgGroup* pGroup = groups.GetNext(pos);
        EXPECT_EQ(&pGroup->centre, groups.GetGroup(pGroup->strName));
        names.push_back(pGroup->strName);
    }
    EXPECT_THAT(names, ElementsAre(L"Tools", L"Layers", L"Brushes"));
    EXPECT_EQ(groups.GetCount(), 3);
}
} // namespace
