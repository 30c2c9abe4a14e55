#include "../core/ToolBarFixture.h"

#include <support/Leaks.h>
#include <support/Look.h>
#include <support/Scratch.h>

#include <atomic>
#include <thread>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <OrvelUI/toolbars/buttons/GAXFlyoutButton.h>
#include <OrvelUI/toolbars/buttons/GAXTwoPartButton.h>
#include <OrvelUI/toolbars/core/GAXToolBarFlyout.h>
#include <OrvelUI/toolbars/core/GAXToolBarInfo.h>

namespace
{
using Support::ExpectedReports;
using Support::MessageLog;
using Support::Picture;
using Support::Report;

constexpr UINT kFlyoutResource = 9100;
constexpr UINT kKinds = 1010;
constexpr UINT kFirst = 1011;
constexpr UINT kSecond = 1012;
constexpr UINT kThird = 1013;
constexpr UINT kSplit = 1020;
constexpr UINT kColourSplit = 1021;
constexpr UINT kTwoColumns = 1022;

const GAXBtnMapEntry kMap[] = {
    {&GAXFlyoutButton::classGAXFlyoutButton, kKinds, TBBS_IMAGE | TBBS_FLYOUTTIPS, {kFlyoutResource, 3, 0}},
    {&GAXTwoPartButton::classGAXTwoPartButton, kSplit, TBBS_IMAGE, {}},
    {&GAXTwoPartFlyoutButton::classGAXTwoPartFlyoutButton, 1001, TBBS_IMAGE, {kFlyoutResource, 3, 0}},
    {&GAXTwoPartColourButton::classGAXTwoPartColourButton, kColourSplit, TBBS_IMAGE, {}},
    {&GAXFlyoutButton::classGAXFlyoutButton, kTwoColumns, TBBS_IMAGE, {kFlyoutResource, 2, 0}},
    {nullptr, 0, 0, {}},
};

const Support::AfterEveryTest unskin([] {
    KTStyleClass::GetInstance().Reset();
    GAXThemeManager::Instance().DeleteCache();
});

/// A frame that also counts the code-1 notifications of split buttons.
class FlyoutTest : public ToolBarTest
{
protected:
    FlyoutTest() { manager.Create(pFrame, kMap, FALSE, FALSE); }

    GAXFlyoutButtonBase& FlyoutOf(GAXToolBar& bar, int nIndex)
    {
        auto* pBtn = dynamic_cast<GAXFlyoutButtonBase*>(bar.IndexToBtn(nIndex));
        EXPECT_TRUE(pBtn);
        return *pBtn;
    }

    /// Clicks the button and waits for its flyout.
    GAXToolBarFlyout& Open(GAXToolBar& bar, int nIndex)
    {
        GAXFlyoutButtonBase& button = FlyoutOf(bar, nIndex);
        user.Click(ButtonCentre(bar, nIndex));
        user.WaitUntil([&] { return button.GetFlyout()->IsWindowVisible() != FALSE; });
        return *button.GetFlyout();
    }
};

TEST_F(FlyoutTest, HoveringChangesTheFaceAndEscapePutsTheOldOneBack)
{
    GAXToolBar& bar = NewBar({kKinds, kCut});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    ASSERT_EQ(button.GetFlyout()->GetButtonCount(), 3);
    GAXToolBarFlyout& flyout = Open(bar, 0);
    EXPECT_TRUE(button.IsFlyoutOpen());
    EXPECT_EQ(GAXToolBarFlyout::GetWatchedFlyout(), flyout.m_hWnd);
    EXPECT_TRUE(pFrame->commands.empty());

    // It opens under the button.
    CRect rcButton;
    bar.GetItemRect(0, rcButton);
    bar.ClientToScreen(rcButton);
    CRect rcFlyout;
    flyout.GetParentFrame()->GetWindowRect(rcFlyout);
    EXPECT_EQ(rcFlyout.TopLeft(), CPoint(rcButton.left, rcButton.bottom));
    EXPECT_EQ(flyout.GetParentFrame()->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rcFlyout.left, rcFlyout.top)),
              HTNOWHERE);

    user.MoveTo(ButtonCentre(flyout, 2));
    EXPECT_EQ(button.GetFlyoutIndex(), 2);
    EXPECT_EQ(button.GetCurrentCommand(), kThird);
    user.Key(VK_ESCAPE);
    EXPECT_FALSE(flyout.GetSafeHwnd());
    EXPECT_FALSE(button.IsFlyoutOpen());
    EXPECT_FALSE(GAXToolBarFlyout::IsHookInstalled());
    EXPECT_EQ(button.GetFlyoutIndex(), 0);
    EXPECT_TRUE(pFrame->commands.empty());

    // Opened again, the same sub-button rises and shows on the face once more.
    GAXToolBarFlyout& again = Open(bar, 0);
    user.MoveTo(ButtonCentre(again, 2));
    EXPECT_EQ(button.GetFlyoutIndex(), 2);
    user.Key(VK_ESCAPE);
}

TEST_F(FlyoutTest, AFlyoutKeepsItsColumnsAndShowsEverySubButtonWhole)
{
    GAXToolBar& bar = NewBar({kTwoColumns});
    GAXToolBarFlyout& flyout = Open(bar, 0);
    const auto holds = [](const CRect& rcOuter, const CRect& rcInner) {
        CRect rcBoth;
        rcBoth.UnionRect(rcOuter, rcInner);
        return rcBoth == rcOuter;
    };
    const auto check = [&] {
        EXPECT_EQ(flyout.IndexToBtn(1)->GetPos().y, flyout.IndexToBtn(0)->GetPos().y);
        EXPECT_GT(flyout.IndexToBtn(2)->GetPos().y, flyout.IndexToBtn(0)->GetPos().y);
        const CRect rcClient = flyout.GetClientRect();
        for (int i = 0; i < flyout.GetButtonCount(); ++i)
        {
            CRect rc;
            flyout.GetItemRect(i, rc);
            EXPECT_TRUE(holds(rcClient, rc)) << i;
        }
        // The frame's client area holds the whole flyout.
        CRect rcFrameClient = flyout.GetParentFrame()->GetClientRect();
        flyout.GetParentFrame()->ClientToScreen(rcFrameClient);
        EXPECT_TRUE(holds(rcFrameClient, flyout.GetWindowRect()));
    };
    check();
    user.MoveTo(ButtonCentre(flyout, 2)).MoveTo(ButtonCentre(flyout, 0));
    check();
    user.Key(VK_ESCAPE);
}

TEST_F(FlyoutTest, OnABarAtAnotherResolutionTheSubButtonsAreAsLargeAsTheBarsOwn)
{
    GAXToolBar& bar = NewBar({kKinds, kCut});
    bar.SetDpi(144);
    pFrame->RecalcLayout();
    user.Settle();
    GAXToolBarFlyout& flyout = Open(bar, 0);
    CRect rcSub;
    flyout.GetItemRect(0, rcSub);
    CRect rcPlain;
    bar.GetItemRect(1, rcPlain);
    EXPECT_EQ(rcSub.Size(), rcPlain.Size());
    EXPECT_EQ(rcPlain.Size(), CSize(16 + 11, 16 + 15));
    user.Key(VK_ESCAPE);
}

TEST_F(FlyoutTest, AClickOnASubButtonSendsItsCommandAndKeepsItAsTheChoice)
{
    GAXToolBar& bar = NewBar({kKinds, kCut});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    GAXToolBarFlyout& flyout = Open(bar, 0);
    user.Click(ButtonCentre(flyout, 1));
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kSecond));
    EXPECT_EQ(button.GetFlyoutIndex(), 1);
    EXPECT_EQ(button.GetCurrentCommand(), kSecond);
    // The tooltip names the choice.
    EXPECT_EQ(bar.IndexToBtn(0)->OnToolHitTest(CPoint(), nullptr), static_cast<int>(kSecond));

    // The next press opens the flyout again rather than sending that command.
    Open(bar, 0);
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kSecond));
    user.Click(ButtonCentre(bar, 1));
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_EQ(button.GetFlyoutIndex(), 1);
}

TEST_F(FlyoutTest, InNotifyModeTheChoiceIsReportedInPlaceOfTheCommand)
{
    std::vector<std::pair<UINT, int>> notices;
    pFrame->onNotify = [&](WPARAM wParam, LPARAM lParam) {
        const auto& notify = *reinterpret_cast<const GAXFlyoutNotify*>(lParam);
        if (notify.hdr.code == 1)
            notices.emplace_back(static_cast<UINT>(wParam), notify.nIndex);
    };
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    button.SetIsNotifyNotCommand();
    GAXToolBarFlyout& flyout = Open(bar, 0);
    user.Click(ButtonCentre(flyout, 1));
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_TRUE(pFrame->commands.empty());
    EXPECT_THAT(notices, testing::ElementsAre(std::pair(kFlyoutResource, 1)));
}

TEST_F(FlyoutTest, AnOutsideClickClosesTheFlyoutWithoutAChoice)
{
    GAXToolBar& bar = NewBar({kKinds, kCut});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    GAXToolBarFlyout& flyout = Open(bar, 0);
    user.MoveTo(ButtonCentre(flyout, 2));
    user.Click(CPoint(400, 400));
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_EQ(button.GetFlyoutIndex(), 0);
    EXPECT_TRUE(pFrame->commands.empty());
}

TEST_F(FlyoutTest, AClickOnTheEdgeOfItsFrameClosesTheFlyout)
{
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    GAXToolBarFlyout& flyout = Open(bar, 0);
    const CRect rcFrame = flyout.GetParentFrame()->GetWindowRect();
    const CRect rcFlyout = flyout.GetWindowRect();
    ASSERT_LT(rcFrame.left, rcFlyout.left);
    user.MoveTo(ButtonCentre(flyout, 2));
    user.Click(CPoint(rcFrame.left, rcFlyout.CenterPoint().y));
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_FALSE(button.IsFlyoutOpen());
    EXPECT_EQ(button.GetFlyoutIndex(), 0);
    EXPECT_TRUE(pFrame->commands.empty());
}

TEST_F(FlyoutTest, DeactivatingTheApplicationClosesTheFlyoutAsACancel)
{
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    GAXToolBarFlyout& flyout = Open(bar, 0);
    user.MoveTo(ButtonCentre(flyout, 1));
    flyout.GetParentFrame()->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(flyout.IsWindowVisible());
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_FALSE(button.IsFlyoutOpen());
    EXPECT_FALSE(GAXToolBarFlyout::IsHookInstalled());
    EXPECT_EQ(button.GetFlyoutIndex(), 0);
}

TEST_F(FlyoutTest, SwitchingToAnotherProgramClosesTheFlyoutAsACancel)
{
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    GAXToolBarFlyout& flyout = Open(bar, 0);
    user.MoveTo(ButtonCentre(flyout, 1));
    ASSERT_EQ(button.GetFlyoutIndex(), 1);

    // Another program's window, on a thread of its own, comes to the front.
    std::atomic<bool> bDone = false;
    std::thread other([&] {
        const HWND hOther = ::CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300,
                                              300, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ::SetForegroundWindow(hOther);
        while (!bDone)
        {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&msg);
            ::Sleep(10);
        }
        ::DestroyWindow(hOther);
    });
    const auto stop = [&](std::thread* pThread) {
        bDone = true;
        pThread->join();
    };
    const std::unique_ptr<std::thread, decltype(stop)> stopping(&other, stop);
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_FALSE(button.IsFlyoutOpen());
    EXPECT_EQ(button.GetFlyoutIndex(), 0);
}

TEST_F(FlyoutTest, AHandlerThatDeletesTheFlyoutButtonEndsTheFlyoutWithIt)
{
    GAXToolBar& bar = NewBar({kKinds, kCut});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    button.SetIsNotifyNotCommand();
    // The host rebuilds the bar while the flyout tells it of the choice.
    int nNotices = 0;
    pFrame->onNotify = [&](WPARAM, LPARAM) {
        ++nNotices;
        bar.RemoveButton(0, FALSE);
    };
    GAXToolBarFlyout& flyout = Open(bar, 0);
    const HWND hFlyout = flyout.m_hWnd;
    user.Click(ButtonCentre(flyout, 1));
    user.WaitUntil([&] { return !::IsWindow(hFlyout); });
    EXPECT_EQ(nNotices, 1);
    EXPECT_EQ(bar.GetButtonCount(), 1);
    EXPECT_FALSE(GAXToolBarFlyout::IsHookInstalled());
    EXPECT_EQ(GAXToolBarFlyout::GetWatchedFlyout(), nullptr);
}

TEST_F(FlyoutTest, ALayoutSavedWhileAFlyoutIsOpenHoldsNoRecordOfIt)
{
    const std::wstring strFile = ScratchFile(L"Flyout.ini");
    AfxGetApp()->SetProfileStore(CProfileStore::InFile(strFile.c_str()));
    manager.SetName(L"Main");
    GAXToolBar& bar = NewBar({kKinds, kCut});
    Open(bar, 0);
    GAXControlBarMgrList managers;
    managers.AddMgr(&manager);
    ASSERT_TRUE(GAXControlBarMgr::SaveState(L"Editor", L"Main", pFrame, &managers, 1, false));
    user.Key(VK_ESCAPE);

    std::vector<UINT> stored;
    std::wstring strSections(0x8000, L'\0');
    ::GetPrivateProfileSectionNamesW(strSections.data(), DWORD(strSections.size()), strFile.c_str());
    for (const wchar_t* pszSection = strSections.c_str(); *pszSection; pszSection += wcslen(pszSection) + 1)
        if (const UINT nID = ::GetPrivateProfileIntW(pszSection, L"BarID", 0, strFile.c_str()))
            stored.push_back(nID);
    EXPECT_THAT(stored, testing::Contains(0xE900u));
    EXPECT_THAT(stored, testing::Not(testing::Contains(kFlyoutResource)));

    // Loaded again, it makes no empty floating frame where the flyout was.
    const auto ownedWindows = [&] {
        int nOwned = 0;
        for (HWND hWnd = ::GetTopWindow(nullptr); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
            nOwned += ::GetWindow(hWnd, GW_OWNER) == pFrame->m_hWnd;
        return nOwned;
    };
    const int nBefore = ownedWindows();
    ASSERT_TRUE(GAXControlBarMgr::LoadState(L"Editor", L"Main", pFrame, &managers, 1));
    user.Settle();
    EXPECT_EQ(ownedWindows(), nBefore);
}

TEST_F(FlyoutTest, ASecondFlyoutTakesOverTheWatchAndTheFirstClosingLeavesItsHook)
{
    static_assert(!std::is_copy_constructible_v<GAXFlyoutButton>, "two copies would own one flyout");
    GAXToolBar& bar = NewBar({kKinds, kOpen});
    GAXFlyoutButtonBase& first = FlyoutOf(bar, 0);
    GAXFlyoutButtonBase& second = FlyoutOf(bar, 1);
    Open(bar, 0);
    second.DoFlyout();
    ASSERT_TRUE(second.IsFlyoutOpen());
    EXPECT_EQ(GAXToolBarFlyout::GetWatchedFlyout(), second.GetFlyout()->m_hWnd);
    first.GetFlyout()->SendMessage(WM_FLYOUTSHOW, 0, 0);
    EXPECT_FALSE(first.IsFlyoutOpen());
    EXPECT_TRUE(GAXToolBarFlyout::IsHookInstalled());
    user.Key(VK_ESCAPE);
    EXPECT_FALSE(second.IsFlyoutOpen());
    EXPECT_FALSE(GAXToolBarFlyout::IsHookInstalled());
}

TEST_F(FlyoutTest, AFlyoutIsKeptOnTheMonitorWithAMarginAtTheLeftAndTop)
{
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    for (const CPoint ptFrame :
         {CPoint(rcWork.right - 30, 100), CPoint(rcWork.left - 300, rcWork.top - 200), CPoint(100, rcWork.bottom - 40)})
    {
        pFrame->SetWindowPos(nullptr, ptFrame.x, ptFrame.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        user.Settle();
        button.DoFlyout();
        ASSERT_TRUE(button.IsFlyoutOpen());
        // As it stays, once the frame has been laid out.
        user.Settle();
        CRect rc;
        button.GetFlyout()->GetParentFrame()->GetWindowRect(rc);
        EXPECT_LE(rc.right, rcWork.right);
        EXPECT_LE(rc.bottom, rcWork.bottom);
        EXPECT_GE(rc.left, rcWork.left + 8);
        EXPECT_GE(rc.top, rcWork.top + 8);
        if (ptFrame.x < 0)
        {
            EXPECT_EQ(rc.TopLeft(), CPoint(rcWork.left + 8, rcWork.top + 8));
        }
        user.Key(VK_ESCAPE);
        EXPECT_FALSE(button.IsFlyoutOpen());
    }
}

TEST_F(FlyoutTest, ReopeningTheFlyoutAddsNoGdiObject)
{
    GAXToolBar& bar = NewBar({kKinds});
    Open(bar, 0);
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        for (int i = 0; i < 3; ++i)
        {
            Open(bar, 0);
            user.Key(VK_ESCAPE);
        }
    }));
}

TEST_F(FlyoutTest, AFlyoutGivesNoLayoutRecordAndADisabledButtonOpensNothing)
{
    pFrame->disabled.insert(kKinds);
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    user.Click(ButtonCentre(bar, 0));
    EXPECT_FALSE(button.IsFlyoutOpen());
    EXPECT_FALSE(button.GetFlyout()->GetSafeHwnd());
    GAXToolBarInfo info;
    EXPECT_FALSE(button.GetFlyout()->GetBarInfo(&info));
}

TEST_F(FlyoutTest, BadIndicesAndAMissingFlyoutAreRefused)
{
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    button.SetFlyoutIndex(2, TRUE);
    EXPECT_EQ(button.GetCurrentCommand(), kThird);
    for (const int nBad : {-1, 3, 100})
    {
        button.SetFlyoutIndex(nBad, FALSE);
        EXPECT_EQ(button.GetFlyoutIndex(), 2);
    }

    // A flyout button on a window that is no toolbar has no flyout to ask.
    GAXFlyoutButton loose;
    const UINT_PTR words[12] = {kFlyoutResource, 3, 0};
    loose.Init(TBBS_IMAGE, pFrame, kKinds, words);
    EXPECT_EQ(loose.GetFlyout()->GetButtonCount(), 0);
    loose.SetFlyoutIndex(1, FALSE);
    EXPECT_EQ(loose.GetFlyoutIndex(), 0);
    EXPECT_EQ(loose.IndexFromCommand(kFirst), -1);
    EXPECT_EQ(loose.GetButtonFromCommand(kFirst), nullptr);
}

/// Opens a way to the protected face of a kind.
template <class Kind>
class FaceOf : public Kind
{
public:
    HBITMAP Face() const { return this->GetBitmap().first; }
};

TEST_F(FlyoutTest, OpeningTwiceOrOffAToolBarIsReportedAndChangesNothing)
{
    GAXToolBar& bar = NewBar({kKinds});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    Open(bar, 0);
    const HWND hFlyout = button.GetFlyout()->m_hWnd;
    {
        ExpectedReports reports(Report::Contract);
        button.DoFlyout();
        EXPECT_THAT(reports.Texts(), testing::Contains(testing::HasSubstr("GAXFlyoutButtonBase")));
    }
    EXPECT_EQ(button.GetFlyout()->m_hWnd, hFlyout);
    user.Key(VK_ESCAPE);

    const UINT_PTR words[12] = {kFlyoutResource, 3, 0};
    FaceOf<GAXFlyoutButton> loose;
    loose.Init(TBBS_IMAGE, pFrame, kKinds, words);
    ExpectedReports reports(Report::Contract);
    loose.DoFlyout();
    EXPECT_FALSE(loose.IsFlyoutOpen());
    EXPECT_FALSE(loose.Face());
    EXPECT_THAT(reports.Texts(), testing::Contains(testing::HasSubstr("GAXFlyoutButton")));
}

TEST_F(FlyoutTest, AFixedFaceShowsItsCommandAndNamesTheButtonInItsTooltip)
{
    GAXToolBar& bar = NewBar({kKinds});
    const UINT_PTR words[12] = {kFlyoutResource, 3, kFirst};
    FaceOf<GAXTwoPartButtonDynamicFace> fixed;
    fixed.Init(TBBS_IMAGE | TBBS_FLYOUTTIPS, &bar, kKinds, words);
    EXPECT_EQ(fixed.GetStyle() & TBBS_FLYOUTTIPS, 0u);
    fixed.SetFlyoutIndex(2, FALSE);
    EXPECT_EQ(fixed.OnToolHitTest(CPoint(), nullptr), static_cast<int>(kKinds));
    EXPECT_TRUE(fixed.Face());
}

// ---- Split buttons

TEST_F(FlyoutTest, TheArrowOfASplitButtonSendsCodeOneAtOnceAndTheMainPartTheCommand)
{
    std::vector<WPARAM> notices;
    GAXToolBar& bar = NewBar({kSplit, kCut});
    auto* pSplit = dynamic_cast<GAXTwoPartButton*>(bar.IndexToBtn(0));
    ASSERT_TRUE(pSplit);
    CRect rc;
    bar.GetItemRect(0, rc);
    EXPECT_EQ(rc.Width(), pSplit->GetStandardBtnWidth() + 11);
    bar.ClientToScreen(rc);
    const int xDrop = rc.left + pSplit->GetStandardBtnWidth();

    user.Click(CPoint(xDrop - 1, rc.CenterPoint().y));
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kSplit));

    // The drop-down part: code 1, no capture, nothing pressed.
    pFrame->commands.clear();
    user.Press(CPoint(xDrop, rc.CenterPoint().y));
    EXPECT_NE(::GetCapture(), bar.m_hWnd);
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    EXPECT_THAT(pFrame->dropDowns, testing::ElementsAre(kSplit));
    user.Release();
    EXPECT_TRUE(pFrame->commands.empty());

    // With the whole face as its drop-down part, the main part too sends code 1.
    bar.SetButtonStyle(0, bar.GetButtonStyle(0) | TBBS_WHOLEDROPDOWN);
    user.Click(CPoint(rc.left + 3, rc.CenterPoint().y));
    EXPECT_THAT(pFrame->dropDowns, testing::ElementsAre(kSplit, kSplit));
    EXPECT_TRUE(pFrame->commands.empty());
}

TEST_F(FlyoutTest, ACheckBoxSplitButtonTogglesOnlyInsideTheMainPartAndADisabledOneIgnoresBothParts)
{
    GAXToolBar& bar = NewBar({kSplit});
    auto& split = dynamic_cast<GAXTwoPartButton&>(*bar.IndexToBtn(0));
    split.ModifyStyle(0, TBBS_CHECKBOX | TBBS_INDETERMINATE);
    const CPoint pt = split.GetPos();
    const int nMain = split.GetStandardBtnWidth();
    EXPECT_EQ(split.BtnPressUp(pt + CSize(nMain, 2)), 0u);
    EXPECT_EQ(split.GetStyle() & (TBBS_CHECKED | TBBS_INDETERMINATE), TBBS_INDETERMINATE);
    EXPECT_EQ(split.BtnPressUp(pt + CSize(nMain - 1, 2)), kSplit);
    EXPECT_EQ(split.GetStyle() & (TBBS_CHECKED | TBBS_INDETERMINATE), TBBS_CHECKED);

    pFrame->disabled.insert(kSplit);
    user.Settle();
    CRect rc;
    bar.GetItemRect(0, rc);
    bar.ClientToScreen(rc);
    for (const int dx : {2, nMain + 2})
        user.Click(CPoint(rc.left + dx, rc.CenterPoint().y));
    EXPECT_TRUE(pFrame->commands.empty());
    EXPECT_TRUE(pFrame->dropDowns.empty());
}

TEST_F(FlyoutTest, ASplitButtonGivesItsCommandOnlyOnAReleaseInsideTheMainPart)
{
    GAXToolBar& bar = NewBar({kSplit, kCut});
    const CPoint ptMain = ButtonCentre(bar, 0) - CSize(6, 0);
    user.Press(ptMain).MoveTo(ptMain + CSize(0, 200)).Release();
    EXPECT_TRUE(pFrame->commands.empty());
    user.Press(ptMain).MoveTo(ptMain + CSize(0, 200)).MoveTo(ptMain).Release();
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kSplit));
}

TEST_F(FlyoutTest, ASplitFlyoutButtonOpensItsFlyoutFromTheArrow)
{
    GAXToolBar& bar = NewBar({kOpen, kCut});
    GAXFlyoutButtonBase& button = FlyoutOf(bar, 0);
    CRect rc;
    bar.GetItemRect(0, rc);
    bar.ClientToScreen(rc);
    user.Click(CPoint(rc.right - 3, rc.CenterPoint().y));
    user.WaitUntil([&] { return button.IsFlyoutOpen(); });
    GAXToolBarFlyout& flyout = *button.GetFlyout();
    user.Click(ButtonCentre(flyout, 2));
    user.WaitUntil([&] { return !flyout.GetSafeHwnd(); });
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kThird));
    EXPECT_EQ(button.GetFlyoutIndex(), 2);
    // The main part gives the button's own command.
    user.Click(CPoint(rc.left + 4, rc.CenterPoint().y));
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kThird, kOpen));
}

TEST_F(FlyoutTest, AColourSplitButtonShowsItsColourInABarUnderTheImage)
{
    GAXToolBar& bar = NewBar({kColourSplit, kCut});
    auto& button = dynamic_cast<GAXTwoPartColourButton&>(*bar.IndexToBtn(0));
    // Four pixels high across the bottom of the 16-pixel image, which is centred in the main part.
    const CPoint pt = button.GetPos();
    const int nLeft = pt.x + (button.GetStandardBtnWidth() - 16) / 2;
    const int nTop = pt.y + (button.GetStandardBtnHeight() - 16) / 2 + 1 + 16 - 3;
    const CRect rcBar(nLeft, nTop, nLeft + 16, nTop + 4);
    const CPoint ptInside(rcBar.left + 8, rcBar.top + 2);
    const CPoint ptEdge(rcBar.left, rcBar.top);
    const CPoint ptBeside(rcBar.left - 1, rcBar.top + 2);

    // No colour: white, framed in black.
    Picture picture = CaptureClient(bar);
    EXPECT_EQ(picture.At(ptInside), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(ptEdge), RGB(0, 0, 0));
    EXPECT_EQ(picture.At(rcBar.right - 1, rcBar.bottom - 1), RGB(0, 0, 0));

    const DWORD red = RGB(255, 0, 0);
    button.SetSelectedColour(&red);
    user.Settle();
    picture = CaptureClient(bar);
    EXPECT_EQ(picture.At(ptInside), red);
    EXPECT_EQ(picture.At(ptEdge), red);

    // The button-face colour would not show: only its frame is drawn.
    const DWORD face = ::GetSysColor(COLOR_BTNFACE);
    button.SetSelectedColour(&face);
    user.Settle();
    picture = CaptureClient(bar);
    EXPECT_EQ(picture.At(ptEdge), RGB(0, 0, 0));
    EXPECT_EQ(picture.At(ptInside), picture.At(ptBeside));

    // The same colour again repaints nothing.
    MessageLog log(bar);
    button.SetSelectedColour(&face);
    user.Settle();
    EXPECT_EQ(log.Count(WM_PAINT), 0);
    button.SetSelectedColour(nullptr);
    user.Settle();
    EXPECT_EQ(log.Count(WM_PAINT), 1);
}

TEST_F(FlyoutTest, AtOneAndAHalfTimesTheResolutionTheColourBarIsSixPixelsHighUnderTheImage)
{
    GAXToolBar& bar = NewBar({kColourSplit, kCut});
    bar.SetDpi(144);
    pFrame->RecalcLayout();
    auto& button = dynamic_cast<GAXTwoPartColourButton&>(*bar.IndexToBtn(0));
    const DWORD red = RGB(255, 0, 0);
    button.SetSelectedColour(&red);
    user.Settle();
    // Three of its rows over the foot of the centred image and three below, as two and two are at 96 DPI.
    const CPoint pt = button.GetPos();
    const int nLeft = pt.x + (button.GetStandardBtnWidth() - 16) / 2;
    const int nImageBottom = pt.y + (button.GetStandardBtnHeight() - 16) / 2 + 16;
    EXPECT_EQ(CRect(CaptureClient(bar).BoundsOf(red)), CRect(nLeft, nImageBottom - 3, nLeft + 16, nImageBottom + 3));
}

TEST_F(FlyoutTest, InTheClassicLookTheArrowOfAHoveredSplitButtonIsRaisedOnItsOwn)
{
    Support::SetVisualStyles(false);
    GAXThemeManager::Instance().DeleteCache();
    GAXToolBar& bar = NewBar({kSplit, kCut});
    auto& split = dynamic_cast<GAXTwoPartButton&>(*bar.IndexToBtn(0));
    user.MoveTo(ButtonCentre(bar, 0));
    ASSERT_TRUE(split.IsRaised());
    const Picture picture = CaptureClient(bar);
    CRect rc;
    split.GetItemRect(rc);
    const int xDrop = rc.left + split.GetStandardBtnWidth();
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // The main part and the drop-down part each have a raised edge.
    EXPECT_EQ(picture.At(rc.left, rc.top), highlight);
    EXPECT_EQ(picture.At(xDrop - 1, rc.bottom - 1), shadow);
    EXPECT_EQ(picture.At(xDrop, rc.top), highlight);
    EXPECT_EQ(picture.At(rc.right - 1, rc.bottom - 1), shadow);

    // A black arrow two pixels in from the right edge, centred in height: five, three and one pixel wide.
    const int x0 = rc.right - 2 - 5;
    const int y0 = rc.bottom - (rc.Height() / 2 - 2) - 3;
    for (const CPoint pt :
         {CPoint(x0, y0), CPoint(x0 + 4, y0), CPoint(x0 + 1, y0 + 1), CPoint(x0 + 3, y0 + 1), CPoint(x0 + 2, y0 + 2)})
        EXPECT_EQ(picture.At(pt), RGB(0, 0, 0)) << pt.x - rc.left << ", " << pt.y - rc.top;
    EXPECT_NE(picture.At(x0, y0 + 2), RGB(0, 0, 0));
}

TEST_F(FlyoutTest, AtOneAndAHalfTimesTheResolutionASplitButtonsDropPartAndArrowGrowAsMuch)
{
    Support::SetVisualStyles(false);
    GAXThemeManager::Instance().DeleteCache();
    GAXToolBar& bar = NewBar({kSplit, kCut});
    bar.SetDpi(144);
    pFrame->RecalcLayout();
    user.Settle();
    auto& split = dynamic_cast<GAXTwoPartButton&>(*bar.IndexToBtn(0));
    // A drop part of 11 pixels becomes 17, and an arrow of three rows, five wide at the top, becomes five rows.
    EXPECT_EQ(split.GetWidth(), split.GetStandardBtnWidth() + 17);
    CRect rc;
    split.GetItemRect(rc);
    const CRect rcDrop(rc.left + split.GetStandardBtnWidth(), rc.top, rc.right, rc.bottom);
    const Picture drop = CaptureClient(bar).Cropped(rcDrop);
    EXPECT_EQ(drop.Count(RGB(0, 0, 0)), 9 + 7 + 5 + 3 + 1);
    EXPECT_EQ(CRect(drop.BoundsOf(RGB(0, 0, 0))).Size(), CSize(9, 5));
}

TEST_F(FlyoutTest, UnderASkinASplitButtonShowsItsStateOverBothPartsAndItsDropDownPartOnTop)
{
    constexpr COLORREF kHover = RGB(0, 200, 0);
    constexpr COLORREF kChecked = RGB(200, 0, 0);
    constexpr COLORREF kDropDown = RGB(0, 0, 200);
    KTStyleClass& skin = KTStyleClass::GetInstance()["toolbar"]["button"];
    skin.SetBackgroundColour(RGB(230, 230, 230));
    skin["hover"].SetBackgroundColour(kHover);
    skin["checked"].SetBackgroundColour(kChecked);
    skin["dropdown"].SetBackgroundColour(kDropDown);
    GAXToolBar& bar = NewBar({kSplit, kCut});
    auto& split = dynamic_cast<GAXTwoPartButton&>(*bar.IndexToBtn(0));
    CRect rc;
    split.GetItemRect(rc);
    const CPoint ptMain(rc.left + 3, rc.top + 3);
    const CPoint ptDrop(rc.right - 2, rc.top + 3);

    Picture picture = CaptureClient(bar);
    EXPECT_NE(picture.At(ptMain), kHover);
    EXPECT_EQ(picture.At(ptDrop), kDropDown);

    user.MoveTo(ButtonCentre(bar, 0));
    ASSERT_TRUE(split.IsRaised());
    picture = CaptureClient(bar);
    EXPECT_EQ(picture.At(ptMain), kHover);
    EXPECT_EQ(picture.At(ptDrop), kDropDown);

    // Checked, it shows so; hovered as well, the skin draws nothing of its own.
    pFrame->checked.insert(kSplit);
    bar.OnUpdateCmdUI(pFrame, FALSE);
    user.MoveTo(CPoint(5, 1000));
    user.WaitUntil([&] { return !split.IsRaised(); });
    EXPECT_EQ(CaptureClient(bar).At(ptMain), kChecked);
    user.MoveTo(ButtonCentre(bar, 0));
    picture = CaptureClient(bar);
    EXPECT_NE(picture.At(ptMain), kChecked);
    EXPECT_NE(picture.At(ptMain), kHover);
    EXPECT_EQ(picture.At(ptDrop), kDropDown);
}

TEST(TwoPartColourButton, RepaintsOnlyWhenTheColourChangesAndCopiesOwnTheirColour)
{
    GAXTwoPartColourButton button;
    const DWORD red = RGB(255, 0, 0);
    button.SetSelectedColour(&red);
    ASSERT_TRUE(button.GetSelectedColour());
    EXPECT_EQ(*button.GetSelectedColour(), red);
    const GAXTwoPartColourButton copy(button);
    button.SetSelectedColour(nullptr);
    EXPECT_FALSE(button.GetSelectedColour());
    ASSERT_TRUE(copy.GetSelectedColour());
    EXPECT_EQ(*copy.GetSelectedColour(), red);
}
} // namespace
