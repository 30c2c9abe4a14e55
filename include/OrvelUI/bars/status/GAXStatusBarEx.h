#pragma once

#include <OrvelUI/bars/status/GAXStatusBar.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelKernel/BaseBitmap.h>

#include <memory>
#include <vector>

class GAXToolTip;

// The extended flags of a pane of GAXStatusBarEx.

constexpr UINT SBPF_ALIGNED = 0x0010;       ///< The text alignment is used.
constexpr UINT SBPF_COLLAPSE = 0x0020;      ///< The pane is 0 wide while its text is empty.
constexpr UINT SBPF_BUTTON = 0x0080;        ///< A button with the pane's icon.
constexpr UINT SBPF_ICONANDTEXT = 0x0100;   ///< With SBPF_BUTTON: the icon at the left and the text beside it.
constexpr UINT SBPF_CLICKABLE = 0x0200;     ///< Hot and pressed looks, and a command on release.
constexpr UINT SBPF_FORMATTED = 0x0800;     ///< The text has the mini-markup of GAXCustomStatusBar.
constexpr UINT SBPF_SEPARATORLEFT = 0x1000; ///< An etched line at the left edge.
constexpr UINT SBPF_SEPARATORRIGHT = 0x2000;
constexpr UINT SBPF_TOOLTIP = 0x4000;  ///< The tooltip text shows after hovering.
constexpr UINT SBPF_DROPDOWN = 0x8000; ///< An arrow area of the drop width at the right, which calls ContextMenu.

/// What GAXStatusBarEx keeps for a pane.
struct ORVELUI_API STATUSBARPANE
{
    UINT nID = 0;
    /// The width of the text area, without the drop area.
    int cxWidth = 0;
    UINT nStyle = 0;
    /// SBPF_ flags from SBPF_ALIGNED on.
    UINT nFlags = 0;
    CString strText;
    /// A child window that lives in the pane; null for none.
    HWND hWndControl = nullptr;
    /// The bar destroys the control when the pane goes.
    bool bDestroyControl = false;
    /// TA_RIGHT or TA_CENTER, with SBPF_ALIGNED.
    int nTextAlign = 0;
    /// -1 centres the control at its own size; otherwise it is as high as the pane and this much more.
    int nControlHeight = 0;
    Kernel::CPtr<Kernel::CBaseBitmap> pBitmap;
    CString strToolTip;
    /// What a collapsed pane comes back to.
    int nFullWidth = 0;
};

/// A status bar whose panes are added and removed at run time, can hold a control, act as buttons with an icon and an
/// optional drop-down arrow, show a tooltip, collapse while empty, and carry separators and marked-up text.
///
///     STATUSBARPANE pane;
///     bar.GetPaneInfoEx(nIndex, &pane);
///     pane.nFlags |= SBPF_BUTTON | SBPF_CLICKABLE | SBPF_TOOLTIP;
///     pane.pBitmap = pIcon;
///     bar.SetPaneInfoEx(nIndex, &pane);
///
/// A clickable pane sends its parent WM_COMMAND with its identifier when it is released. Without an active view of an
/// MDI frame, every pane is disabled at each idle time unless an update handler enables it. Stored layouts name it as
/// a GAXStatusBar.
class ORVELUI_API GAXStatusBarEx : public GAXStatusBar
{
public:
    static constexpr int kDefaultDropWidth = 12;

    GAXStatusBarEx();
    ~GAXStatusBarEx() override;

    // ---- Panes

    /// The controls of the old panes are hidden, or destroyed when they are marked so. Without an array the panes are
    /// empty, with identifier 0, as GAXStatusBar makes them.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    /// Appends a pane: false unless `nIndex` is the pane count and no pane has the identifier. Every pane's text, width
    /// and style start again from its identifier.
    bool AddPane(UINT nID, int nIndex);
    /// False when no pane has the identifier. The other panes start again as with AddPane.
    bool RemovePane(UINT nID);
    int GetPanesCount() const { return m_nCount; }
    /// The bar's record; null, with a contract report, for an index outside the panes.
    STATUSBARPANE* GetPanePtr(int nIndex);

    /// A copy of the record, whose width is without the drop area. False for an index outside the panes.
    bool GetPaneInfoEx(int nIndex, STATUSBARPANE* pPane) const;
    /// Replaces the whole record. False for an index outside the panes.
    bool SetPaneInfoEx(int nIndex, STATUSBARPANE* pPane);

    /// The width is the whole pane's, drop area included.
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void SetPaneStyle(int nIndex, UINT nStyle);
    /// The width of the text area, which is also what a collapsed pane comes back to.
    void SetPaneWidth(int nIndex, int cxWidth);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);

    /// `bWhole` counts the control's borders in; without it a separator's room is left out. Empty from the 33rd pane
    /// on, and outside the panes.
    void GetPaneRect(int nIndex, RECT* lpRect, bool bWhole) const;
    /// The pane whose whole rectangle holds a client point, or -1.
    int PaneIndexFromPoint(const CPoint& pt) const;
    void InvalidatePane(int nIndex, BOOL bErase);

    void SetDropWidth(int nWidth) { m_nDropWidth = nWidth; }
    int GetDropWidth() const { return m_nDropWidth; }

    // ---- Controls in panes

    /// The control is not owned unless `bAutoDestroy`. False when no pane has the identifier.
    bool AddPaneControl(HWND hWnd, UINT nID, bool bAutoDestroy);
    bool AddPaneControl(const CWnd* pWnd, UINT nID, bool bAutoDestroy);
    void EnableControl(int nIndex, bool bEnable);
    void ShowControl(int nIndex, bool bShow);
    /// Places every control on its pane. Runs after each change of size.
    virtual void RepositionControls();

    // ---- Drawing, for which see the drawing source

    void DrawPane(int nIndex, CDC* pDC) override;
    void DrawPaneBackground(int nIndex, CDC* pDC, CRect rect) override;
    void DrawSizingGripper(CDC& dc) override;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // ---- What the mouse does to a pane. `nPane` may be -1.

    /// The mouse has come over a pane that reacts to it.
    virtual void MouseMove(UINT nFlags, CPoint point, int nPane);
    /// A press on an enabled clickable pane; in its drop area, it opens the menu.
    virtual void LButtonDown(UINT nFlags, CPoint point, int nPane);
    /// Sends the command.
    virtual void LButtonUp(UINT nFlags, CPoint point, int nPane);
    virtual void MouseLeave(int nPane);
    /// A host shows its menu for the pane here and answers true. The point is on the screen when the menu was asked
    /// for by the right button or the keyboard, and else in the client area. The base answers false.
    virtual bool ContextMenu(int nPane, CPoint point, bool bFromContextMenu);

public:
    /// The mini-markup of GAXCustomStatusBar. It comes after the mouse's operations: hosts are built against this order
    /// of virtual operations.
    virtual void DrawPaneTextWithFormatting(CDC* pDC, const CString& text, const CRect& rect) const;

protected:
    static void CopyPane(STATUSBARPANE& target, const STATUSBARPANE& source) { target = source; }
    static void InitialisePane(STATUSBARPANE& pane);
    static void DestroyPane(STATUSBARPANE& pane) { pane.pBitmap = nullptr; }

    bool IsPaneEnabled(int nPane) const;
    bool IsPaneClickable(int nPane) const;
    bool HasLiveControl(int nPane) const;
    /// The right drop-width pixels of the pane, for a pane with SBPF_DROPDOWN.
    CRect GetDropRect(int nPane) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    int m_nHotPane = -1;
    BOOL m_bPressed = FALSE;
    std::vector<STATUSBARPANE> m_panes;
    std::unique_ptr<GAXToolTip> m_pToolTip;
    int m_nToolTipPane = -1;
    int m_nDropWidth = kDefaultDropWidth;

    DECLARE_MESSAGE_MAP()

private:
    /// Hides the pane's control, and destroys it when it is marked so.
    static void LetGoOfControl(const STATUSBARPANE& pane);
    /// Makes the status bar's panes again from the records' identifiers.
    void RebuildPanes();
    const STATUSBARPANE* RecordAt(int nIndex) const;
    STATUSBARPANE* RecordAt(int nIndex);
    void EnableControlOf(int nIndex, UINT nStyle);
};

/// The update-UI object of a GAXStatusBarEx's panes. A pane's control is enabled and checked with it.
class ORVELUI_API GAXStatusCmdUIEx : public CCmdUI
{
public:
    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetText(LPCTSTR lpszText) override;
};
