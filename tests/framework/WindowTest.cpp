#include "TracedWindow.h"

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/Exception.h>

namespace
{
using testing::ElementsAre;

class Mortal : public TracedWindow
{
public:
    using TracedWindow::TracedWindow;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (bThrowOnPreparing)
            AfxThrowResourceException(); // as the registration of a class does when the system has no room
        return bAllowCreation && CWnd::PreCreateWindow(cs);
    }
    void PreSubclassWindow() override
    {
        Note(::IsWindow(m_hWnd) ? "attached" : "without a window");
        if (bThrowOnAttaching)
            AfxThrowResourceException();
    }

    bool bAllowCreation = true;
    bool bThrowOnPreparing = false;
    bool bThrowOnAttaching = false;

protected:
    BOOL OnNcCreate(CREATESTRUCT* pCreate)
    {
        Note("created");
        return CWnd::OnNcCreate(pCreate);
    }
    void PostNcDestroy() override { Note(m_hWnd ? "ended with a window" : "ended"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Mortal, TracedWindow)
    ON_WM_NCCREATE()
END_MESSAGE_MAP()

class WindowLife : public UiTest
{
protected:
    HWND AddEdit() { return host.Add(WC_EDIT, L"text", 0, {0, 0, 80, 20}, 5); }

    Trace trace;
    HostWindow host;
    Mortal wnd{trace, "wnd"};
};

TEST_F(WindowLife, AnObjectServesOneWindowAfterAnother)
{
    const HWND hEdit = AddEdit();
    ASSERT_TRUE(wnd.SubclassDlgItem(5, CWnd::FromHandle(host)));
    EXPECT_EQ(CWnd::FromHandle(hEdit), &wnd);
    EXPECT_FALSE(wnd.CreateIn(host));
    EXPECT_FALSE(CWnd().SubclassWindow(hEdit));
    wnd.DestroyWindow();
    EXPECT_EQ(CWnd::FromHandlePermanent(hEdit), nullptr);

    ASSERT_TRUE(wnd.CreateIn(host));
    EXPECT_TRUE(::GetClassLong(wnd, GCL_STYLE) & CS_DBLCLKS);
    ::DestroyWindow(wnd);
    EXPECT_THAT(trace, ElementsAre("wnd attached", "wnd ended", "wnd attached", "wnd created", "wnd ended"));
}

TEST_F(WindowLife, AFailedCreationEndsTheObjectOnceWhereverItFails)
{
    const std::function<BOOL(Mortal&)> cases[] = {
        [&](Mortal& w) { return w.bAllowCreation = false, w.CreateIn(host); },
        [&](Mortal& w) { return w.CreateIn(host, 1, CRect(0, 0, 9, 9), L"No such class"); },
        [&](Mortal& w) { return w.On(WM_NCCREATE, [] { return FALSE; }), w.CreateIn(host); },
        [&](Mortal& w) { return w.On(WM_CREATE, [] { return -1; }), w.CreateIn(host); },
        [&](Mortal& w) {
            const ExpectedReports reports(Report::Exception);
            w.On(WM_CREATE, []() -> LRESULT { AfxThrowResourceException(); });
            return w.CreateIn(host);
        },
        [&](Mortal& w) {
            const ExpectedReports reports(Report::Exception);
            w.bThrowOnAttaching = true;
            return w.CreateIn(host);
        },
        [&](Mortal& w) {
            const ExpectedReports reports(Report::Exception);
            w.bThrowOnPreparing = true;
            return w.CreateIn(host);
        },
    };
    for (const auto& create : cases)
    {
        SCOPED_TRACE(&create - cases);
        trace.clear();
        Mortal doomed(trace, "doomed");
        EXPECT_FALSE(create(doomed));
        EXPECT_EQ(std::ranges::count(trace, "doomed ended"), 1);
        EXPECT_EQ(::GetWindow(host, GW_CHILD), nullptr);
        // The object must not be left waiting for somebody else's window.
        const HWND hNext = AddEdit();
        EXPECT_EQ(doomed.m_hWnd, nullptr);
        ::DestroyWindow(hNext);
    }
}

TEST_F(WindowLife, AnObjectEndsEvenIfItsLastHandlerSkipsTheBase)
{
    wnd.CreateIn(host);
    wnd.On(WM_NCDESTROY, [] { return 0; });
    ::DestroyWindow(wnd);
    EXPECT_EQ(trace.back(), "wnd ended");
}

TEST_F(WindowLife, ADestructorTakesOnlyAnAttachedWindowWithIt)
{
    const HWND hEdit = AddEdit();
    std::make_unique<CWnd>()->m_hWnd = hEdit;
    EXPECT_TRUE(::IsWindow(hEdit));
    std::make_unique<CWnd>()->SubclassWindow(hEdit);
    EXPECT_FALSE(::IsWindow(hEdit));
}

TEST_F(WindowLife, UnsubclassingCutsOffNeitherTheControlNorALaterSubclass)
{
    const HWND hEdit = AddEdit();
    wnd.SubclassWindow(hEdit);
    wnd.On(WM_GETTEXTLENGTH, [] { return 99; });
    constexpr SUBCLASSPROC addOne = [](HWND hWnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) CALLBACK {
        return ::DefSubclassProc(hWnd, message, w, l) + (message == WM_GETTEXTLENGTH ? 1 : 0);
    };
    ::SetWindowSubclass(hEdit, addOne, 0, 0);
    const auto length = [&] { return ::SendMessage(hEdit, WM_GETTEXTLENGTH, 0, 0); };

    EXPECT_EQ(length(), 100);
    wnd.UnsubclassWindow();
    EXPECT_EQ(length(), 5);
    wnd.SubclassWindow(hEdit);
    EXPECT_EQ(length(), 100);
    EXPECT_EQ(wnd.SendMessage(EM_GETLINECOUNT), 1);
}

TEST_F(WindowLife, TheDefaultReplaysTheMessageInHandAfterOthersAndTwice)
{
    wnd.SubclassWindow(AddEdit());
    wnd.On(WM_CHAR, [&] {
        wnd.SendMessage(EM_SETSEL, 0, -1);
        wnd.Default();
        wnd.PostMessage(WM_APP);
        EXPECT_EQ(wnd.RunModalLoop(), 3);
        return wnd.Default();
    });
    wnd.On(WM_APP, [&] { return wnd.EndModalLoop(3), 0; });

    user.Start([&] { wnd.SendMessage(WM_CHAR, 'x'); }).Value();
    EXPECT_EQ(wnd.GetWindowText(), L"xx");
}

TEST_F(WindowLife, AnExceptionEndsItsOwnMessageOnly)
{
    const ExpectedReports reports(Report::Exception);
    wnd.SubclassWindow(AddEdit());
    wnd.On(WM_PAINT, []() -> LRESULT { throw std::runtime_error("cannot paint"); });
    wnd.On(WM_GETTEXTLENGTH, [&] {
        wnd.RedrawWindow();
        return wnd.Default();
    });

    EXPECT_EQ(wnd.SendMessage(WM_GETTEXTLENGTH), 4);
    user.Settle();
    EXPECT_EQ(reports.Count(), 1);
}

TEST_F(WindowLife, AMessageWhoseHandlerThrowsGetsAnAnswerThatKeepsTheWindowWorking)
{
    const ExpectedReports reports(Report::Exception);
    ASSERT_TRUE(wnd.CreateIn(host));
    const CPoint ptInside = At(wnd, 10, 10);
    const struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
    } cases[] = {
        {WM_NCACTIVATE, FALSE, 0, TRUE},
        {WM_QUERYENDSESSION, 0, 0, TRUE},
        {WM_NCHITTEST, 0, MAKELPARAM(ptInside.x, ptInside.y), HTCLIENT},
        {WM_CREATE, 0, 0, -1},
        {WM_GETTEXTLENGTH, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        wnd.On(c.message, []() -> LRESULT { throw std::runtime_error("a handler's fault"); });
        EXPECT_EQ(wnd.SendMessage(c.message, c.wParam, c.lParam), c.answer);
    }
    EXPECT_EQ(reports.Count(), static_cast<int>(std::size(cases)));
}

TEST_F(WindowLife, AWatchKnowsItsWindowFromTheObjectsNextOne)
{
    EXPECT_FALSE(WindowWatch(wnd).IsAlive());
    wnd.CreateIn(host);
    const WindowWatch first(wnd);
    EXPECT_TRUE(first.IsAlive());
    wnd.DestroyWindow();
    wnd.CreateIn(host);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(WindowWatch(wnd).IsAlive());
}

TEST_F(WindowLife, WithoutAWindowNothingIsInvalidated)
{
    user.Settle();
    wnd.Invalidate();
    wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    EXPECT_FALSE(::GetUpdateRect(host, nullptr, FALSE));
}

/// Deletes itself in handlers that then pass the matter on. Its memory is sealed, so any later use of it crashes.
class Suicidal : public CWnd
{
public:
    static void* operator new(size_t nSize) { return ::VirtualAlloc(nullptr, nSize, MEM_COMMIT, PAGE_READWRITE); }
    static void operator delete(void* p) { ::VirtualFree(p, 0, MEM_DECOMMIT); }

    BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_KEYDOWN && Die(); }
    BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override
    {
        delete GetParent();
        return FALSE;
    }

protected:
    BOOL Die(UINT = 0)
    {
        delete this;
        return FALSE;
    }
    BOOL OnMouseWheel(UINT, short, CPoint) { return Die(); }
    void OnUpdate(CCmdUI*) { Die(); }
    void OnClose()
    {
        EndModalLoop(IDOK);
        Die();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Suicidal, CWnd)
    ON_COMMAND_EX(10, &Suicidal::Die)
    ON_UPDATE_COMMAND_UI(11, &Suicidal::OnUpdate)
    ON_WM_MOUSEWHEEL()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST_F(WindowLife, AnObjectMayBeDeletedInAnyCallThatItIsGiven)
{
    const std::function<void(CWnd&, HWND)> cases[] = {
        [](CWnd& parent, HWND) { parent.SendMessage(WM_COMMAND, 10); },
        [](CWnd& parent, HWND) { parent.SendMessage(WM_COMMAND, 11); },
        [](CWnd& parent, HWND) { parent.SendMessage(WM_MOUSEWHEEL); },
        [](CWnd&, HWND hChild) { SendCommand(hChild, 1); },
        [](CWnd&, HWND hChild) { Notify(hChild, 1); },
        [](CWnd& parent, HWND hChild) { parent.SendMessage(WM_VSCROLL, 0, reinterpret_cast<LPARAM>(hChild)); },
        [](CWnd& parent, HWND hChild) { parent.SendMessage(WM_CTLCOLORBTN, 0, reinterpret_cast<LPARAM>(hChild)); },
        [](CWnd& parent, HWND) {
            MSG key{parent, WM_KEYDOWN};
            CWnd::WalkPreTranslateTree(nullptr, &key);
        },
        [](CWnd& parent, HWND) {
            parent.PostMessage(WM_CLOSE);
            EXPECT_EQ(parent.RunModalLoop(), IDOK);
        },
    };
    for (const auto& kill : cases)
    {
        auto* pParent = new Suicidal;
        const std::unique_ptr<CWnd> pChild(new Suicidal);
        pParent->Create(nullptr, L"", 0, CRect(0, 0, 9, 9), CWnd::FromHandle(host), 1);
        pChild->Create(nullptr, L"", 0, CRect(0, 0, 9, 9), pParent, 2);
        const WindowWatch watch(*pParent);
        user.Start([&] { kill(*pParent, *pChild); }).Value();
        EXPECT_FALSE(watch.IsAlive()) << &kill - cases;
    }
}

class Listener : public TracedWindow
{
public:
    using TracedWindow::TracedWindow;
    bool bConsumes = false;
    bool bCallsBase = false;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message != WM_KEYDOWN)
            return FALSE;
        Note("key");
        return bConsumes;
    }

protected:
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        return bCallsBase ? CWnd::OnMouseWheel(nFlags, zDelta, pt) : bConsumes;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Listener, TracedWindow)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

TEST_F(WindowLife, AKeyIsOfferedUpThroughParentsAndOwnersUntilOneTakesIt)
{
    Listener owner(trace, "owner"), popup(trace, "popup"), field(trace, "field");
    owner.SubclassWindow(host);
    popup.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(200, 200, 400, 400), &owner, 0);
    field.CreateIn(popup, 1, CRect(0, 0, 90, 20), WC_EDIT);

    user.Click(field).Key('A');
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("field key", "popup key", "owner key"));
    popup.bConsumes = true;
    user.Key('B');
    EXPECT_THAT(trace, ElementsAre("field key", "popup key"));
    EXPECT_EQ(field.GetWindowText(), L"a");
    owner.UnsubclassWindow();
}

TEST_F(WindowLife, AWheelTurnThatIsPassedOnReachesTheParentOnce)
{
    Listener child(trace, "child");
    child.CreateIn(host);
    for (const auto& [bConsumes, bCallsBase, nExpected] :
         {std::tuple(true, false, 0), {false, false, 1}, {false, true, 1}})
    {
        const MessageLog log(host);
        child.bConsumes = bConsumes;
        child.bCallsBase = bCallsBase;
        child.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
        EXPECT_EQ(log.Count(WM_MOUSEWHEEL), nExpected);
    }
}

class BarLayout : public UiTest
{
protected:
    static constexpr int kBarHeight = 30;

    BarLayout()
    {
        frame.CreateIn(host, 1, CRect(0, 0, 300, 200));
        pane.CreateIn(frame, AFX_IDW_PANE_FIRST, CRect(0, 0, 1, 1));
        bar.CreateIn(frame, AFX_IDW_TOOLBAR, CRect(0, 0, 1, 1));
        bar.On(WM_SIZEPARENT, [this] {
            auto& layout = *reinterpret_cast<AFX_SIZEPARENTPARAMS*>(CWnd::GetCurrentMessage()->lParam);
            AfxRepositionWindow(&layout, bar, CRect(0, layout.rect.top, layout.rect.right, kBarHeight));
            layout.rect.top += kBarHeight;
            layout.sizeTotal = {120, kBarHeight};
            return 0;
        });
    }

    CRect PlaceOf(const CWnd& child) const
    {
        CRect rect = child.GetWindowRect();
        frame.ScreenToClient(&rect);
        return rect;
    }

    Trace trace;
    HostWindow host;
    TracedWindow frame{trace, "frame"}, pane{trace, "pane"}, bar{trace, "bar"};
};

TEST_F(BarLayout, BarsTakeTheirShareAndThePaneGetsTheRestLessItsMargins)
{
    CRect margins(1, 2, 3, 4);
    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposExtra, &margins);
    EXPECT_EQ(PlaceOf(bar), CRect(0, 0, 300, 30));
    EXPECT_EQ(PlaceOf(pane), CRect(1, 32, 297, 196));

    frame.RepositionBars(0, AFX_IDW_TOOLBAR - 1, AFX_IDW_PANE_FIRST);
    EXPECT_EQ(PlaceOf(pane), CRect(0, 0, 300, 200));
}

TEST_F(BarLayout, CentringKeepsAChildsCornerInsideItsParent)
{
    pane.MoveWindow(0, 0, 100, 260);
    pane.CenterWindow();
    EXPECT_EQ(PlaceOf(pane), CRect(100, 0, 200, 260));
}

TEST_F(BarLayout, ScrollOperationsReachTheControlThatStandsInForABar)
{
    struct Scrolled : CWnd
    {
        CScrollBar* GetScrollBarCtrl(int nBar) const override { return nBar == SB_VERT ? &control : nullptr; }
        mutable CScrollBar control;
    } view;
    ASSERT_TRUE(view.Create(nullptr, L"", WS_HSCROLL, CRect(0, 0, 99, 99), &frame, 1));
    ASSERT_TRUE(view.control.Create(SBS_VERT, CRect(100, 0, 116, 99), &frame, 2));

    SCROLLINFO info{.fMask = SIF_ALL, .nMax = 49, .nPage = 10, .nPos = 30};
    view.SetScrollInfo(SB_VERT, &info);
    view.SetScrollPos(SB_HORZ, 7);
    EXPECT_EQ(view.control.GetScrollPos(), 30);
    EXPECT_EQ(view.GetScrollLimit(SB_VERT), 40);
    EXPECT_EQ(::GetScrollPos(view, SB_HORZ), 7);
    EXPECT_FALSE(view.GetStyle() & WS_VSCROLL);
}

TEST_F(BarLayout, ChangesOfTheSystemReachANestedChildOnce)
{
    const MessageLog log(pane);
    CWnd topLevel;
    ASSERT_TRUE(topLevel.SubclassWindow(host));
    for (const UINT message : {WM_SYSCOLORCHANGE, WM_SETTINGCHANGE})
    {
        topLevel.SendMessage(message);
        EXPECT_EQ(log.Count(message), 1);
    }
    topLevel.UnsubclassWindow();
}

TEST_F(BarLayout, AQueryMovesNothing)
{
    CRect answer;
    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &answer, CRect(0, 0, 500, 400));
    EXPECT_EQ(answer, CRect(0, 30, 500, 400));
    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &answer, nullptr, FALSE);
    EXPECT_EQ(answer, CRect(0, 0, 120, 30));
    EXPECT_EQ(PlaceOf(bar), CRect(0, 0, 1, 1));
    EXPECT_EQ(PlaceOf(pane), CRect(0, 0, 1, 1));
}
} // namespace
