/*
 * Checks how a toolbar manager makes, places, saves, restores and deletes its bars, and whom it
 * tells about them. Most tests build their own manager with three default toolbars defined; the
 * definitions make no bars until SetDefaultDockState runs or a stored layout is loaded. The save
 * tests write through a profile store in a scratch file, replace the frame and the manager, and
 * load into the new pair. Other tests feed in broken records, bar classes that fail and missing
 * resources, and check what is left behind. Window places are read after user.Settle.
 */
#include "ToolBarFixture.h"

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/toolbars/core/GAXToolBarInfo.h>

namespace
{
constexpr UINT kStandard = 0xE900;
constexpr UINT kTools = 0xE901;
constexpr UINT kView = 0xE902;
// A 0 is a separator and counts as a button, so the 6 passed with this list covers five commands
// and one separator.
constexpr UINT kStandardButtons[] = {1001, 1002, 0, 1003, 1004, 1005};
constexpr UINT kToolsButtons[] = {1006, 1007, 1008};
constexpr UINT kViewButtons[] = {1009, 0, 1010};

/// A toolbar that counts its objects, so that a test sees which are deleted.
class CountedToolBar : public GAXToolBar
{
    // Makes the class creatable by name, which DynCreateBar needs when a record names
    // CountedToolBar.
    DECLARE_DYNCREATE(CountedToolBar)

public:
    CountedToolBar() { ++nAlive; }
    ~CountedToolBar() override { --nAlive; }

    static inline int nAlive = 0;
};
IMPLEMENT_DYNCREATE(CountedToolBar, GAXToolBar)

/// A manager whose kind of toolbar the test chooses, and which makes bars for records as a stored layout does.
struct OpenManager : GAXToolBarManager
{
    using GAXToolBarManager::DynCreateBar;
    using GAXToolBarManager::GAXToolBarManager;
    using GAXToolBarManager::m_pToolBarClass;
};

class ToolBarManagerTest : public ToolBarTest
{
protected:
    static constexpr int kVersion = 1;

    /// A manager for the frame, with the default toolbars of an editor.
    std::unique_ptr<GAXToolBarManager> NewManager(CFrameWnd* pFor)
    {
        auto pManager = std::make_unique<GAXToolBarManager>(pFor, nullptr);
        pManager->SetBitmapManager(&images);
        pManager->DefineDefaultToolBar(kStandard, L"&Standard", 6, kStandardButtons, CBRS_ALIGN_ANY,
                                       AFX_IDW_DOCKBAR_TOP, 0, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, L"");
        // Naming kStandard as the neighbour puts this bar beside that one, in the same row.
        pManager->DefineDefaultToolBar(kTools, L"&Tools", 3, kToolsButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP,
                                       kStandard, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, L"");
        // The first two FALSE values set this bar apart from the other two: it comes up hidden and
        // floating, although a dock bar is named for it.
        pManager->DefineDefaultToolBar(kView, L"&View", 3, kViewButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_LEFT, 0, FALSE,
                                       FALSE, FALSE, FALSE, TRUE, FALSE, L"");
        return pManager;
    }

    GAXToolBar& Bar(const GAXToolBarManager& owner, UINT nID) const
    {
        GAXToolBar* pBar = owner.ToolBarFromID(nID);
        EXPECT_NE(pBar, nullptr);
        return *pBar;
    }

    static std::vector<UINT> Commands(const GAXToolBar& bar)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            ids.push_back(bar.IndexToCommand(i));
        return ids;
    }

    // Stands in for closing and starting the program. A manager made before this call belongs to
    // the destroyed frame, so the tests make a new one for the new pFrame afterwards.
    void Restart()
    {
        pFrame->DestroyWindow();
        pFrame = ToolFrame::Open();
    }
};

TEST_F(ToolBarManagerTest, TheDefaultLayoutPutsEachBarInItsPlaceAndComesOnceWhenAskedTwice)
{
    const auto pManager = NewManager(pFrame);
    pManager->SetDefaultDockState();
    // The second call must not add another set: the count below stays at 3.
    pManager->SetDefaultDockState();
    user.Settle();
    EXPECT_EQ(pManager->GetBarCount(), 3);
    GAXToolBar& standard = Bar(*pManager, kStandard);
    GAXToolBar& tools = Bar(*pManager, kTools);
    EXPECT_THAT(Commands(standard), testing::ElementsAreArray(kStandardButtons));
    EXPECT_EQ(standard.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_TOP));
    // Beside the standard bar, in its row.
    EXPECT_EQ(tools.GetWindowRect().top, standard.GetWindowRect().top);
    EXPECT_GE(tools.GetWindowRect().left, standard.GetWindowRect().right);
    GAXToolBar& view = Bar(*pManager, kView);
    EXPECT_FALSE(view.IsWindowVisible());
    EXPECT_TRUE(view.IsFloating());
}

TEST_F(ToolBarManagerTest, BarsButtonsAndPlacesComeBackAtTheNextStart)
{
    AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"Toolbars.ini").c_str()));
    auto pManager = NewManager(pFrame);
    pManager->SetDefaultDockState();
    GAXToolBar& tools = Bar(*pManager, kTools);
    // Takes out 1007, so that the loaded bar can be told from the default one, which has three
    // buttons.
    tools.RemoveButton(1, FALSE);
    pFrame->FloatControlBar(&tools, CPoint(400, 300));
    GAXToolBar* pUser = pManager->CreateUserToolBar(L"Mine");
    ASSERT_NE(pUser, nullptr);
    const UINT mine[] = {1003, 0, 1001};
    pUser->SetButtons(mine, 3);
    pFrame->FloatControlBar(pUser, CPoint(600, 400));
    // The windows must have come to rest before their rectangles are noted, since the loaded
    // layout is compared with them pixel for pixel.
    user.Settle();
    const CRect rcTools = tools.GetParentFrame()->GetWindowRect();
    const CRect rcStandard = Bar(*pManager, kStandard).GetWindowRect();
    GAXControlBarMgrList managers;
    managers.AddMgr(pManager.get());
    ASSERT_TRUE(GAXControlBarMgr::SaveState(L"Editor", L"Main", pFrame, &managers, kVersion, false));

    Restart();
    // The assignment deletes the old manager, whose address is still in the first list; loading
    // therefore goes through a new list. SetDefaultDockState is not called here, so the places
    // checked below come from the store.
    pManager = NewManager(pFrame);
    GAXControlBarMgrList again;
    again.AddMgr(pManager.get());
    ASSERT_TRUE(GAXControlBarMgr::LoadState(L"Editor", L"Main", pFrame, &again, kVersion));
    user.Settle();
    // The three default bars and the user's own.
    EXPECT_EQ(pManager->GetBarCount(), 4);
    EXPECT_THAT(Commands(Bar(*pManager, kTools)), testing::ElementsAre(1006, 1008));
    EXPECT_EQ(Bar(*pManager, kTools).GetParentFrame()->GetWindowRect(), rcTools);
    EXPECT_EQ(Bar(*pManager, kStandard).GetWindowRect(), rcStandard);
    // 0xE820 is the identifier that the first user toolbar gets, and the loaded one must have it
    // again.
    GAXToolBar& mineAgain = Bar(*pManager, 0xE820);
    EXPECT_THAT(Commands(mineAgain), testing::ElementsAreArray(mine));
    CString strName;
    mineAgain.GetWindowName(strName);
    EXPECT_EQ(strName, L"Mine");
    EXPECT_FALSE(Bar(*pManager, kView).IsWindowVisible());
}

// The resolution set by a test outlives that test, so it is put back to 0 outside the test body,
// where an ASSERT that leaves early cannot skip it.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(ToolBarManagerTest, ALayoutSavedAtOneResolutionGivesTheGripperOfTheNext)
{
    AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"Toolbars.ini").c_str()));
    auto pManager = NewManager(pFrame);
    pManager->SetDefaultDockState();
    user.Settle();
    GAXControlBarMgrList managers;
    managers.AddMgr(pManager.get());
    ASSERT_TRUE(GAXControlBarMgr::SaveState(L"Editor", L"Main", pFrame, &managers, kVersion, false));

    // The same bar made afresh at 144 DPI, and then loaded from the layout of 96.
    GAXUtil::SetScreenDpi(144);
    Restart();
    pManager = NewManager(pFrame);
    pManager->SetDefaultDockState();
    user.Settle();
    const CSize fresh = Bar(*pManager, kStandard).CalcFixedLayout(FALSE, TRUE);
    Restart();
    pManager = NewManager(pFrame);
    GAXControlBarMgrList again;
    again.AddMgr(pManager.get());
    ASSERT_TRUE(GAXControlBarMgr::LoadState(L"Editor", L"Main", pFrame, &again, kVersion));
    user.Settle();
    // A gripper kept from the stored layout would be 10 pixels instead of 15, and the width would
    // fall short of the fresh bar's by 5.
    EXPECT_EQ(Bar(*pManager, kStandard).CalcFixedLayout(FALSE, TRUE), fresh);
}

TEST_F(ToolBarManagerTest, ABrokenRecordLoadsNoButtonsAndNamesNoOtherKindOfBar)
{
    AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"Broken.ini").c_str()));
    KTRegistry& registry = *KTAppRegistry::GetAppUser();
    GAXToolBarInfo info;
    info.m_buttonIDs = {1001, 1002};
    // A sound record with two buttons comes first; the loop then spoils only its count, so an
    // empty list can be put down to the count alone.
    ASSERT_TRUE(info.SaveState(L"Broken", 0));
    const CString strSection = CControlBarInfo::SectionOf(L"Broken", 0);
    for (const int nCount : {-1, 65536, 0x7FFFFFFF})
    {
        registry.Set(strSection, L"lNumButtons", nCount);
        GAXToolBarInfo loaded;
        // The load itself still succeeds. A count that is negative or too large costs the record
        // its buttons, and no attempt is made to read that many.
        ASSERT_TRUE(loaded.LoadState(L"Broken", 0, nullptr));
        EXPECT_TRUE(loaded.m_buttonIDs.empty()) << nCount;
    }

    OpenManager opened;
    // The names cover classes that exist but are no toolbars as well as a name that no class has.
    // In these cases the record must keep a null bar.
    for (const LPCWSTR pszClass : {L"GAXControlBar", L"CWnd", L"", L"NoSuchClass"})
    {
        GAXControlBarInfo record;
        record.m_strControlRTTI = pszClass;
        opened.DynCreateBar(&record);
        EXPECT_EQ(record.m_pBar, nullptr) << CStringA(pszClass).GetString();
    }
    // The counterpart: a proper toolbar name does give a bar, so the refusals above come from the
    // names. This bar has no window, and the test deletes it.
    GAXControlBarInfo record;
    record.m_strControlRTTI = L"GAXToolBar";
    opened.DynCreateBar(&record);
    EXPECT_NE(dynamic_cast<GAXToolBar*>(record.m_pBar), nullptr);
    delete record.m_pBar;
}

TEST_F(ToolBarManagerTest, UserToolBarsTakeTheLowestFreeIdentifierAndALongNameIsCut)
{
    const auto pManager = NewManager(pFrame);
    std::vector<GAXToolBar*> made;
    // Identifiers run upwards from 0xE820, so 223 bars use them up to 0xE8FE, and the next request
    // gets null.
    for (int i = 0; i < 223; ++i)
        made.push_back(pManager->CreateUserToolBar(nullptr));
    EXPECT_EQ(pManager->CreateUserToolBar(nullptr), nullptr);
    // made[4] holds 0xE820 + 4. Once its window is gone that is the only free identifier, and the
    // new bar must take it.
    made[4]->DestroyWindow();
    GAXToolBar* pAgain = pManager->CreateUserToolBar(CString(L'x', 200));
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->GetDlgCtrlID(), 0xE824);
    CString strName;
    pAgain->GetWindowName(strName);
    EXPECT_EQ(strName.GetLength(), 127);
}

TEST_F(ToolBarManagerTest, NoticesReachEveryLiveWindowOnceForEachTimeItWasAdded)
{
    MessageLog log(pFrame->m_hWnd);
    manager.AddNotify(pFrame);
    manager.AddNotify(pFrame);
    // Takes back one of the two registrations and leaves the other, hence exactly one
    // BARNOTIFY_CREATED below.
    manager.RemoveNotify(pFrame);
    // Neither a CWnd without a window nor a null pointer may disturb the sending of notices.
    CWnd gone;
    manager.AddNotify(&gone);
    manager.AddNotify(nullptr);
    NewBar({1001}, 0xE905).ShowWindow(SW_HIDE);
    const auto notices = log.Of(WM_BARNOTIFY);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().lParam, GAXToolBar::BARNOTIFY_HIDDEN);
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [](const auto& m) { return m.lParam == GAXToolBar::BARNOTIFY_CREATED; }),
              1);
}
TEST_F(ToolBarManagerTest, ABarThatCannotBeMadeLeavesNothingAndAMissingNeighbourDocksItAlone)
{
    const auto pManager = NewManager(pFrame);
    constexpr UINT kLone = 0xE903;
    // 0xE9FF is no bar of this manager. The bar must still reach the bottom dock bar that it
    // names.
    pManager->DefineDefaultToolBar(kLone, L"&Lone", 3, kToolsButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_BOTTOM, 0xE9FF,
                                   TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, L"");
    pManager->SetDefaultDockState();
    user.Settle();
    EXPECT_EQ(Bar(*pManager, kLone).GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_BOTTOM));

    // No such resource. A window that heard of the bar's making hears of its end.
    MessageLog log(pFrame->m_hWnd);
    pManager->AddNotify(pFrame);
    EXPECT_FALSE(pManager->AddToolBar(L"Missing", 0xE904, 0xFFFE, kStyle));
    EXPECT_EQ(pManager->ToolBarFromID(0xE904), nullptr);
    EXPECT_EQ(pFrame->GetControlBar(0xE904), nullptr);
    // The three default bars and the lone one; the failed bar is not counted.
    EXPECT_EQ(pManager->GetBarCount(), 4);
    std::vector<LPARAM> codes;
    // The frame hears of the manager's other bars as well, so the notices are picked out by the
    // identifier in wParam.
    for (const auto& notice : log.Of(WM_BARNOTIFY))
        if (notice.wParam == 0xE904)
            codes.push_back(notice.lParam);
    EXPECT_THAT(codes, testing::Contains(GAXToolBar::BARNOTIFY_CREATED));
    EXPECT_THAT(codes, testing::Contains(GAXToolBar::BARNOTIFY_DESTROYED).Times(1));
    EXPECT_EQ(codes.back(), GAXToolBar::BARNOTIFY_DESTROYED);
    pManager->RemoveNotify(pFrame);
}

TEST_F(ToolBarManagerTest, TheDefaultLayoutDeletesABarThatALayoutMadeWithoutAWindow)
{
    OpenManager opened(pFrame, nullptr);
    opened.SetBitmapManager(&images);
    opened.DefineDefaultToolBar(kStandard, L"&Standard", 6, kStandardButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP, 0,
                                TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, L"");
    GAXControlBarInfo record;
    record.m_strControlRTTI = L"CountedToolBar";
    // Makes the object alone: it is alive and known to the manager but has no window.
    opened.DynCreateBar(&record);
    ASSERT_EQ(CountedToolBar::nAlive, 1);
    opened.SetDefaultDockState();
    EXPECT_EQ(CountedToolBar::nAlive, 0);
    // Only the standard bar, made from its definition, is left.
    EXPECT_EQ(opened.GetBarCount(), 1);
}

TEST_F(ToolBarManagerTest, TheDefaultLayoutEndsAtTheFirstToolbarThatCannotBeMade)
{
    // Static, because a lambda that serves as a plain function pointer cannot capture. With the
    // counter at 1, the first call finds 1 > 0 and makes a bar; the second finds 0 > 0 false and
    // returns null.
    static int s_nMakeable = 0;
    static CRuntimeClass makesOne{"MakesOne", CRuntimeClass::kNoSchema,
                                  [] { return s_nMakeable-- > 0 ? static_cast<CObject*>(new GAXToolBar) : nullptr; },
                                  [] { return RUNTIME_CLASS(GAXToolBar); }};
    OpenManager opened(pFrame, nullptr);
    opened.SetBitmapManager(&images);
    // Defined as hidden and floating, so that a placing step, had it run, would show on this bar.
    opened.DefineDefaultToolBar(kStandard, L"&Standard", 6, kStandardButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP, 0,
                                FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, L"");
    opened.DefineDefaultToolBar(kTools, L"&Tools", 3, kToolsButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP, 0, TRUE, TRUE,
                                FALSE, FALSE, TRUE, FALSE, L"");
    // The class is swapped after the definitions and before the layout, which is when the bars are
    // made.
    opened.m_pToolBarClass = &makesOne;
    s_nMakeable = 1;
    opened.SetDefaultDockState();
    EXPECT_EQ(opened.ToolBarFromID(kTools), nullptr);
    // Nothing after the making runs: the first bar is neither hidden nor floated.
    GAXToolBar& standard = Bar(opened, kStandard);
    EXPECT_TRUE(standard.IsWindowVisible());
    EXPECT_FALSE(standard.IsFloating());
}

TEST_F(ToolBarManagerTest, LargeButtonsAreADerivedManagersToGiveAndTheReportNamesTheManager)
{
    const auto pManager = NewManager(pFrame);
    ExpectedReports reports(Report::Contract);
    pManager->EnableLargeBtns(TRUE);
    // The text must carry the class name, so that a reader of the report knows which manager lacks
    // large buttons.
    EXPECT_THAT(reports.Texts(), testing::Contains(testing::HasSubstr("GAXToolBarManager:")));
}

TEST_F(ToolBarManagerTest, AFloatingUserToolbarOfOneButtonOrNoneShowsItsWholeNameAndItsCloseButton)
{
    auto pManager = NewManager(pFrame);
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    // Declared before the DC and the selection: destruction runs backwards, so the font is
    // deselected before it is deleted.
    CFont captionFont;
    captionFont.CreateFontIndirect(&metrics.lfSmCaptionFont);
    CClientDC screen(nullptr);
    const ScopedSelect font(screen, captionFont);

    for (const int nButtons : {0, 1})
    {
        SCOPED_TRACE(nButtons);
        GAXToolBar* pUser = pManager->CreateUserToolBar(L"Sketching");
        ASSERT_NE(pUser, nullptr);
        pUser->SetButtons(kToolsButtons, nButtons);
        pFrame->FloatControlBar(pUser, CPoint(600, 400));
        user.Settle();
        CFrameWnd& frame = *pUser->GetParentFrame();
        const CRect rcClient = frame.GetClientRect();
        // The client area must be wider than the name in the small caption font plus one small
        // caption button; the width of one button or none would not reach that.
        EXPECT_GT(rcClient.Width(), screen.GetTextExtent(L"Sketching").cx + metrics.iSmCaptionWidth);

        // The room beside the bar lies in the bar's own background, which a bar with buttons paints.
        CRect rcBar = pUser->GetClientRect();
        // Brings the bar's rectangle into the frame's client coordinates, in which the picture is
        // taken.
        pUser->MapWindowPoints(&frame, rcBar);
        if (nButtons > 0)
        {
            const Picture client = CaptureClient(frame);
            // Right and bottom edges lie just outside a rectangle, hence the - 1. The last pixel
            // of the frame's client area must match the bar's own last pixel in the same line.
            EXPECT_EQ(client.At(rcClient.right - 1, rcBar.bottom - 1), client.At(rcBar.right - 1, rcBar.bottom - 1));
        }
        // Takes the floating frame away together with its bar, so that the next pass starts
        // without them.
        frame.DestroyWindow();
    }
}
TEST_F(ToolBarManagerTest, ToolbarsOfOneColourShareOneWindowClassHoweverManyAreMade)
{
    // The system keeps a class until the process ends, so a class of each toolbar's own would run out in the end.
    const auto classOf = [](const CWnd& wnd) {
        wchar_t szName[64] = {};
        ::GetClassNameW(wnd, szName, 64);
        return std::wstring(szName);
    };
    GAXToolBar& first = NewBar({kOpen});
    const std::wstring strClass = classOf(first);
    for (int n = 0; n < 3; ++n)
    {
        GAXToolBar& bar = NewBar({kOpen}, 0xE901);
        EXPECT_EQ(classOf(bar), strClass);
        // Frees identifier 0xE901 for the next pass, while the first bar stays alive throughout.
        bar.DestroyWindow();
    }
}
} // namespace
