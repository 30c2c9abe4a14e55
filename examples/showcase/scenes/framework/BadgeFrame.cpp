// A small program on the framework alone: commands and their states, a dialog with data exchange, and tooltips.

#include <app/Scene.h>
#include <app/StatusLine.h>
#include <scenes/framework/BadgeView.h>
#include <scenes/framework/FrameworkIds.h>

namespace Showcase
{
namespace
{
// Edits its own copy of the badge, so cancelling leaves the caller's badge untouched. The caller
// fetches the result with GetBadge once DoModal has answered IDOK.
class DetailsDialog : public CDialog
{
public:
    DetailsDialog(const Badge& badge, CWnd* pParent) : CDialog(IDD_BADGE_DETAILS, pParent), m_badge(badge) {}

    const Badge& GetBadge() const { return m_badge; }

private:
    // Runs in both directions: it fills the controls when the dialog opens and reads them back on
    // OK. Each DDV check directly follows the DDX of its field, because a failed check returns the
    // focus to the control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override
    {
        constexpr int kLongestText = 30;
        DDX_Text(pDX, IDC_BADGE_NAME, m_badge.strName);
        DDV_MaxChars(pDX, m_badge.strName, kLongestText);
        DDX_Text(pDX, IDC_BADGE_ROLE, m_badge.strRole);
        DDV_MaxChars(pDX, m_badge.strRole, kLongestText);
        DDX_Text(pDX, IDC_BADGE_SIZE, m_badge.nNamePoints);
        DDV_MinMaxInt(pDX, m_badge.nNamePoints, Badge::kSmallestName, Badge::kLargestName);
        // Stores the position of the chosen button in its group, counted from zero, which the view
        // uses as an index into its band colours.
        DDX_Radio(pDX, IDC_BADGE_BLUE, m_badge.nColour);
        DDX_Check(pDX, IDC_BADGE_ROUNDED, m_badge.bRounded);
    }

    Badge m_badge;
};

/// Buttons along the top of the frame. Their commands, states and tooltip texts all come from the frame.
class ButtonStrip : public CDialog
{
private:
    // Routes commands and state queries to the frame, so the strip needs no command handlers of
    // its own.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        return GetParentFrame()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // A dialog keeps all keys for itself, and would leave none for the frame's accelerators.
        return (pMsg->message == WM_KEYDOWN && GetParentFrame()->PreTranslateMessage(pMsg)) ||
               CDialog::PreTranslateMessage(pMsg);
    }

    // The frame sends this message when the program is idle, so the buttons catch up with a
    // changed badge without an explicit call.
    LRESULT OnIdleUpdateCmdUI(WPARAM bDisableIfNoHandler, LPARAM)
    {
        UpdateDialogControls(GetParentFrame(), static_cast<BOOL>(bDisableIfNoHandler));
        return 0;
    }

    // Claims a band along the top while the frame lays out its children. A strip 40 pixels high,
    // with free space from 0, takes 0 to 40 and leaves the space from 40 on. The copy in rc must
    // be taken before top moves.
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect rc = pLayout->rect;
        rc.bottom = pLayout->rect.top += GetWindowRect().Height();
        AfxRepositionWindow(pLayout, m_hWnd, &rc);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonStrip, CDialog)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &ButtonStrip::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SIZEPARENT, &ButtonStrip::OnSizeParent)
END_MESSAGE_MAP()

class BadgeFrame : public CFrameWnd
{
private:
    static constexpr int kSizeStep = 4;

    // The empty rectangles are provisional, since the frame's layout places the children. The
    // first failure ends the chain and makes the frame's creation fail.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        const CRect rcLater(0, 0, 0, 0);
        m_buttons.EnableToolTips();
        return m_buttons.Create(IDD_BADGE_BUTTONS, this) &&
               m_status.Create(STATUSCLASSNAMEW, L"", WS_VISIBLE, rcLater, this, AFX_IDW_STATUS_BAR) &&
               m_view.Create(nullptr, L"Badge", WS_VISIBLE, rcLater, this, AFX_IDW_PANE_FIRST);
    }

    void Show(const Badge& badge)
    {
        m_badge = badge;
        m_view.Invalidate();
    }

    // Clamps the sum, so a step near the limit is cut short: 38 and a step of 4 give 40, not 42.
    void ResizeName(int nPoints)
    {
        m_badge.nNamePoints = std::clamp(m_badge.nNamePoints + nPoints, Badge::kSmallestName, Badge::kLargestName);
        m_view.Invalidate();
    }

    void OnDetails()
    {
        DetailsDialog dialog(m_badge, this);
        if (dialog.DoModal() == IDOK)
            Show(dialog.GetBadge());
    }

    void OnRounded()
    {
        m_badge.bRounded = !m_badge.bRounded;
        m_view.Invalidate();
    }

    void OnLarger() { ResizeName(kSizeStep); }
    void OnSmaller() { ResizeName(-kSizeStep); }
    void OnReset() { Show(Badge()); }

    void OnUpdateLarger(CCmdUI* pCmdUI) { pCmdUI->Enable(m_badge.nNamePoints < Badge::kLargestName); }
    void OnUpdateSmaller(CCmdUI* pCmdUI) { pCmdUI->Enable(m_badge.nNamePoints > Badge::kSmallestName); }
    void OnUpdateRounded(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_badge.bRounded); }
    // Compares all fields with a fresh badge, so the button is live only when a reset would change
    // something.
    void OnUpdateReset(CCmdUI* pCmdUI) { pCmdUI->Enable(m_badge != Badge()); }

    // Declared before m_view, which refers to it, so that it is destroyed after the view.
    Badge m_badge;
    ButtonStrip m_buttons;
    StatusLine m_status;
    BadgeView m_view{m_badge};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BadgeFrame, CFrameWnd)
    ON_COMMAND(ID_BADGE_DETAILS, &BadgeFrame::OnDetails)
    ON_COMMAND(ID_BADGE_LARGER, &BadgeFrame::OnLarger)
    ON_COMMAND(ID_BADGE_SMALLER, &BadgeFrame::OnSmaller)
    ON_COMMAND(ID_BADGE_ROUNDED, &BadgeFrame::OnRounded)
    ON_COMMAND(ID_BADGE_RESET, &BadgeFrame::OnReset)
    ON_UPDATE_COMMAND_UI(ID_BADGE_LARGER, &BadgeFrame::OnUpdateLarger)
    ON_UPDATE_COMMAND_UI(ID_BADGE_SMALLER, &BadgeFrame::OnUpdateSmaller)
    ON_UPDATE_COMMAND_UI(ID_BADGE_ROUNDED, &BadgeFrame::OnUpdateRounded)
    ON_UPDATE_COMMAND_UI(ID_BADGE_RESET, &BadgeFrame::OnUpdateReset)
END_MESSAGE_MAP()

const Scene scene(L"framework", L"&Framework", [] { return CreateSceneFrame<BadgeFrame>(IDR_BADGE, CSize(680, 500)); });
} // namespace
} // namespace Showcase
