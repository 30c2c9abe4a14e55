#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ImageListDrag.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// A control of tabs in as many rows as its width needs, above a page area that derived classes fill. The row of the
/// selected tab always lies next to the page. Tabs carry a caller's ID, unique over the shown and the hidden tabs,
/// optional thumbnails, and a block of caller data that the control owns. The tab under the mouse is underlined; a
/// context menu hides a tab.
///
/// A tab that allows it can be dragged anywhere on the screen. Any tab control under the cursor highlights the tab
/// there; the control does not move the tab itself: the release records `GetLastDropPos` and calls `DropRequest`.
class ORVELUI_API GAXTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(GAXTabCtrl)

public:
    /// The control identifier of the first `Create`.
    static constexpr UINT kControlID = 3003;
    /// The command of the context menu's item that hides the tab.
    static constexpr UINT kHideTabCommand = 32772;

    enum Appearance : int
    {
        /// No frame round the page.
        AppearanceFlat = 0,
        /// A 3-D frame round the page.
        Appearance3D = 1,
    };

    /// What follows the cursor during a drag.
    enum DragStyle : int
    {
        DragFullWindow = 0,
        DragFullTab = 1,
        DragFocusRect = 2,
    };

    /// Bits of `tagTab::dwState`.
    static constexpr DWORD kStateNormal = 1;
    static constexpr DWORD kStateSelected = 2;
    static constexpr DWORD kStateHot = 4;

    struct tagTab
    {
        /// Where the last press was, from the tab's top-left corner.
        POINT ptLastClick{};
        /// In client coordinates. A left edge of 0 starts a row.
        RECT rcTab{};
        long lID = -1;
        long lWidth = 0;
        long lHeight = 0;
        UINT nThumbUpID = 0;
        UINT nThumbFlyID = 0;
        CBitmap* pUpBitmap = nullptr;
        CBitmap* pFlyBitmap = nullptr;
        CBitmap* pUpMask = nullptr;
        CBitmap* pFlyMask = nullptr;
        /// The bitmaps' own size, which painting stretches to `szThumbnail`.
        SIZE szLoaded{};
        SIZE szThumbnail{};
        CString strTitle;
        SIZE szNormalText{};
        SIZE szBoldText{};
        DWORD dwState = kStateNormal;
        BOOL bDragEnabled = FALSE;
        /// In the list of shown tabs; kept while hidden, for `ShowTab`.
        long lIndex = 0;
        /// Owned: a block made with `new`, of plain data.
        void* pUserData = nullptr;
    };

    using TabList = CTypedPtrList<CPtrList, tagTab*>;

    /// Made once, by the first control.
    static CFont Normal;
    static CFont NormalUnderlined;
    static CFont Bold;
    static CFont BoldUnderlined;
    /// Draws the outline of a `DragFocusRect` drag.
    static CPen FocusPen;

    GAXTabCtrl();
    ~GAXTabCtrl() override;

    /// A child with the identifier `kControlID`, visible when `nVisible` is positive. FALSE when the window exists.
    BOOL Create(CWnd* pParent, CRect rect, int nVisible);
    BOOL Create(CWnd* pParent, CRect rect, DWORD dwStyle, UINT nID);

    // ---- Tabs

    /// FALSE, adding nothing, for the ID -1, an ID that a tab has, or an index outside 0 to the count of shown tabs.
    /// Thumbnails need both bitmap IDs; a thumbnail that does not load leaves the tab without. The control takes
    /// ownership of `pUserData`.
    BOOL AddTab(long lID, long lIndex, CString strTitle, int bDragEnabled, UINT nThumbUpID, UINT nThumbFlyID,
                CSize szThumbnail, void* pUserData, int bSelect, int bVisible);
    /// Removes a shown tab. The selection passes to the tab that takes its place, else the last one.
    virtual BOOL DelTab(long lID);
    virtual BOOL DelInvisibleTab(long lID);
    /// Puts a hidden tab at `lIndex`, or for -1 where it was when it was hidden.
    virtual BOOL ShowTab(long lID, long lIndex);
    virtual BOOL HideTab(long lID);
    /// Contract failures for a missing ID or an index out of range.
    BOOL SetPosition(long lID, long lIndex);
    BOOL GetPosition(long lID, long& lIndex) const;
    /// Brings the tab's row next to the page. An ID that no shown tab has clears the selection. Always TRUE.
    BOOL SetCurrentSelection(long lID);
    BOOL GetCurrentSelection(long& lID) const;

    int GetTabCount() const { return m_visibleTabs.GetCount(); }
    int GetInvisibleTabCount() const { return m_invisibleTabs.GetCount(); }
    tagTab* TabFromID(long lID) const;
    tagTab* TabFromID(long lID, POSITION& pos, long& lIndex) const;
    tagTab* InvisibleTabFromID(long lID) const;
    tagTab* InvisibleTabFromID(long lID, POSITION& pos, long& lIndex) const;
    tagTab* TabFromIndex(long lIndex) const;
    tagTab* InvisibleTabFromIndex(long lIndex) const;
    /// The first shown tab that holds the client point, or null.
    tagTab* TabFromPoint(CPoint point) const;
    tagTab* TabFromPoint(CPoint point, POSITION& pos, long& lIndex) const;
    long IDFromIndex(long lIndex) const;
    long IndexFromID(long lID) const;
    /// Shown or hidden.
    BOOL ValidTabID(long lID) const;
    /// TRUE when either list has the ID; `bVisible` says which.
    BOOL TabVisible(long lID, int& bVisible) const;
    CString GetTabTitle(long lID) const;
    CRect GetTabAreaFromIndex(long lIndex) const;
    /// Hidden tabs too; empty when no tab has the ID.
    CRect GetTabAreaFromID(long lID) const;
    UINT GetThumbnailUp(long lID) const;
    UINT GetThumbnailFly(long lID) const;
    CSize GetThumbnailDim(long lID) const;
    BOOL DragEnabled(long lID) const;
    CPoint GetLastNormalisedClick(long lID) const;
    /// Where, on the screen, the last drag was released.
    CPoint GetLastDropPos() const { return m_ptLastDropPos; }

    /// The control takes ownership of the block and deletes the one that it replaces. FALSE, after a contract
    /// failure, when no such tab has the ID.
    BOOL SetUserData(long lID, const void* pData);
    BOOL SetInvisibleUserData(long lID, const void* pData);
    void* GetUserData(long lID) const;
    void* GetInvisibleUserData(long lID) const;

    // ---- Look and geometry

    /// Also sets the borders: a client border of 2 for `Appearance3D`, 0 for flat, and a tab border of 2.
    void SetAppearance(Appearance appearance);
    Appearance GetAppearance() const { return m_appearance; }
    void SetClientBorderWidthHeight(long lWidth, long lHeight);
    void GetClientBorderWidthHeight(long& lWidth, long& lHeight) const;
    void SetTabBorderWidthHeight(long lWidth, long lHeight);
    void GetTabBorderWidthHeight(long& lWidth, long& lHeight) const;
    /// Stretches every row to the whole width.
    void SetTabPad(int bPad);
    int GetTabPad() const { return m_bPadTabs; }
    void SetDragStyle(DragStyle style) { m_dragStyle = style; }
    DragStyle GetDragStyle() const { return m_dragStyle; }

    /// The whole client area, and the page below the rows inside its border.
    CRect GetMyDim() const { return m_rcControl; }
    CRect GetClientDim() const { return m_rcPage; }
    /// Resizes the window, keeping its place, so that the page gets the size of `rcPage`. Answers the new client area.
    CRect SetWndDimFromClientDim(CRect rcPage);

    long DlgUnitsToPixels(long lValue, int bVertical) const;
    CSize DlgUnitsToPixels(CSize size) const;
    /// The origin is dropped.
    CRect DlgUnitsToPixels(CRect rect) const;

    /// Inflated by the tab border; the whole window for null.
    void InvalidateArea(const RECT* pRect, int bErase);

    /// The text after the first line feed; empty without one.
    static CString ExtractRight(const wchar_t* pszText);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- What derived classes change

    /// For a floating bar's edge drags and height: proposed change in, allowed change out. 0 and FALSE here.
    virtual BOOL ValidateResizeWidth(long& lDelta, int bLeftEdge);
    virtual BOOL ValidateResizeHeight(long& lDelta, int bTopEdge);
    virtual long ValidateHeight();
    virtual void CurrentSelectionChanged(long lOldID, long lNewID);
    /// The page has moved or changed its size.
    virtual void ClientAreaChanged(CRect rcPage);
    /// May change the rectangle of the drag picture, in client coordinates.
    virtual void ModifyDragRect(CRect& rect);
    /// May draw the page's content into a `DragFullWindow` picture; `rcPage` is in the picture's coordinates.
    virtual void ModifyFullWindowDragImage(const tagTab* pTab, CDC* pDC, CRect rcPage);
    /// Called after every drag with the tab's ID.
    virtual void DropRequest(long lID);

protected:
    virtual void DrawClientBorder(CDC* pDC, CRect rcBorder, CBrush* pFace, CBrush* pLight, CBrush* pShadow);
    virtual void DrawTab(CDC* pDC, const tagTab* pTab, CBrush* pFace, CBrush* pLight, CBrush* pShadow);
    virtual void DrawBackground(CDC* pDC, CRect rect, CBrush* pFace);
    virtual void DrawBorder(CDC* pDC, CRect rcBorder, CBrush* pFace, CBrush* pLight, CBrush* pShadow);
    virtual void DrawFocusUnderline(CDC* pDC, CBrush* pFace, CBrush* pLight, CBrush* pShadow);
    /// May add items to the context menu of a tab, whose ID is `m_lContextTabID`.
    virtual void AppendInContextMenu(CMenu& menu) const;

    void CalcTabPositions(BOOL bInvalidate);
    void CalcTabPositionsEx(BOOL bInvalidate);
    void CalcTabLeftRightPosition(long lStart, long& lCount, const CRect& rcControl);
    void CalcTabTopBottomPosition(long lStart, long lTop, long& lCount, long& lRowHeight, const CRect& rcControl);
    void PadRow(long lStart, BOOL bRecursive);
    void AllocateSpareSpaceInRow(long lStart, long lSpare, long lCount);
    void RotateTabsForward();
    void RotateTabsBackward();
    long IndexIntoRow(long lIndex) const;
    void UpdateTabsIndexPositions();
    void PositionTabs();
    void SetUnderlineAndBold(CPoint point);
    BOOL LeftButtonDown() const;
    void FreeTabStruct(tagTab* pTab);
    void Paint(CDC* pDC);

    BOOL LoadThumbNails(CBitmap* pUp, CBitmap* pFly, UINT nUpID, UINT nFlyID, CSize& szLoaded);
    BOOL ThumbNailLoader(UINT nID, CBitmap* pBitmap);
    BOOL CreateMask(CBitmap* pBitmap, CBitmap* pMask, long cx, long cy);
    void PaintThumbNail(CDC* pDC, int bUp, const tagTab* pTab, CPoint point);
    static CSize GetTextDim(const CString& strText, CFont* pFont);
    static void CreateFonts();

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnHideTab();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnDropOverTab(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CRect m_rcControl;
    CRect m_rcPage;
    long m_lContextTabID = -1;

    // The drag.
    long m_lDropHighlightID = -1;
    /// The tab control that was last told about the drag. A handle: the control may go while the drag runs.
    HWND m_hWndDropTarget = nullptr;
    CPoint m_ptLastDropPos;
    long m_lDraggedID = -1;
    /// 0 idle, 2 armed by a press, 1 dragging.
    int m_nDragState = 0;
    CPoint m_ptPress;
    CImageList m_dragImageList;
    CBitmap* m_pDragBitmap = nullptr;
    CBitmap* m_pDragMask = nullptr;
    long m_lTabLeft = 0;
    CDC m_dragDC;
    HGDIOBJ m_hDragOldBitmap = nullptr;
    CRect m_rcDrag;
    CPoint m_ptLastDrag;
    CPoint m_ptDragOffset;
    DragStyle m_dragStyle = DragFocusRect;

    TabList m_visibleTabs;
    TabList m_invisibleTabs;
    long m_lCurrentSelection = -1;
    long m_lClientBorderWidth = 2;
    long m_lClientBorderHeight = 2;
    long m_lTabBorderWidth = 2;
    long m_lTabBorderHeight = 2;
    BOOL m_bHoverCapture = FALSE;
    long m_lHotTabID = -1;
    CDC m_backBufferDC;
    CBitmap m_backBuffer;
    Appearance m_appearance = AppearanceFlat;
    BOOL m_bPadTabs = FALSE;

    // The drag's steps.
    void InitFullWindowDragImage(CPoint point);
    void InitFullTabDragImage(CPoint point);
    void InitFocusDragImage(CPoint point);
    void DragEnter(CPoint point);
    void DragMove(CPoint point);
    void BltDragImage(CPoint point);
    void EndDrag();
    void UpdateDstDragTab(CPoint ptScreen);
    void UpdateDesktop(CPoint ptScreen);

private:
    static constexpr int kStateArmed = 2;
    static constexpr int kStateDragging = 1;

    /// The band of rows, above the page.
    CRect TabsBand() const { return CRect(m_rcControl.left, m_rcControl.top, m_rcControl.right, m_rcPage.top); }
    bool IsInLastRow(const tagTab* pTab) const { return pTab->rcTab.bottom == m_rcPage.top; }
    void BringRowDown(tagTab* pTab);
    void SelectionPasses(long lIndex);
    void MarkNotSelected(long lID);
    void InvalidateHot(const tagTab* pTab);
    void ForgetHover();
    void RefreshHover();
    /// Pictures for drag styles 0 and 1: the rows above the tab and, for `bPage`, its page's content go.
    void InitImageListDrag(CPoint point, CRect rect, bool bContent);
    void TellTarget(HWND hWnd, const POINT* pPoint);
    /// Ends the picture and the highlight; the drag is over.
    void StopDragging();
    void RecreateBackBuffer();
    BOOL SetBlock(tagTab* pTab, const void* pData);

    /// The style of the drag that runs, taken when it starts: a picture is ended the way it was begun, and a style-2
    /// drag always unlocks the desktop, whatever `SetDragStyle` is told meanwhile.
    DragStyle m_runningDragStyle = DragFocusRect;
    /// The picture of a style 0 or 1 drag, given back also when the window goes mid-drag.
    ImageListDrag m_imageDrag;
};
