// The dialog bases: an embedded panel whose commands reach the view and the frame through a command group.

#include <app/Scene.h>
#include <app/StatusLine.h>
#include <scenes/foundation/FoundationIds.h>
#include <scenes/foundation/StampDialogs.h>

#include <OrvelUI/foundation/GAXCmdGrpMgr.h>
#include <OrvelUI/foundation/GAXDialog.h>
#include <OrvelUI/foundation/GAXDlgUtils.h>
#include <OrvelUI/foundation/GAXWindowPlacement.h>

#include <OrvelFramework/CommonControls.h>

namespace Showcase
{
namespace
{
constexpr LPCWSTR kGroup = L"Stamp";
// Saving and loading share this name; if it changes, the stored window place is no longer found.
constexpr LPCWSTR kPlacement = L"StampWindow";

/// The bar on the frame's left. It handles none of its own commands.
class StampPanel : public GAXDialog, private GAXDlgUtils
{
public:
    StampPanel() : GAXDialog(IDD_STAMP_PANEL) {}

    /// Shows the stamp, after giving it the caption that was used last.
    void Start(Stamp& stamp)
    {
        // Start needs the controls that DoDataExchange attaches, so the panel must have been
        // created before.
        FillHistory(&m_captions, KTAppRegistry::AppUser, kSection, kValueFormat, nullptr, false);
        // With no history yet, the list starts with the stamp's own caption, so selecting entry 0
        // leaves the caption as it was.
        if (m_captions.GetCount() == 0)
            FillCombo(&m_captions, stamp.strCaption + L"|Draft|Paid", false, L"|");
        m_captions.SetCurSel(0);
        stamp.strCaption = m_captions.GetWindowText();

        m_size.SetRange(Stamp::kSmallestPercent, Stamp::kLargestPercent);
        m_size.SetPos(stamp.nPercent);
    }

    void RememberCaption()
    {
        // The text is read first because ResetContent also empties the combo box's edit field. It
        // is put back once the list has been filled again from the saved history.
        const CString caption = m_captions.GetWindowText();
        SaveHistory(&m_captions, KTAppRegistry::AppUser, kSection, kValueFormat, &caption, kLongestHistory, false);
        m_captions.ResetContent();
        FillHistory(&m_captions, KTAppRegistry::AppUser, kSection, kValueFormat, nullptr, false);
        m_captions.SetWindowText(caption);
        HighlightControl(&m_captions);
    }

private:
    static constexpr LPCWSTR kSection = L"Stamp Captions";
    static constexpr LPCWSTR kValueFormat = L"Caption%d";
    static constexpr int kLongestHistory = 10;

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_STAMP_CAPTION, m_captions);
        DDX_Control(pDX, IDC_STAMP_SIZE, m_size);
    }

    // The panel is a dialog and not a control bar, so it refreshes the state of its buttons itself
    // when the frame goes idle.
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        DoUpdateCmdUI(FALSE);
        OnUpdateStatusBar();
        return 0;
    }

    // The frame offers each child the space still free, and the panel takes its own width from the
    // left of it. If 0 to 720 is free and the panel is 200 wide, it gets 0 to 200 and leaves 200
    // to 720 for the windows after it.
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect rc = pLayout->rect;
        rc.right = pLayout->rect.left += GetWindowRect().Width();
        AfxRepositionWindow(pLayout, m_hWnd, &rc);
        return 0;
    }

    CComboBox m_captions;
    CSliderCtrl m_size;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StampPanel, GAXDialog)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &StampPanel::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SIZEPARENT, &StampPanel::OnSizeParent)
END_MESSAGE_MAP()

class StampFrame : public CFrameWnd, public GAXCmdTarget
{
private:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        // The windows are created with an empty rectangle because the frame's layout places them
        // afterwards. AFX_IDW_PANE_FIRST marks the view as the one that gets the space left over.
        const CRect rcLater;
        if (!m_status.Create(STATUSCLASSNAMEW, L"", WS_VISIBLE, rcLater, this, AFX_IDW_STATUS_BAR) ||
            !m_panel.Create(this, WS_CHILD, WS_POPUP) ||
            !m_view.CreateEx(WS_EX_STATICEDGE, nullptr, L"Stamp", WS_CHILD | WS_VISIBLE, rcLater, this,
                             AFX_IDW_PANE_FIRST))
            return FALSE;

        // The stamp gets its caption here, before the view is first painted and before the panel
        // is joined to the group.
        m_panel.Start(m_stamp);
        m_groups.AddBroadcast(kGroup, &m_panel, TRUE);
        // The view and the frame both handle IDC_STAMP_APPLY: one draws the caption, the other
        // stores it. RememberCaption puts the text back, so the view reads the same caption
        // whichever of them runs first.
        m_groups.RegisterObserver(kGroup, &m_view, FALSE);
        m_groups.RegisterObserver(kGroup, this, FALSE);
        return TRUE;
    }

    void OnSetFocus(CWnd*) { m_panel.SetFocus(); }

    void OnDestroy()
    {
        // The placement is read from the window, so it is saved while the window still exists.
        GAXWindowPlacement::SaveWindowPlacement(this, kPlacement);
        CFrameWnd::OnDestroy();
    }

    void OnApply(CObject*) { m_panel.RememberCaption(); }
    void OnNotes(CObject*) { EditNotes(m_stamp, this); }
    void OnCoolControls(CObject*) { ShowCoolControls(this); }

    void OnOptions(CObject*)
    {
        EditOptions(m_stamp, this);
        // EditOptions changes the stamp without telling the view. The notes are not drawn, so
        // OnNotes needs no repaint.
        m_view.Invalidate();
    }

    // The view holds a reference to the stamp, so the stamp is declared first and destroyed last.
    // The groups likewise outlive the panel and the view registered with them.
    Stamp m_stamp;
    GAXCmdGrpMgr m_groups;
    StatusLine m_status;
    StampPanel m_panel;
    StampView m_view{m_stamp};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StampFrame, CFrameWnd)
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_GAX_COMMAND(IDC_STAMP_APPLY, &StampFrame::OnApply)
    ON_GAX_COMMAND(IDC_STAMP_NOTES, &StampFrame::OnNotes)
    ON_GAX_COMMAND(IDC_STAMP_OPTIONS, &StampFrame::OnOptions)
    ON_GAX_COMMAND(IDC_STAMP_COOL_CONTROLS, &StampFrame::OnCoolControls)
END_MESSAGE_MAP()

CFrameWnd* CreateStampFrame()
{
    // The frame has to exist before a stored placement can be applied to it; a null frame is
    // passed on to the caller.
    CFrameWnd* pFrame = CreateSceneFrame<StampFrame>(IDR_SHOWCASE, CSize(720, 480));
    if (pFrame)
        GAXWindowPlacement::LoadWindowPlacement(pFrame, kPlacement);
    return pFrame;
}

// A static object, so its constructor runs at program start; nothing else here refers to it by
// name.
const Scene scene(L"foundation", L"F&oundation", CreateStampFrame);
} // namespace
} // namespace Showcase
