#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ScopedHook.h>
#include <OrvelUI/dock/DockArea.h>

#include <list>
#include <memory>
#include <vector>

namespace GAX::Dock
{

/// One tab, as the last layout pass left it.
struct tabInfo
{
    /// False only for the headers that an accordion packs against its far end.
    bool bLeading = true;
    /// The front pane's tab, while the shed is expanded.
    bool bSelected = false;
    /// In the shed's client coordinates.
    CRect rect;
    Pane* pPane = nullptr;
    CString strTitle;
};

/// Shows one of its panes, the front pane, under a band of tabs and buttons. It gets its window when it is added to a
/// paddock, which then owns it.
///
/// Its list holds the panes that live here and the ghosts of those that have floated away, or docked again.
class ORVELUI_API Shed : public CWnd, public Area
{
public:
    Shed();
    /// Panes that are still here are left hidden, in no shed.
    ~Shed() override;

    // ---- Panes

    /// Puts a pane before another, or at the end; a visible one comes to the front. With `bCompose` the other panes
    /// take its best size, and with `bActivate` the pane that replaces it in its old shed is activated.
    void AddPane(Pane& pane, const Pane* pBefore, bool bCompose, bool bActivate);
    void RemovePane(Pane& pane, bool bActivate);
    /// The panes are not told.
    void RemoveAllPanes();
    /// Finds another front pane if this one, which has left or been hidden, was in front.
    void OnPaneMoved(Pane& pane, bool bActivate);
    /// Hides every pane, and lays out.
    void CloseAllTabs();

    /// In the order of the tabs, ghosts included.
    const std::list<Pane*>& GetPanes() const { return m_panes; }
    /// A copy of the list without the ghosts.
    std::vector<Pane*> GetPanesHere() const;
    bool IsPaneHere(const Pane& pane) const;

    Pane* GetFrontPane() const { return m_pFrontPane; }
    void SetFrontPane(Pane& pane, bool bActivate);
    /// These three show and hide nothing.
    void SetNullFrontPane() { m_pFrontPane = nullptr; }
    void SaveFrontPane() { m_pSavedFrontPane = m_pFrontPane; }
    void RestoreFrontPane();

    /// Makes this the farm's active shed.
    virtual void SetActiveShed();
    void OnActivate(bool bActive);

    // ---- Collapsing

    bool IsExpanded() const { return m_bExpanded; }
    /// Whether the paddock collapsed the shed for want of room, and will open it again.
    bool IsAutoClose() const { return m_bAutoClose; }
    /// Shrinks the shed to its band. Where that would gain nothing, the whole field is minimised instead.
    void Collapse();
    void Expand();
    /// Only sets the flags.
    void ExpandShed(bool bExpand, bool bAutoClose);
    /// The extent along the paddock from before the shed collapsed.
    double GetOpenedSize() const { return m_dOpenedSize; }
    void SetOpenedSize(double dSize) { m_dOpenedSize = dSize; }
    /// The front pane's order, or -1.
    int GetAutoCollapseOrder() const;
    void SetAutoCollapseOrder(int nOrder);

    // ---- Sizes

    CSize GetMinimumSize() const override { return GetShedSize(SizeMinimum); }
    CSize GetBestSize() const override { return GetShedSize(SizeBest); }
    CSize GetDreamSize() const override { return GetShedSize(SizeDream); }
    /// The front pane's size with the title; the minimum suits every visible pane.
    CSize GetShedSize(int nKind) const;
    bool IsFixedSize(bool bHonourFarm) const override;
    void SetBestSize(const CSize& size) override;
    /// Gives the front pane's best size to the other panes.
    void ComposeShedSize();
    /// Takes the best size from the front pane's window.
    void InitBestSize();
    /// Add the title's height to a pane's, or take it from a shed's.
    virtual void AdjustPaneRect(CRect& rect, bool bGrow) const;
    virtual void AdjustPaneSize(CSize& size, bool bGrow) const;

    // ---- What the band shows, from the next layout pass on

    bool GetShowMenuButton() const { return m_bShowMenuButton; }
    void SetShowMenuButton(bool bShow) { m_bShowMenuButton = bShow; }
    bool GetShowHideButton() const { return m_bShowHideButton; }
    void SetShowHideButton(bool bShow) { m_bShowHideButton = bShow; }
    void SetCanShowTabs(bool bCanShow) { m_bCanShowTabs = bCanShow; }
    void SetShowHeader(bool bShow) { m_bShowHeader = bShow; }
    /// The width of the slot that a drag shows in a shed without tabs.
    int GetTabSize() const { return m_nTabSize; }
    void SetTabSize(int nSize) { m_nTabSize = nSize; }

    // ---- What the last layout pass worked out, in client coordinates

    /// The number of visible panes.
    int GetVisible() const { return m_nVisible; }
    bool IsShowTitleBar() const { return m_bShowTitleBar; }
    bool IsShowTabs() const { return m_bShowTabs; }
    /// The whole band.
    const CRect& GetTabsRect() const { return m_rectTabs; }
    const CRect& GetPaneRect() const { return m_rectPane; }
    const CRect& GetMenuBtnRect() const { return m_rectMenuButton; }
    const CRect& GetHideBtnRect() const { return m_rectHideButton; }

    virtual std::vector<tabInfo>& GetTabInfos() { return m_tabs; }
    virtual const std::vector<tabInfo>& GetTabInfos() const { return m_tabs; }
    /// For a pane without a tab these answer null, -1 and the empty rectangle.
    virtual tabInfo* GetTabInfo(const Pane& pane, int& nIndex);
    virtual tabInfo* GetTabInfo(const Pane& pane);
    virtual int GetTabInfoIndex(const Pane& pane);
    virtual CRect GetTabRect(const Pane& pane);
    virtual Pane* GetPaneFromPoint(CPoint point);

    // ---- Area

    void Accept(Visitor& visitor) override { visitor.VisitShed(*this); }
    void Traverse(Visitor& visitor) override;
    void AssertOk() const override;
    void OnMinimize(bool bMinimised) override;
    bool IsShed() const override { return true; }
    bool IsVisible() const override;
    void SetRect(const CRect& rect) override;
    void UpdateLayout() override;
    void SetParentPaddock(Paddock* pParent) override;
    /// Deletes the shed, and answers true, when it has neither panes nor ghosts.
    bool CleanUp() override;
    void SetSaveId(int* pIds) override { m_nSaveId = pIds[0]; }
    bool GetProperties(IClassProperty* pNode) const override;
    bool SetProperties(IClassProperty* pNode) override;

    // ---- Dragging and dropping

    void MovePanesIntoShed(Shed& dest, const Pane* pBefore) override;
    void CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize) override;
    bool HitTest(CPoint point, HitTestResult& result) override;
    bool CanAcceptDrop(int nCode, DragSource& source) const override;
    void AcceptDrop(int nCode, DragSource& source) override;
    void GetDragRect(int nCode, const CSize& size, CRect& rect) override;

    // ---- The mouse

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    virtual CString GetPaneMenuToolTip(Pane* pPane) const;
    /// Is asked before a double click on the front tab collapses the shed; false keeps it open.
    virtual bool DblClickTabActions(int /*nIndex*/) { return true; }

    /// The tab under the mouse, or -1.
    int GetTabOver() const { return m_nTabOver; }
    bool IsMenuButtonPressed() const { return m_bMenuButtonPressed; }
    bool IsMenuButtonMouseOver() const { return m_bMenuButtonMouseOver; }
    bool IsHideButtonPressed() const { return m_bHideButtonPressed; }
    bool IsHideButtonMouseOver() const { return m_bHideButtonMouseOver; }
    /// The band has been pressed, and a drag starts once the mouse has moved far enough from GetDragStart.
    bool IsDragging() const { return m_bDragging; }
    CPoint GetDragStart() const { return m_ptDragStart; }
    /// The last press was on a tab.
    bool IsTabClicked() const { return m_bTabClicked; }
    /// The press that is under way began on the front tab.
    bool IsNewSelection() const { return m_bIsNewSelection; }
    bool GetIsNewSelection() const { return m_bIsNewSelection; }
    /// The last click expanded the shed.
    bool IsJustExpanded() const { return m_bIsJustExpanded; }
    bool GetIsJustExpanded() const { return m_bIsJustExpanded; }
    bool HasDoubleClicked() const { return m_bHasDoubleClicked; }
    bool GetHasDoubleClicked() const { return m_bHasDoubleClicked; }

protected:
    // ---- The steps of the layout pass, for a derived shed to replace or to use

    /// Places the tabs in rows, which gives the band its height.
    virtual void CalculateTabBBoxes();
    virtual void CalculateTabSingleLineBBoxes();
    virtual void CalculateButtonBBox();
    /// Shows the front pane alone, counts the visible ones, and settles the title. False when there is nothing to lay
    /// out: no window, no room, or a minimised field.
    bool BeginLayout();
    /// The whole shed, less the frame round the pane where no skin replaces that.
    CRect GetInnerRect() const;
    /// Puts the buttons at the right of a band that is that wide and ends at that height.
    void PlaceButtons(int nRight, int nBottom);
    /// Moves the panes, makes a buffer of that size, and shows or hides the shed.
    void EndLayout(const CRect& rectPane, CSize sizeBuffer);

    /// Gives the floating frame a window size, within the limits that it sets itself.
    void ResizeFloatingFrame(CSize size);
    /// The same for the size of its content.
    void FitFloatingFrame(CSize sizeContent);
    /// Adds a new shed to a paddock, which then owns it, and gives it this one's buttons, state and panes.
    void MoveIntoClone(Shed& clone, Paddock& dest, Area* pBefore, const CSize* pSize);

    void SetVisible(int nCount) { m_nVisible = nCount; }
    void SetShowTitleBar(bool bShow) { m_bShowTitleBar = bShow; }
    void SetShowTabs(bool bShow) { m_bShowTabs = bShow; }
    void SetTabsRect(const CRect& rect) { m_rectTabs = rect; }
    void SetPaneRect(const CRect& rect) { m_rectPane = rect; }
    void SetMenuBtnRect(const CRect& rect) { m_rectMenuButton = rect; }
    void SetHideBtnRect(const CRect& rect) { m_rectHideButton = rect; }
    void SetMenuButtonPressed(bool bPressed) { m_bMenuButtonPressed = bPressed; }
    void SetMenuButtonMouseOver(bool bOver) { m_bMenuButtonMouseOver = bOver; }
    void SetHideButtonPressed(bool bPressed) { m_bHideButtonPressed = bPressed; }
    void SetHideButtonMouseOver(bool bOver) { m_bHideButtonMouseOver = bOver; }
    void SetDragging(bool bDragging) { m_bDragging = bDragging; }
    void SetDragStart(CPoint point) { m_ptDragStart = point; }
    void SetTabClicked(bool bClicked) { m_bTabClicked = bClicked; }
    void SetIsNewSelection(bool bNew) { m_bIsNewSelection = bNew; }
    void SetIsJustExpanded(bool bJustExpanded) { m_bIsJustExpanded = bJustExpanded; }
    void SetHasDoubleClicked(bool bDoubleClicked) { m_bHasDoubleClicked = bDoubleClicked; }

    /// The band is painted here first. The bitmap is null before the first layout pass.
    CDC* GetBufferDC() { return &m_bufferDC; }
    CBitmap* GetBufferBmp() const { return m_pBufferBitmap.get(); }
    /// Takes ownership of the bitmap.
    void SetBufferBmp(CBitmap* pBitmap);

    // ---- The steps of painting and of the mouse's handling, for a derived shed to use

    /// Draws those of the two buttons that are shown and meet the rectangle.
    void DrawButtons(CDC& dc, const CRect& clip);

    /// The index of the first tab at a point, or -1.
    int GetTabIndexAt(CPoint point) const;
    bool IsOnMenuButton(CPoint point) const { return m_bShowMenuButton && m_rectMenuButton.PtInRect(point); }
    bool IsOnHideButton(CPoint point) const { return m_bShowHideButton && m_rectHideButton.PtInRect(point); }
    /// Brings the pane of a pressed tab to the front. The shed may be gone afterwards.
    virtual void OnTabPressed(Pane& pane);
    /// Whether a floating frame must take a new size now that another pane has replaced this one.
    bool NeedsRefit(const Pane* pOldFront) const;
    /// Lays out whatever another front pane may change.
    void LayOutAfterSwitch();
    /// Lets go of the mouse, and of whatever it has pressed.
    void EndPress();
    /// Fills in the answer of OnToolHitTest, if there is a record for it, and passes the hit code on.
    INT_PTR DescribeTool(TOOLINFO* pTI, INT_PTR nHit, const CRect& rect, const CString& strTip) const;
    INT_PTR DescribeHideButton(TOOLINFO* pTI) const;

    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnCaptureChanged(CWnd* pWnd);
    /// For a derived shed's message map; the shed's own tools bring their texts with them.
    BOOL OnToolTipNotify(UINT, NMHDR*, LRESULT*) { return FALSE; }

    /// Watches the menu of the menu button for the click that closes it.
    static LRESULT CALLBACK MenuFilter(int nCode, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    friend class Field;
    friend class Paddock;
    friend class Pane;

    void ChooseFrontPane(bool bActivate);
    CSize GetMinimumPaneSize() const;
    void SetBestPaneSize(CSize size);
    void ParkPaneWindows();
    void CollapseInPaddock();
    void AcceptAsTabs(DragSource& source);
    void AcceptAsNeighbour(FieldEdge edge, DragSource& source);
    std::vector<tabInfo> MeasureTabs(int nPadding) const;
    void ReplaceBuffer(CSize size);
    Pane* ReadPane(IClassProperty& node);
    void AdoptCollapsedSize();
    /// Removes the hook that watches a tab menu, if one is installed.
    static void RemoveMenuHook();

    void PaintBand(CDC& dc, const CRect& clip, bool bPrinting);
    void DrawPaneFrame(CDC& dc);
    void DrawTitleBand(CDC& dc);
    void DrawTabs(CDC& dc, bool bSeparators);
    void PrintSeparators(CDC& dc);

    void PressMenuButton();
    void TrackTabMenu(CMenu& menu);
    void PressBand(CPoint point);
    void StartDragging();
    void TrackHover(CPoint point);
    void SetButtonFlag(bool& bFlag, bool bValue, const CRect& rectButton);
    void SetTabOver(int nIndex);
    void ReleaseOnFrontTab(int nIndex, bool bDoubleClick);
    void HideFrontPane();
    void ToggleFloating();
    void FloatAllPanes();

    /// Only one menu of a menu button is open at a time: its hook, and the shed whose it is.
    static ScopedHook m_hMsgHook;
    static HWND m_hHookWnd;
    /// The click that closed the menu was on its button, and must not open it again.
    static bool m_bPoppedUp;

    std::list<Pane*> m_panes;
    Pane* m_pFrontPane = nullptr;
    Pane* m_pSavedFrontPane = nullptr;

    bool m_bExpanded = true;
    bool m_bAutoClose = false;
    double m_dOpenedSize = 0.0;
    CSize m_sizeCollapse; ///< The size of a floating shed from before it collapsed.

    bool m_bShowMenuButton = true;
    bool m_bShowHideButton = false;
    bool m_bCanShowTabs = true;
    bool m_bShowHeader = true;
    int m_nTabSize = 0;

    int m_nVisible = 0;
    bool m_bShowTitleBar = false;
    bool m_bShowTabs = false;
    CRect m_rectTabs;
    CRect m_rectPane;
    CRect m_rectMenuButton;
    CRect m_rectHideButton;
    std::vector<tabInfo> m_tabs;
    CDC m_bufferDC;
    std::unique_ptr<CBitmap> m_pBufferBitmap;
    CSize m_sizeBuffer;

    int m_nTabOver = -1;
    CPoint m_ptDragStart;
    bool m_bMenuButtonPressed = false;
    bool m_bMenuButtonMouseOver = false;
    bool m_bHideButtonPressed = false;
    bool m_bHideButtonMouseOver = false;
    bool m_bDragging = false;
    bool m_bTabClicked = false;
    bool m_bIsNewSelection = false;
    bool m_bIsJustExpanded = false;
    bool m_bHasDoubleClicked = false;
};

} // namespace GAX::Dock
