/*
 * Builds a real frame window and a docking farm, and lets a test arrange panes and read the
 * outcome. The order matters: DockHost creates the frame, then the view, then the farm, and
 * DockTest adds the edge fields before it sizes and shows the host. A test makes panes with
 * NewPane, places them with AddShed and compares the text from Arrangement. Changes made directly
 * on the tree need a LayOut before positions on the screen are read.
 */
#pragma once

// A host for the dock's tests: a frame with a view, a farm with a field at each edge, and panes that note what they are
// told.

#include <support/Support.h>

#include <OrvelFramework/Menu.h>
#include <OrvelKernel/PropertyNode.h>
#include <OrvelUI/dock/Dock.h>

using namespace GAX::Dock;

class TestPane : public Pane
{
public:
    TestPane(int nId, LPCWSTR pszTitle, CSize minimum, CSize best, CSize dream)
        : Pane(nId, 0, minimum, best, dream), title(pszTitle)
    {
    }

    CString GetTitle() const override { return title; }
    // This and the three overrides below only record the call; they don't pass it on to Pane.
    void ActivatePane(Pane*) override { ++activations; }
    void OnShedActivate(bool bActive) override { shedIsActive = bActive; }
    void OnMinimize(bool bMinimised) override { minimised = bMinimised; }
    void OnIdle() override { ++idleCalls; }

    CString title;
    int activations = 0;
    int idleCalls = 0;
    bool shedIsActive = false;
    bool minimised = false;
};

class TestFarm : public Farm
{
public:
    explicit TestFarm(CFrameWnd& frame) : Farm(frame, false, false) {}

    bool IsUseMultiLineTab() override { return multiLineTabs; }
    CMenu* GetMenuFor(Shed*) override { return pMenu; }
    int TrackPopupMenuEx(CMenu* pMenuToTrack, UINT nFlags, int x, int y, CWnd* pWnd, TPMPARAMS* pParams) override
    {
        // The hook is cleared before it runs, so it runs once even if it opens another menu
        // itself.
        if (const auto pfn = std::exchange(pfnBeforeMenu, nullptr))
            pfn();
        return Farm::TrackPopupMenuEx(pMenuToTrack, nFlags, x, y, pWnd, pParams);
    }
    // With framesFail set, the farm still gets a frame object, but one whose window cannot be
    // created.
    Frame* FactoryCreateFrame() override { return framesFail ? new StillbornFrame(*this) : Farm::FactoryCreateFrame(); }

    bool multiLineTabs = false;
    bool framesFail = false;
    CMenu* pMenu = nullptr;
    void (*pfnBeforeMenu)() = nullptr; // once

private:
    struct StillbornFrame : Frame
    {
        using Frame::Frame;
        // FALSE from PreCreateWindow makes the creation of the window fail.
        BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
    };
};

class DockHost : public CFrameWnd
{
public:
    DockHost()
    {
        // The frame comes first, since the view is its child and the farm is built on it. The
        // identifier AFX_IDW_PANE_FIRST makes the view the window that gets the space the frame
        // has left.
        Create(nullptr, L"Dock host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(100, 100, 900, 700));
        view.Create(AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_APPWORKSPACE)), L"View",
                    WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST);
        pFarm = std::make_unique<TestFarm>(*this);
    }

    ~DockHost() override
    {
        // The farm goes while the frame window still exists.
        pFarm.reset();
        DestroyWindow();
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        // The frame can be laid out while it is being created, before there is a farm. The farm
        // goes ahead of the base class, which uses m_rectBorder when it places the view.
        if (pFarm)
            pFarm->DoRecalcLayout(m_rectBorder);
        CFrameWnd::RecalcLayout(bNotify);
    }

    void SetClientSize(CSize size)
    {
        // SetWindowPos takes the outer size, so the difference between window and client area is
        // added. If borders and caption take 16 by 39, a client area of 800 by 600 needs 816 by
        // 639.
        size += GetWindowRect().Size() - GetClientRect().Size();
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    }

    CWnd view;
    std::unique_ptr<TestFarm> pFarm;

private:
    // CFrameWnd would delete the object here, but a DockHost is a member of the fixture and not
    // made with new.
    void PostNcDestroy() override {}
};

/// The client area is 800 by 600 and the fields are 200 thick, unscaled. The tree is checked after each test.
class DockTest : public UiTest
{
protected:
    using Layout = std::unique_ptr<Kernel::CPropertyNode>;

    DockTest()
    {
        // Scaling is switched off before the fields are made, so that the sizes in the tests hold
        // at other screen resolutions too.
        farm.SetIsScaleToScreenDPI(false);
        farm.InitFields();
        for (const FieldEdge edge : {EdgeLeft, EdgeTop, EdgeRight, EdgeBottom})
            farm.AddFields(edge);
        host.SetClientSize({800, 600});
        host.ShowWindow(SW_SHOW);
        host.SetForegroundWindow();
        LayOut();
    }

    void TearDown() override
    {
        UiTest::TearDown();
        // The member farm refers to what host.pFarm owns, so it must not be used once that pointer
        // has been reset.
        if (host.pFarm)
            farm.Validate();
    }

    /// A registered pane in no shed. The identifiers count from 1.
    TestPane& NewPane(LPCWSTR pszTitle, CSize minimum = {60, 40}, CSize best = {150, 150}, CSize dream = {300, 300})
    {
        // The pane is made with new and registered with the farm; the fixture does not delete it,
        // and the reference returned does not own it.
        auto* pPane = new TestPane(++m_nLastId, pszTitle, minimum, best, dream);
        pPane->Create(host);
        farm.RegisterPane(*pPane);
        return *pPane;
    }

    /// Appends a shed with those panes, the last in front, and lays out. The farm makes the shed unless one is given.
    Shed& AddShed(Paddock& paddock, std::initializer_list<Pane*> panes, Shed* pShed = nullptr)
    {
        // The shed joins the tree before it gets its panes. After AddShed(EdgeLeft, {&a, &b}) on
        // an empty field, Arrangement gives "left[(A B*)]".
        Shed& shed = pShed ? *pShed : *farm.FactoryCreateShed();
        paddock.AddChild(shed, nullptr, {}, false);
        for (Pane* pPane : panes)
            shed.AddPane(*pPane, nullptr, false, false);
        LayOut();
        return shed;
    }

    Shed& AddShed(FieldEdge edge, std::initializer_list<Pane*> panes, Shed* pShed = nullptr)
    {
        return AddShed(RootAt(edge), panes, pShed);
    }

    Paddock& AddPaddock(Paddock& parent)
    {
        // Does no layout, since the paddock is still empty; adding a shed to it does one.
        Paddock& paddock = *farm.FactoryCreatePaddock();
        parent.AddChild(paddock, nullptr, {}, false);
        return paddock;
    }

    Field& FieldAt(FieldEdge edge) { return *farm.GetField(edge); }
    Paddock& RootAt(FieldEdge edge) { return *FieldAt(edge).GetRootPaddock(); }

    void LayOut()
    {
        farm.UpdateLayout();
        host.RecalcLayout();
    }

    // Places on the screen.
    static POINT TabOf(Pane& pane) { return At(*pane.GetShed(), pane.GetShed()->GetTabRect(pane)); }
    static POINT GripperOf(Field& field) { return At(field, field.GetGripperRect()); }

    Layout SavedLayout()
    {
        auto pLayout = std::make_unique<Kernel::CPropertyNode>(L"dock");
        pLayout->SetResetsMissingValues(true);
        EXPECT_TRUE(farm.GetProperties(pLayout.get()));
        return pLayout;
    }

    /// The tree in one line, such as "left[(A B*) [(-C) (~D)]] floating[(D*)]". Paddocks are in square brackets and
    /// sheds in round ones, with "_" in front when collapsed. "*" marks a front pane, "-" a hidden one and "~" a ghost.
    /// Empty edge fields are left out.
    std::string Arrangement()
    {
        DockCollectAll all;
        farm.Traverse(all);
        std::string text;
        for (Paddock* pRoot : all.m_paddocks)
        {
            const Field& field = *pRoot->GetField();
            const bool bFramed = field.IsFloating() || field.IsFlying();
            // Nested paddocks are skipped because Describe reaches them from their root. A
            // floating or flying field is listed even when it has no children.
            if (pRoot->GetParentPaddock() || (!bFramed && pRoot->GetChildCount() == 0))
                continue;
            // Indexed by the distance from EdgeLeft, so the names have to stay in the order left,
            // top, right, bottom.
            const char* edges[] = {"left", "top", "right", "bottom"};
            const char* pszName = !bFramed           ? edges[field.GetEdge() - EdgeLeft]
                                  : field.IsFlying() ? "flyout"
                                                     : "floating";
            Append(text, pszName + Describe(*pRoot));
        }
        return text;
    }

    DockHost host;
    // Bound to the farm that host made in its constructor, so host has to be declared first.
    TestFarm& farm = *host.pFarm;

private:
    static void Append(std::string& text, const std::string& word) { text += (text.empty() ? "" : " ") + word; }

    static std::string Describe(Area& area)
    {
        std::string text;
        if (auto* pPaddock = dynamic_cast<Paddock*>(&area))
        {
            for (int i = 0; i < pPaddock->GetChildCount(); ++i)
                Append(text, Describe(*pPaddock->GetChild(i)->pArea));
            return "[" + text + "]";
        }

        // What is not a paddock is taken for a shed without a check.
        const auto& shed = static_cast<Shed&>(area);
        for (const Pane* pPane : shed.GetPanes())
        {
            // Being a ghost is tested first: a pane that is elsewhere gets "~" whether it is
            // visible or not.
            const char* pszMark = !shed.IsPaneHere(*pPane) ? "~" : pPane->IsVisible() ? "" : "-";
            Append(text, pszMark + ToUtf8(pPane->GetTitle().GetString()) + (pPane == shed.GetFrontPane() ? "*" : ""));
        }
        return (shed.IsExpanded() ? "(" : "_(") + text + ")";
    }

    int m_nLastId = 0;
};
