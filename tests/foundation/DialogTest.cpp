#include "DialogIds.h"

#include <support/Support.h>

#include <OrvelUI/foundation/GAXCmdGrpMgr.h>
#include <OrvelUI/foundation/GAXDialog.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
class PanelObserver : public CCmdTarget, public GAXCmdTarget
{
public:
    CObject* pAppliedBy = nullptr;
    std::vector<UINT> scrolls;

private:
    void OnApply(CObject* pSender) { pAppliedBy = pSender; }
    void OnUpdateApply(CObject*, CCmdUI* pCmdUI) { pCmdUI->Enable(!pAppliedBy); }
    void OnScroll(CObject*, UINT nSBCode, UINT, CScrollBar*) { scrolls.push_back(nSBCode); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PanelObserver, CCmdTarget)
    ON_GAX_COMMAND(IDC_DLG_APPLY, &PanelObserver::OnApply)
    ON_GAX_UPDATE_COMMAND_UI(IDC_DLG_APPLY, &PanelObserver::OnUpdateApply)
    ON_GAX_SCROLL(IDC_DLG_SCROLL, &PanelObserver::OnScroll)
END_MESSAGE_MAP()

class HintFrame : public CFrameWnd
{
public:
    CString hint;

private:
    LRESULT OnHint(WPARAM, LPARAM lParam)
    {
        if (lParam)
            hint = reinterpret_cast<LPCWSTR>(lParam);
        return 0;
    }
    void PostNcDestroy() override {}

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HintFrame, CFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, &HintFrame::OnHint)
END_MESSAGE_MAP()

class DialogBase : public UiTest
{
protected:
    void Embed(GAXDialog& panel) { ASSERT_TRUE(panel.Create(CWnd::FromHandle(host), WS_CHILD, WS_POPUP)); }

    static CRect PlaceOf(const CWnd& panel, int nID) { return WindowRectIn(GetDlgItem(panel, nID), panel); }

    static void Double(CWnd& panel)
    {
        const CSize size = panel.GetClientRect().Size();
        panel.MoveWindow(0, 0, 2 * size.cx, 2 * size.cy);
    }

    static CRect Doubled(const CRect& rc) { return {2 * rc.left, 2 * rc.top, 2 * rc.right, 2 * rc.bottom}; }

    HostWindow host;
};

TEST_F(DialogBase, ControlsScaleByTheDialogsFlags)
{
    using enum GAXDialog::LayoutFlags;
    const std::pair<UINT, CRect (*)(const CRect&)> cases[] = {
        {StretchHorizontally | StretchVertically, Doubled},
        {MoveHorizontally | MoveVertically, [](const CRect& rc) { return rc + rc.CenterPoint(); }},
        {MoveHorizontally | StretchHorizontally,
         [](const CRect& rc) { return CRect(2 * rc.left, rc.top, 2 * rc.right, rc.bottom); }},
        {AllFixed | StretchHorizontally, [](const CRect& rc) { return rc; }},
    };
    for (const auto& [nFlags, expected] : cases)
    {
        GAXDialog panel(IDD_EMBEDDED_PANEL, nFlags);
        Embed(panel);
        const CRect before = PlaceOf(panel, IDC_DLG_RESET);
        Double(panel);
        EXPECT_EQ(PlaceOf(panel, IDC_DLG_RESET), expected(before)) << nFlags;
    }
}

TEST_F(DialogBase, OwnFlagsPairWithAsManyControlsAsThereAre)
{
    constexpr UINT kStretch = GAXDialog::StretchHorizontally | GAXDialog::StretchVertically;
    const UINT flags[] = {GAXDialog::Fixed, kStretch, GAXDialog::Fixed, GAXDialog::Fixed, GAXDialog::Fixed};
    for (const DWORD nCount : {2, 5})
    {
        GAXDialog panel(IDD_EMBEDDED_PANEL, GAXDialog::PerControl, flags, nCount);
        Embed(panel);
        const CRect apply = PlaceOf(panel, IDC_DLG_APPLY), reset = PlaceOf(panel, IDC_DLG_RESET);
        Double(panel);
        EXPECT_EQ(PlaceOf(panel, IDC_DLG_APPLY), apply);
        EXPECT_EQ(PlaceOf(panel, IDC_DLG_RESET), Doubled(reset));
    }

    const ExpectedReports reports(Report::Contract);
    GAXDialog withoutArray(IDD_EMBEDDED_PANEL, GAXDialog::PerControl, nullptr, 3);
    Embed(withoutArray);
    Double(withoutArray);
}

TEST_F(DialogBase, AControlMadeLaterHasItsOwnFlags)
{
    GAXDialog panel(IDD_EMBEDDED_PANEL);
    Embed(panel);
    CButton extra;
    extra.Create(L"Extra", WS_VISIBLE, CRect(10, 80, 50, 100), &panel, IDC_DLG_EXTRA);
    EXPECT_FALSE(panel.AddRTCtrl(&extra, GAXDialog::AllFixed));
    EXPECT_TRUE(panel.AddRTCtrl(&extra, GAXDialog::StretchHorizontally));
    Double(panel);
    EXPECT_EQ(PlaceOf(panel, IDC_DLG_EXTRA), CRect(20, 80, 100, 100));
}

TEST_F(DialogBase, ADialogThatStartsWithoutASizeLeavesItsControls)
{
    GAXDialog panel(IDD_EMPTY_PANEL, GAXDialog::StretchHorizontally | GAXDialog::MoveVertically);
    Embed(panel);
    const CRect before = PlaceOf(panel, IDC_DLG_APPLY);
    panel.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(PlaceOf(panel, IDC_DLG_APPLY), before);
}

TEST_F(DialogBase, AnObserverInItsGroupActsAndThePanelStays)
{
    GAXDialog panel(IDD_EMBEDDED_PANEL);
    Embed(panel);
    PanelObserver observer;
    GAXCmdGrpMgr groups;
    groups.AddBroadcast(L"panels", &panel, TRUE);
    groups.RegisterObserver(L"panels", &observer, FALSE);
    CScrollBar& bar = *ControlFromHandle<CScrollBar>(GetDlgItem(panel, IDC_DLG_SCROLL));
    bar.SetScrollRange(0, 10);

    user.Click(At(bar, bar.GetClientRect().right - 4, 4));
    EXPECT_THAT(observer.scrolls, testing::Contains(SB_LINERIGHT));

    user.Click(GetDlgItem(panel, IDC_DLG_APPLY));
    EXPECT_EQ(observer.pAppliedBy, &panel);
    panel.DoUpdateCmdUI(FALSE);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(panel, IDC_DLG_APPLY)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(panel, IDC_DLG_RESET)));

    SetFocus(GetDlgItem(panel, IDC_DLG_SCROLL));
    user.Key(VK_RETURN).Key(VK_ESCAPE);
    EXPECT_TRUE(panel.IsWindowVisible());

    panel.DoUpdateCmdUI(TRUE);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(panel, IDC_DLG_RESET)));
}

TEST_F(DialogBase, APopUpClosesButCannotBeEmbedded)
{
    GAXDialog popup(IDD_POPUP_PANEL);
    const auto answer = user.Start([&] { return popup.DoModal(); });
    user.Key(VK_ESCAPE);
    EXPECT_EQ(answer.Value(), IDCANCEL);

    const ExpectedReports reports(Report::Contract);
    EXPECT_FALSE(popup.Create(CWnd::FromHandle(host), WS_CHILD, 0));
    EXPECT_FALSE(popup.Create(CWnd::FromHandle(host), 0, WS_POPUP));
    EXPECT_FALSE(GAXDialog(IDC_DLG_EXTRA).Create(CWnd::FromHandle(host), 0, 0));
    EXPECT_EQ(reports.Count(), 3);
}

TEST_F(DialogBase, ATemplateCutShortIsRefused)
{
    const ExpectedReports reports(Report::Contract);
    GAXDialog panel(IDD_CUT_SHORT);
    EXPECT_FALSE(panel.Create(CWnd::FromHandle(host), WS_CHILD, 0));
    EXPECT_EQ(panel.m_hWnd, nullptr);
    EXPECT_EQ(reports.Count(), 1);
}

TEST_F(DialogBase, AControlsStringIsItsHintAndItsTooltip)
{
    GAXDialog panel(IDD_EMBEDDED_PANEL);
    Embed(panel);
    user.GlideTo(GetDlgItem(panel, IDC_DLG_APPLY));
    panel.OnUpdateStatusBar(); // There is no main window yet.
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASS); });
    EXPECT_EQ(TextOf(VisibleWindowOfClass(TOOLTIPS_CLASS)), L"Apply now");

    HintFrame frame;
    frame.Create(nullptr, L"Main");
    AfxGetApp()->m_pMainWnd = &frame;
    const std::pair<POINT, CString> hints[] = {
        {CentreOf(GetDlgItem(panel, IDC_DLG_APPLY)), L"Apply the changes"},
        {CentreOf(GetDlgItem(panel, IDC_DLG_RESET)), L"Go back to the defaults"},
        {At(host, 500, 400), L"Go back to the defaults"},
        {At(panel, 2, 2), KTResString(AFX_IDS_IDLEMESSAGE)},
    };
    for (const auto& [pt, hint] : hints)
    {
        user.MoveTo(pt);
        panel.OnUpdateStatusBar();
        EXPECT_STREQ(frame.hint, hint);
    }
    AfxGetApp()->m_pMainWnd = nullptr;
}

TEST_F(DialogBase, TheBorderIsSunken)
{
    const Picture picture = Picture::Drawn(
        10, 8, [](HDC hDC) { GAXDialog(IDD_EMBEDDED_PANEL).DrawBorder(CDC::FromHandle(hDC), CRect(0, 0, 10, 8)); });
    EXPECT_EQ(CRect(picture.BoundsOf(RGB(0, 0, 0))), CRect(1, 1, 8, 6));
    EXPECT_EQ(CRect(picture.BoundsOf(GetSysColor(COLOR_BTNSHADOW))), CRect(0, 0, 9, 7));
    EXPECT_EQ(picture.At(9, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(4, 4), GetSysColor(COLOR_BTNFACE));
}
} // namespace
