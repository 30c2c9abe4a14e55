#pragma once

#include <OrvelUI/bars/core/GAXControlBar.h>

#include <array>

class CStatusBarCtrl;

/// One pane of a status bar: an indicator with a command identifier, or a text pane with identifier 0.
struct AFX_STATUSPANE
{
    UINT nID;
    /// The width of the text area. The pane is kPaneMargins wider.
    int cxText;
    /// SBPS_ styles. The low word is also the drawing type that the status control gets with the text.
    UINT nStyle;
    /// SBPF_ flags.
    UINT nFlags;
    CString strText;
};

/// The pane's text has changed and is still to be handed to the status control.
constexpr UINT SBPF_UPDATE = 0x0001;

/// The frame's status bar: panes of text along the bottom of a frame, which the frame's idle and menu texts reach
/// through the first pane with identifier 0. It is driven as the framework's status bars are: SetIndicators once, then
/// the pane operations, with the panes' update handlers run at idle time.
///
///     m_status.Create(this);
///     m_status.SetIndicators(kIndicators, std::size(kIndicators));
///
/// The system's status control keeps only the parts' geometry; the bar paints every pane itself, off screen, through
/// DrawPane, DrawPaneBackground and DrawSizingGripper, which derived bars replace.
///
/// A pane index outside the panes changes nothing, and reads as 0, FALSE or an empty text.
class ORVELUI_API GAXStatusBar : public GAXControlBar
{
    DECLARE_SERIAL(GAXStatusBar)

public:
    /// A 3-pixel gap and a 1-pixel border at each side of a pane's text.
    static constexpr int kPaneMargins = 6;

    GAXStatusBar();
    ~GAXStatusBar() override;

    // ---- Creation and layout

    /// The style mixes window and CBRS_ bits.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    /// `dwCtrlStyle` holds styles of the status control, such as SBARS_TOOLTIPS. A parent with a sizing frame gives the
    /// bar a size grip.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);

    /// One pane for each identifier, whose string resource is its text and sets its width; a missing string shows as
    /// two spaces. A pane with identifier 0 is a quarter of the screen wide, and the first such pane at index 0 takes
    /// the room that is left over. Without an array the panes are empty, with identifier 0. FALSE when the panes cannot
    /// be made, or a text cannot be stored.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    /// A vertical bar has no size; a horizontal one is as high as its font and borders need, and at least the height
    /// that was last given with SB_SETMINHEIGHT.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    /// Leaves room for the size grip while the parent is not maximised.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const override;
    using GAXControlBar::CalcInsideRect;

    /// Gives the status control the parts' right edges, and with `bUpdateText` the texts that are pending.
    void UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText);

    // ---- Panes

    /// The first pane with the identifier, or -1.
    int CommandToIndex(UINT nID) const;
    UINT GetItemID(int nIndex) const;
    /// In client coordinates; empty for a pane that the status control does not know.
    void GetItemRect(int nIndex, RECT* lpRect) const;

    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    /// With `bUpdate` FALSE the text is handed to the status control at the next paint. NULL is an empty text. FALSE
    /// only when the text cannot be stored, or there is no such pane.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);

    /// The width is that of the text area.
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    BOOL SetPaneWidth(int nIndex, int cxWidth);

    CStatusBarCtrl& GetStatusBarCtrl() const;

    // ---- Idle time and drawing

    /// Asks the bar's own command map, and then the frame, about each pane. A pane without a handler stays enabled.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

    /// Not for use: the bar paints its panes in DrawPane.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    /// Paints one pane into the bar's off-screen picture.
    virtual void DrawPane(int nIndex, CDC* pDC);
    /// Draws the grip at the bottom right of the window.
    virtual void DrawSizingGripper(CDC& dc);
    /// The background under a pane: the parent's, with visual styles, or else the button face.
    virtual void DrawPaneBackground(int nIndex, CDC* pDC, CRect rect);

    BOOL AllocElements(int nElements, int cbElement) override;

protected:
    /// The pane at an index, or null.
    AFX_STATUSPANE* PaneAt(int nIndex);
    const AFX_STATUSPANE* PaneAt(int nIndex) const;
    /// The control's font, which the panes are written in.
    HFONT GetPaneFont() const;
    /// SB_GETRECT, empty when it fails.
    CRect GetPartRect(int nIndex) const;
    /// The horizontal and vertical border, and the gap between parts, from SB_GETBORDERS.
    void GetControlBorders(int& nHorizontal, int& nVertical, int& nBetween) const;
    /// What the status control itself answers, past the bar's own handling of the message. 0 without a window.
    LRESULT AskControl(UINT message, WPARAM wParam, LPARAM lParam) const;
    /// The most parts whose rectangles the bars of this family work out.
    static constexpr int kMostParts = 32;
    /// Fills in the right edges of the status control's first parts (SB_GETPARTS), the last one -1 when it reaches the
    /// end, and answers how many it filled in.
    int GetPartEdges(std::array<int, kMostParts>& edges) const;
    /// The room inside a pane's borders, in client coordinates; empty for an index outside the panes or past the first
    /// kMostParts.
    CRect GetInnerPaneRect(int nIndex) const;
    /// Whether a size grip is drawn: the bar has one, and the parent is not maximised.
    bool ShowsSizingGripper() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    LRESULT OnNcHitTest(CPoint point);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMinHeight(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    /// As last given with SB_SETMINHEIGHT.
    int m_nMinHeight = 0;

    DECLARE_MESSAGE_MAP()

private:
    AFX_STATUSPANE* Panes() const { return static_cast<AFX_STATUSPANE*>(m_pData); }
    void HandPaneToControl(int nIndex);
    /// Paints the panes off screen, and copies a part of the picture to the target.
    void PaintPanes(CDC& target, const CRect& rcPaint);
};

/// The update-UI object of a GAXStatusBar's panes: `m_pOther` is the bar, `m_nIndex` the pane.
class ORVELUI_API GAXStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetText(LPCTSTR lpszText) override;
};
