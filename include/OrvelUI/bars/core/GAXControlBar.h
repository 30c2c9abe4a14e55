#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/ControlBar.h>

#include <vector>

class CMiniDockFrameWnd;
class GAXControlBarInfo;
class GAXMiniDockFrameWnd;
class IClassProperty;

// The sizing style of a bar. Layouts store it.

/// The edges that the user can drag. They follow from the bar's place, and are worked out with its client area.
constexpr DWORD SCBS_EDGELEFT = 0x01;
constexpr DWORD SCBS_EDGERIGHT = 0x02;
constexpr DWORD SCBS_EDGETOP = 0x04;
constexpr DWORD SCBS_EDGEBOTTOM = 0x08;
constexpr DWORD SCBS_EDGEALL = 0x0F;
constexpr DWORD SCBS_SHOWEDGES = 0x10; ///< Those edges take room of their own, and are drawn raised.
constexpr DWORD SCBS_GRIPPER = 0x20;
constexpr DWORD SCBS_CLOSEBUTTON = 0x40;
constexpr DWORD SCBS_INSIDEGRIPPER = 0x400000; ///< A docked toolbar has the gripper in place of its leading border.

/// The close button in the non-client area of a docked bar.
class ORVELUI_API CSCBButton
{
public:
    static constexpr int kSize = 11;

    void Move(CPoint ptOrg) { m_ptOrg = ptOrg; }
    CRect GetRect() const { return {m_ptOrg, CSize(kSize, kSize)}; }
    void Paint(CDC* pDC) const;

    BOOL m_bPushed = FALSE;
    BOOL m_bRaised = FALSE;
    CPoint m_ptOrg; ///< In window coordinates.
};

/// A bar that docks at a side of its frame or floats, and that the user can resize. The bars of this class in one row
/// divide its length among them; any other bar in the row keeps its size.
///
/// Borders, sizing edges, gripper and close button lie in the non-client area, so the client area is the content's
/// alone: create child windows in it, and place them in ClientAreaChanged.
class ORVELUI_API GAXControlBar : public CControlBar
{
    DECLARE_SERIAL(GAXControlBar)

public:
    static constexpr CSize kDefaultSize{200, 200};

    GAXControlBar();
    ~GAXControlBar() override;

    /// The style mixes window and CBRS_ bits. The size serves docked at any side as well as floating.
    virtual BOOL Create(UINT nID, LPCWSTR lpszWindowName, const CFrameWnd* pParent, CSize sizeDefault, BOOL bGripper,
                        BOOL bEdges, BOOL bCloseButton, DWORD dwStyle);
    BOOL DestroyWindow() override;

    UINT GetID() const { return m_nID; }
    void SetID(UINT nID);
    /// The first identifier from `nFirst` on that no bar of the frame has; 0 without a frame.
    static UINT GetUniqueBarID(CFrameWnd* pFrame, UINT nFirst);

    /// Also shows in the caption of a floating bar.
    virtual void SetTitle(CString strTitle);
    void GetCurrentTitle(CString& strTitle) const { GetWindowText(strTitle); }

    void ShowControlBar(BOOL bShow, BOOL bDelay);

    // ---- Docking and floating

    BOOL IsHorzDocked() const { return m_nDockBarID == AFX_IDW_DOCKBAR_TOP || m_nDockBarID == AFX_IDW_DOCKBAR_BOTTOM; }
    BOOL IsVertDocked() const { return m_nDockBarID == AFX_IDW_DOCKBAR_LEFT || m_nDockBarID == AFX_IDW_DOCKBAR_RIGHT; }
    BOOL IsDocked() const { return IsHorzDocked() || IsVertDocked(); }
    /// Also true of a bar that is in no dock bar at all.
    BOOL IsFloating() const { return !IsDocked(); }

    /// Whether the user may drag the bar, or float it by a double click.
    virtual void EnableFloating(BOOL bEnable) { m_bFloatingEnabled = bEnable; }
    BOOL FloatingEnabled() const { return m_bFloatingEnabled; }

    /// Floats the bar with its frame's corner at a screen point. If it floats alone already, it only moves.
    virtual void FloatControlBar(CFrameWnd* pFrame, CPoint pt, DWORD dwStyle = CBRS_ALIGN_TOP);
    /// A hidden, empty GAXMiniDockFrameWnd. Throws the resource exception.
    virtual CMiniDockFrameWnd* CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle);
    /// The window size that the bar would like its floating frame to have; FALSE for no wish.
    virtual BOOL QueryDesiredMiniDockFrameWndDim(const GAXMiniDockFrameWnd* pFrame, CSize* pSize);
    /// The close command of the floating frame. A bar that answers true has dealt with it; the base lets the frame
    /// close as usual.
    virtual bool CloseFloatingFrame() { return false; }
    /// Whether the floating frame takes its size from this bar alone, and passes its own size on to it.
    virtual bool SizesFloatingFrame() const { return false; }

    // ---- Sizes

    /// Sets the docked sizes and the floating one alike.
    void SetSize(const CSize& size) { m_szHorz = m_szVert = m_szFloat = size; }
    /// Has a toolbar take the whole length of a horizontal dock bar.
    void SetFillScreen(BOOL bFill) { m_bFillScreen = bFill; }
    BOOL GetFillScreen() const { return m_bFillScreen; }
    /// Whether the edge that is dragged lies between two bars of a row, as against along the row.
    BOOL IsSideTracking() const;

    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    /// When the dock bar asks, the first sizing bar of a row also divides the row among them all.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    using CControlBar::CalcInsideRect;
    /// For a toolbar, takes off borders, margins and, with SCBS_INSIDEGRIPPER, the gripper. A vertical one has that
    /// only with `bVertGripper`.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bVertGripper) const;
    void AdjustInsideRectForGripper(CRect& rect, BOOL bHorz) const;

    // ---- Toolbars, which dock bars and layouts treat specially

    /// A toolbar wraps to its dock bar, is widened to its column, and is saved only on request or by its own manager.
    virtual bool IsToolBar() const { return false; }
    /// The margins round the client area of a docked bar.
    CRect CalcOutsideRect() const { return m_rcInflateNCArea; }
    /// Tells a toolbar that has been widened to its column the client width in which to centre its buttons.
    virtual void VCenterBtns(int /*nWidth*/) {}

    // ---- Looks

    /// Without borders a docked bar has neither gripper nor the edge that faces the middle of the frame.
    void SetDrawBorders(bool bDraw) { m_bDrawBorders = bDraw; }
    /// Takes effect at the next Create.
    void SetGripperSize(int nSize) { m_nGripperSize = nSize; }
    int GetGripperSize() const { return m_nGripperSize; }
    /// The lengths of the caps of DrawEnds.
    void SetDockedBarStartSize(int nSize) { m_nDockedBarStartSize = nSize; }
    void SetDockedBarEndSize(int nSize) { m_nDockedBarEndSize = nSize; }

    /// The ends of the background's gradient, a little to either side of the button face.
    static void GetFillColours(DWORD& clrLight, DWORD& clrDark);
    virtual DWORD GetNCBackgroundColour() const { return ::GetSysColor(COLOR_BTNFACE); }

    /// For bars that paint themselves. The background is that of the style "toolbar", or else a gradient.
    virtual void DrawBackground(CDC* pDC, CRect rc);
    /// Paints the piece of the background that lies behind a child, in the child's coordinates.
    void DrawControlBackground(const CWnd* pCtrl, CDC* pDC);
    /// Draws nothing for a bar that cannot be dragged.
    virtual void DrawGripper(CDC* pDC, CPoint pt);
    virtual void DrawEnds(CDC* pDC, CRect rc);
    void DrawBorders(CDC* pDC, CRect& rect) override;

    /// Keeps the close button in step with the mouse.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

    // ---- Stored layouts; see GAXControlBarMgr

    /// A new record of the class that belongs to this bar, which the caller owns.
    virtual GAXControlBarInfo* GetControlBarInfoStruct();
    using CControlBar::GetBarInfo;
    using CControlBar::SetBarInfo;
    /// FALSE keeps the bar out of the layout, unless a manager claims it.
    virtual BOOL GetBarInfo(GAXControlBarInfo* pInfo);
    /// A bar without a window is first created from the record.
    virtual void SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame);
    virtual void CreateFromPersistance(CFrameWnd* pFrame, GAXControlBarInfo* pInfo);

    /// For derived bars that keep themselves in a property tree. This class cannot.
    virtual bool GetProperties(IClassProperty*) const { return false; }
    virtual bool SetProperties(IClassProperty*) { return false; }

    CSize m_szHorz = kDefaultSize; ///< Docked at the top or bottom.
    CSize m_szVert = kDefaultSize; ///< Docked at the left or right.
    CSize m_szFloat = kDefaultSize;

protected:
    using BarArray = CArray<GAXControlBar*>;

    /// Gets the client rectangle after every change of size.
    virtual void ClientAreaChanged(CRect /*rcClient*/) {}
    void PostNcDestroy() override;

    // ---- The row

    /// The indexes in the dock bar's list of the row's first and last entries, and of this bar.
    void GetRowInfo(int& nFirst, int& nLast, int& nThis) const;
    /// The visible bars of this class in the row, in order.
    void GetRowSizingBars(BarArray& bars) const;
    /// The index in m_arrBars, or -1 for a bar whose size the row cannot change.
    int FindSizingBar(const CControlBar* pBar) const;
    /// Fits the row's sizing bars to a length. FALSE if even their minima do not fit; this bar then takes a row of its
    /// own.
    BOOL NegociateSpace(int nLengthTotal, BOOL bHorz);
    /// Closes the gaps in the row, which the dock bar would keep.
    virtual void AlignControlBars();

    // ---- Dragging an edge

    virtual void StartTracking(UINT nHitTest);
    /// The point is in client coordinates.
    virtual void OnTrackUpdateSize(CPoint& point);
    /// Draws the tracker line, or removes it again.
    virtual void OnTrackInvertTracker();
    virtual void StopTracking();
    /// With m_bIntegralSize, may round the client size that a step of the drag asks for.
    virtual void OnIntegralSizeCheck(long& /*cx*/, long& /*cy*/, BOOL /*bGrowX*/, BOOL /*bGrowY*/) {}
    /// The same for a window size.
    void OnIntegralSizeCheck(CSize& size, BOOL bGrowX, BOOL bGrowY);

    // ---- The non-client area

    /// Takes the margins off the window rectangle of a docked bar.
    virtual void OnNcCalcSizeDeflateRect(CRect& rect);
    /// FALSE if that edge cannot be dragged.
    BOOL GetEdgeRect(CRect rcWnd, UINT nHitTest, CRect& rcEdge) const;
    /// HTLEFT, HTTOP, HTRIGHT and HTBOTTOM for 0 to 3.
    static UINT GetEdgeHTCode(int nEdge);
    /// The client rectangle is in window coordinates.
    virtual void NcPaintGripper(CDC* pDC, CRect rcClient);

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnSettingChange(UINT nFlags, LPCTSTR pszSection);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonUp(UINT nHitTest, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    /// Items that have no update handler stay enabled.
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    /// Every bar of this class that has a window.
    static BarArray m_arrBars;

    UINT m_nID = 0;
    /// The identifier of the parent window, as of the last change of position.
    UINT m_nDockBarID = 0;
    DWORD m_dwSCBStyle = 0;
    BOOL m_bFloatingEnabled = TRUE;
    BOOL m_bFillScreen = FALSE;
    CSize m_szMin{33, 32}; ///< In every orientation.

    BOOL m_bKeepSize = FALSE;     ///< The bar has just been shown, so the others in its row give way first.
    BOOL m_bParentSizing = FALSE; ///< The dock bar is asking for the size.

    bool m_bDrawBorders = true;
    CRect m_rcInflateNCArea{5, 5, 5, 5};
    int m_cxEdge = 5;
    int m_nGripperSize = 10;
    int m_cyGripper = 0; ///< The thickness in effect; 0 for no gripper.
    int m_nDockedBarStartSize = 2;
    int m_nDockedBarEndSize = 4;
    CSCBButton m_biHide;

    BOOL m_bTracking = FALSE;
    BOOL m_bDragShowContent = FALSE; ///< The bars follow a drag, as against a tracker line.
    BOOL m_bIntegralSize = FALSE;
    UINT m_htEdge = 0; ///< The edge that is dragged.
    CSize m_szMinT;    ///< The limits of the drag.
    CSize m_szMaxT;
    CSize m_szOld; ///< The size, and the middle of the edge on the screen, when the drag began.
    CPoint m_ptOld;

    DECLARE_MESSAGE_MAP()

private:
    /// A bar of a row and the size that it was lined up with. The pointer is only compared.
    struct RowMember
    {
        const CControlBar* pBar;
        CSize size;

        bool operator==(const RowMember&) const = default;
    };

    static void PairStoredMembers(GAXControlBar& bar, GAXControlBarInfo& info, auto visit);

    void LeaveSizingBars();
    bool IsAlignedVertically() const { return (m_dwStyle & CBRS_ORIENT_VERT) != 0; }
    CSize& DockedSize(bool bHorz) { return bHorz ? m_szHorz : m_szVert; }
    BarArray RowSizingBars() const;
    void ApplyDelayedShows(const BarArray& bars) const;
    std::optional<int> GetRowLength(bool bHorz) const;
    static void SpreadLength(const BarArray& bars, int nDifference, bool bHorz);
    GAXControlBar* GetTrackedNeighbour() const;
    CSize GetRoomToGrow() const;
    void PassSizeToRow(CSize change);
    DWORD GetInnerEdge() const;
    DWORD GetSharedEdges() const;
    void TakeOffGripper(CRect& rect) const;
    UINT HitTestDocked(CPoint ptScreen) const;

    std::vector<RowMember> m_lastLineUp;
};
