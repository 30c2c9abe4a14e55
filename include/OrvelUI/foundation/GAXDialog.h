#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXBroadcast.h>

#include <OrvelCommon/KTDialog.h>

#include <optional>
#include <vector>

/// The base of panels that are embedded in bars or shown as pop-ups. It scales its controls with its size, offers its
/// commands to observers, and takes status hints and tooltips from its controls' strings ("hint\ntooltip"). Enter and
/// Escape close it only if its template is a pop-up.
class ORVELUI_API GAXDialog : public KTBaseDialog, public GAXBroadcast
{
    DECLARE_DYNAMIC(GAXDialog)

public:
    /// How controls follow the dialog's size. A control that moves keeps its size and stays centred in the cell that it
    /// would fill if it stretched.
    enum LayoutFlags : UINT
    {
        MoveHorizontally = 1,
        MoveVertically = 2,
        StretchHorizontally = 4,
        StretchVertically = 8,
        PerControl = 16, ///< For the dialog, and then alone: each control has flags of its own.
        Fixed = 16,      ///< For a control.
        AllFixed = 32,   ///< For the dialog.
    };

    /// A control's place at the dialog's first size. The records belong to the children by their stacking order, so do
    /// not reorder or remove children after OnInitDialog.
    struct tagDlgCtrl
    {
        CRect rect;
        DWORD flags = 0;
    };

    /// With PerControl, `pCtrlFlags` holds the flags of the first `nCtrls` controls of the template.
    explicit GAXDialog(UINT nIDTemplate, UINT nFlags = AllFixed, const UINT* pCtrlFlags = nullptr, DWORD nCtrls = 0,
                       BOOL bToolTips = TRUE);

    using KTBaseDialog::Create;
    /// Makes the modeless dialog, whose template must pass CheckDialogTemplate.
    BOOL Create(const CWnd* pParent, DWORD dwRequiredStyle, DWORD dwForbiddenStyle);
    BOOL CreateIndirect(const DLGTEMPLATE* pTemplate, const CWnd* pParent = nullptr, const void* pInitParam = nullptr,
                        HINSTANCE hModule = nullptr);
    /// Whether the template exists, has one of the required styles if any are given, and has none of the forbidden.
    BOOL CheckDialogTemplate(DWORD dwRequired, DWORD dwForbidden) const;

    /// Has a control that was made at run time laid out too. It must be the last child.
    BOOL AddRTCtrl(const CWnd* pCtrl, UINT nFlags);
    /// Any of the pointers may be null. The records stay the dialog's, and move when one is added.
    BOOL GetDlgInfo(UINT* pnIDTemplate, UINT* pnFlags, DWORD* pnCtrls, tagDlgCtrl** ppCtrls) const;
    BOOL ToolTipsEnabled() const { return m_bToolTips; }

    /// The width of a string resource in a control's font.
    int GetRequiredControlWidth(CWnd& ctrl, UINT nStringID) const;
    /// Fills the rectangle and gives it a sunken frame.
    void DrawBorder(CDC* pDC, CRect rc);

    /// Shows the hint of the control under the cursor in the main frame's status bar. Call it at idle time.
    virtual void OnUpdateStatusBar();
    /// Lets update handlers, the observers' first, enable, check and retitle the controls. Call it at idle time.
    virtual void DoUpdateCmdUI(BOOL bDisableIfNoHandler);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnInitDialog() override;

protected:
    /// Finds the child under the cursor, or the dialog itself over empty space. 0 when the cursor is elsewhere.
    virtual int GetUpdateStatusBarCtrl(CWnd*& pCtrl);
    /// The identifier of the string for a tooltip's request; 0 for none.
    virtual UINT GetToolTipCtrlID(NMHDR* pNMHDR);
    /// These may reword a text before it is shown.
    virtual void UpdateStatusHint(UINT nID, CString& text) const;
    virtual void UpdateToolTip(UINT nID, CString& text) const;

    void OnOK() override;
    void OnCancel() override;

    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL GetToolTipDispInfo(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

    /// The client area at the last WM_SIZE.
    CRect m_rcLastClient;

    DECLARE_MESSAGE_MAP()

private:
    void RecordControls(const std::vector<HWND>& children);
    void LayOutControls(CSize size);
    CString StatusHintOf(const CWnd* pCtrl) const;

    UINT m_nIDTemplate;
    UINT m_nLayoutFlags;
    BOOL m_bToolTips;
    std::optional<CSize> m_firstSize;
    std::vector<tagDlgCtrl> m_controls;
    CString m_strToolTip; ///< The tooltip control reads it after the request has returned.
};
