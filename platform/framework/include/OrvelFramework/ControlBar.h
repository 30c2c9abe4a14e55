#pragma once

#include <OrvelFramework/Wnd.h>

#include <optional>

class CControlBarInfo;
class CDockBar;
class CDockContext;

// The style of a bar, which is kept apart from its window style.

constexpr DWORD CBRS_FLOATING = 0x0001;     ///< Set by docking: the bar is in a floating frame.
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;   ///< The bar keeps its shape wherever it is.
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004; ///< The user may resize the bar while it floats.
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008; ///< For hosts that edit embedded objects; the framework only keeps it.
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;       ///< The status text describes the tool under the mouse.
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040; ///< In a dock style: the bar may share a floating frame with others.
constexpr DWORD CBRS_BORDER_3D = 0x0080;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_ALL = 0x0040FFFF;

constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;

constexpr DWORD CBRS_NOALIGN = 0;
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_ALIGN_ANY = CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT;

/// A side, with the border that faces the middle of the frame.
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// What CalcDynamicLayout is asked.

constexpr DWORD LM_STRETCH = 0x01;  ///< Be as long as the side of the frame.
constexpr DWORD LM_HORZ = 0x02;     ///< Lie horizontally.
constexpr DWORD LM_MRUWIDTH = 0x04; ///< Take the width that the bar last floated with.
constexpr DWORD LM_HORZDOCK = 0x08; ///< The size at the top or bottom.
constexpr DWORD LM_VERTDOCK = 0x10; ///< The size at the left or right.
constexpr DWORD LM_LENGTHY = 0x20;  ///< The length is a height.
constexpr DWORD LM_COMMIT = 0x40;   ///< Keep the result.

// The style of a pane of a status bar.

constexpr UINT SBPS_NORMAL = 0;
constexpr UINT SBPS_NOBORDERS = 0x00000100;
constexpr UINT SBPS_POPOUT = 0x00000200;
constexpr UINT SBPS_OWNERDRAW = 0x00001000;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

/// A window along a side of a frame, such as a toolbar or a status bar. As a child of the frame it takes its side in
/// the frame's layout; after EnableDocking it can also share the rows of a CDockBar, be dragged, and float.
///
/// Commands, notifications and owner drawing that the bar does not handle go on to its owner.
class ORVELFRAMEWORK_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)

public:
    /// The length of a bar that takes all that it is given.
    static constexpr int UNLIMITED_LENGTH = 32767;

    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    /// Switches the tooltips as the style says, and calls OnBarStyleChange if it differs.
    void SetBarStyle(DWORD dwStyle);
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle);

    /// The margins round the content, named as they are on a horizontal bar.
    CRect GetBorders() const { return {m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder}; }
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);

    // ---- Docking

    /// Names the sides where the bar may dock; with none it can only float. The bar gets a dock context, and keeps its
    /// present parent as its owner wherever it goes.
    virtual void EnableDocking(DWORD dwDockStyle);
    virtual BOOL IsDockBar() const { return FALSE; }
    BOOL IsFloating() const;
    /// The frame whose layout holds the bar: its floating frame, or else its dock site. May be null.
    CFrameWnd* GetDockingFrame() const;

    // ---- Showing. Hosts use CFrameWnd::ShowControlBar.

    /// Whether the bar's own window is shown, or will be once a delayed show or hide has been carried out.
    virtual BOOL IsVisible() const;
    /// Leaves the showing or hiding to the next layout or idle time.
    virtual void DelayShow(BOOL bShow);
    /// Carries out a delayed show or hide as part of a layout, unless that is only worked out. Answers the bar style,
    /// with WS_VISIBLE if IsVisible.
    virtual DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* pLayout);

    // ---- Sizes

    /// The base has no thickness, and no length unless it is stretched.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    /// The size for a length (-1 for the natural one) and LM_ flags. The base asks CalcFixedLayout.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    /// The LM_ flags that ask for the bar's size where it now is.
    DWORD GetLayoutMode() const;
    /// Takes border lines, margins and the gripper off a rectangle.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    // ---- Idle time and painting

    /// Brings the bar's items up to date. Called at idle time while the bar shows.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler);
    /// Draws the lines that the CBRS_BORDER_ bits ask for, and takes them off the rectangle.
    virtual void DrawBorders(CDC* pDC, CRect& rect);
    /// Paints the non-client area: the borders, and the button face inside them.
    void EraseNonClient();

    // ---- Stored layouts

    virtual void GetBarInfo(CControlBarInfo* pInfo);
    /// Also moves the bar into the place that an earlier record of a dock bar has kept for it.
    virtual void SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrame);

    /// Replaces m_pData with zeroed room for that many elements. FALSE, keeping what it had, for a negative size or
    /// room that cannot be had.
    virtual BOOL AllocElements(int nElements, int cbElement);
    int GetCount() const { return m_nCount; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// A bar that floats alone takes its frame with it.
    BOOL DestroyWindow() override;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    /// The frame that the bar was created in and whose list it is on. Null under any other parent.
    CFrameWnd* m_pDockSite = nullptr;
    CDockBar* m_pDockBar = nullptr;
    /// Deleted with the bar.
    CDockContext* m_pDockContext = nullptr;
    /// The width that the bar last floated with.
    UINT m_nMRUWidth = UNLIMITED_LENGTH;
    /// The object deletes itself when its window ends.
    BOOL m_bAutoDelete = FALSE;

    int m_cxLeftBorder = 2;
    int m_cxRightBorder = 2;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;

protected:
    CControlBar() = default;

    /// Creates the window from a style that mixes window and CBRS_ bits. A null class has the button face.
    BOOL CreateBar(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, CWnd* pParentWnd, UINT nID);
    /// A new context for this bar, for EnableDocking.
    virtual CDockContext* CreateDockContext();

    /// Takes the bar's side off a frame's layout, and answers where the bar belongs; nothing if it takes no part.
    virtual std::optional<CRect> ClaimSpace(AFX_SIZEPARENTPARAMS& layout);
    /// Paints the client area. The base draws the borders and the gripper.
    virtual void DoPaint(CDC* pDC);
    /// Shows the status text of the tool under the mouse, or the idle text for -1.
    virtual void SetStatusText(INT_PTR nHit);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    /// A click on a floating bar leaves the focus where it is.
    int OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message);
    /// Beside the tools, a press drags the bar and a double click docks or floats it.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    /// Also answers WM_INITIALUPDATE. wParam becomes OnUpdateCmdUI's bDisableIfNoHandler.
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    int m_nCount = 0;
    void* m_pData = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CFrameWnd;

    void ShowAtOnce(BOOL bShow);
    void LeaveFrame();
    void FollowMouseWithStatusText();
    bool IsDragHandle(CPoint point) const;
    LRESULT PassToOwner(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnOwnerDraw(WPARAM wParam, LPARAM lParam);

    std::optional<bool> m_bDelayedShow;
    INT_PTR m_nDescribedTool = -1;
    std::unique_ptr<std::byte[]> m_pElements;
};
