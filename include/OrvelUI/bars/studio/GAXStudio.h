#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/splitters/GAXSplitterWnd.h>
#include <OrvelUI/bars/tabs/GAXTabBar.h>

#include <OrvelCommon/KTObject.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/ToolTipCtrl.h>

#include <memory>
#include <vector>

class CArchive;
class CDockBar;
class CFrameWnd;
class ScreenOutline;

/// The studio: tabbed side panels of one frame window. Each panel, a barlet, shows one of its pages at a time beside a
/// column of tabs; it docks at the left or right side of the frame or floats. The user drags a tab out of a barlet to
/// put its page into another barlet, or into a new one at a free side or floating where the tab is dropped, and drags a
/// whole barlet onto another one to merge the two.
///
///     m_pStudio = new GAXStudio::Manager(false);
///     m_pStudio->Create(this, CSize(180, 260));
///     m_pStudio->AddPage(new LayersPage);      // the same pages in the same order every time
///     m_pStudio->AddPage(new BrushesPage);
///     if (!m_pStudio->LoadState())
///         m_pStudio->DefaultLayout();
///     ...
///     m_pStudio->SaveState();                  // before the frame closes
///     m_pStudio->Destroy();                    // before the frame's windows go
///     delete m_pStudio;
namespace GAXStudio
{
class Barlet;
class Manager;
class Page;

/// Draws the outline of a tab that is dragged out of a barlet, straight on the screen: the page with its tab, thin
/// where the tab would go into a barlet or dock at a side of the main window, thick and patterned where it would
/// float.
class ORVELUI_API Dragger
{
public:
    explicit Dragger(Manager* pManager);
    virtual ~Dragger();
    Dragger(const Dragger&) = delete;
    Dragger& operator=(const Dragger&) = delete;

    /// Both rectangles are on the screen; the later points are measured from `ptStart`.
    void StartDrag(const CRect& rcTab, const CRect& rcPage, CPoint ptStart);
    void Move(CPoint pt, bool bOverBarlet);
    /// Removes the outline and gives the screen back. Harmless when no drag runs.
    void EndDrag();
    bool IsDragging() const { return m_pScreen != nullptr; }
    /// AFX_IDW_DOCKBAR_LEFT or AFX_IDW_DOCKBAR_RIGHT when the page touches that edge of the main window and no barlet
    /// docks there yet, else 0.
    DWORD IsDocking() const;
    CRect GetTotalRect() const;
    CRect GetPageRect() const { return m_rcPage; }
    bool IsDockingLook() const { return m_bDockingLook; }

private:
    void InitDC();
    void DrawFocusRect(bool bPrevious);
    void DrawThing(const CRect& rcPage, const CRect& rcTab, bool bDockingLook);

    Manager* m_pManager;
    std::unique_ptr<ScreenOutline> m_pScreen;
    CPoint m_ptStart;
    CRect m_rcTabStart, m_rcTabPrev, m_rcTab;
    CRect m_rcPageStart, m_rcPagePrev, m_rcPage;
    bool m_bDockingLook = false;
    bool m_bDockingLookPrev = false;
    CPen m_penPattern;
    CPen m_penThin;
    HGDIOBJ m_hOldPen = nullptr;
    int m_nOldRop = 0;
};

/// The column of page tabs along the right side of a barlet. A click selects a page; a drag beyond 10 pixels takes
/// the page out and drops it where the button is released.
class ORVELUI_API TabBar : public GAXTabBar
{
public:
    enum DragState : int
    {
        Idle = 0,
        Armed = 1,
        Dragging = 2,
    };

    explicit TabBar(Manager* pManager);

    void SetParent(Barlet* pBarlet) { m_pBarlet = pBarlet; }
    Barlet* GetBarlet() const { return m_pBarlet; }
    /// Deletes the tab and lays out the rest; the selection number stays. The index must be valid.
    void RemoveItem(int nIndex);
    int GetDragState() const { return m_nDragState; }
    const Dragger& GetDragger() const { return m_dragger; }

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    int m_nDragState = Idle;
    CPoint m_ptPress;
    Dragger m_dragger;
    Manager* m_pManager;
    Barlet* m_pBarlet = nullptr;
};

/// One panel of content in the studio: a splitter window with a title, an ID that names it in stored layouts and
/// picks its tab's image, a font of its own and the height it had when its barlet last floated. Derive from it, and
/// fill it in Init, which runs when the window has been made.
class ORVELUI_API Page : public GAXSplitterWnd
{
public:
    explicit Page(int nID);
    Page(int nID, const CString& strTitle);

    /// A tab shows the title that the page had when it joined its barlet.
    CString& GetTitle() { return m_strTitle; }
    const CString& GetTitle() const { return m_strTitle; }
    int GetID() const { return m_nID; }
    void SetBarlet(Barlet* pBarlet) { m_pBarlet = pBarlet; }
    Barlet* GetBarlet() const { return m_pBarlet; }
    bool IsVisible() const { return IsWindowVisible() != FALSE; }
    /// -1 until the page has floated.
    int GetFloatingHeight() const { return m_nFloatingHeight; }
    void SetFloatingHeight(int nHeight) { m_nFloatingHeight = nHeight; }

    // ---- Hooks for the host
    /// The window exists, with its font and tooltips.
    virtual void Init() {}
    /// The page has its first size with some area.
    virtual void OnFirstSize() {}
    /// The page has become its barlet's selected one.
    virtual void DoActivate() {}
    /// The barlet has laid its pages out at this size.
    virtual void DoSize(int /*nWidth*/, int /*nHeight*/, bool /*bDocked*/) {}

    /// The floating height, in a stored layout.
    virtual bool GetProperties(IClassProperty* pNode) const;
    virtual bool SetProperties(IClassProperty* pNode);
    void Serialize(CArchive& ar) override;

protected:
    /// Gives the page font to the page's direct children.
    void SetFont();
    virtual void AddToolTip(CWnd* /*pWnd*/, UINT /*nID*/) {}
    /// The tooltip part of a string resource: after its first "\n", or before one that ends it.
    void GetToolTipString(UINT nID, CString& strText) const;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnToolTipNotify(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    /// The tips of the page's controls, which a derived page adds to it.
    CToolTipCtrl m_toolTip;
    CString m_strTitle;
    bool m_bFirstSize = false;
    Barlet* m_pBarlet = nullptr;
    int m_nID;
    CFont m_font;
    int m_nFloatingHeight = -1;
};

/// Moves a barlet by its gripper or floating caption, and sizes a floating one. A barlet docks only at the left or
/// right side, not where another visible barlet docks, keeps its width between docked and floating, and merges into a
/// barlet that it is dropped on. Ctrl keeps it floating; Escape and the right button cancel.
class ORVELUI_API DockContext : public CDockContext
{
public:
    explicit DockContext(Barlet* pBarlet);

    void StartDrag(CPoint pt) override;
    void StartResize(int nHitTest, CPoint pt) override;

protected:
    void MeasureDragRects(const CRect& rcBar, CPoint pt) override;
    void Move(CPoint pt) override;
    DWORD CanDock() override;
    ScreenOutline::Shape GetOutline() const override;
    void EndDrag() override;
    /// Over a side that takes the barlet, however short the move.
    bool ShouldDock() const override;
    void DockAt(CDockBar& dockBar, const CRect& rect) override;
    DWORD GetFloatAlignment() const override { return CBRS_ALIGN_LEFT; }
    void FloatAt(CPoint ptFrame, DWORD dwStyle) override;
    std::optional<CSize> TrySize(int nLength, DWORD dwMode) override;
    void OnCancelled() override;

    Barlet* m_pBarlet;
    bool m_bOverBarlet = false;
    CSize m_szFloatBefore;
};

/// A panel of the studio: a control bar that holds pages, shows one at a time and offers a tab for each. It deletes
/// itself when its window is destroyed, and destroys and deletes the pages it still holds then.
///
/// A derived barlet may override the hooks; the studio's own layout store keeps only where barlets stand, so a host
/// that wants its pages back in their barlets derives a barlet and a manager that store them.
class ORVELUI_API Barlet : public GAXControlBar
{
    DECLARE_DYNAMIC(Barlet)

public:
    /// What a barlet adds round its page area with a tab column `kTabColumn` thick: the margins and the tab column,
    /// and docked its borders too. A tab font of another height widens or narrows the column by the difference.
    static constexpr int kDockedExtraWidth = 45;
    static constexpr int kFloatingExtraWidth = 35;
    static constexpr int kFloatingExtraHeight = 16;
    static constexpr int kMargin = 8;
    static constexpr int kTabColumn = 19;

    explicit Barlet(Manager* pManager);
    ~Barlet() override;

    /// Docks the barlet at the right side of the frame, shown or hidden.
    bool Create(CFrameWnd* pFrame, CSize sizePage, bool bVisible);

    // ---- Pages
    /// Answers the new page's index.
    int AddPage(Page* pPage, bool bNoSelect);
    /// The page stays the caller's: hidden and without a parent. An index outside the pages throws
    /// CInvalidArgException, as GetIDFromIndex and GetPageRect do.
    Page* RemovePage(int nIndex, bool bNoReselect);
    bool RemovePage(Page* pPage);
    void RemoveAllPages();
    /// Moves every page to the end of the target's and removes this barlet. Nothing happens for the barlet itself.
    bool MoveAllPagesTo(Barlet* pTarget);
    Page* FindPageFromID(int nID) const;
    int FindIndexFromID(int nID) const;
    int GetIDFromIndex(int nIndex) const;
    /// Null for an index outside the pages.
    Page* GetPage(int nIndex) const;
    int GetNumPages() const { return static_cast<int>(m_pages.size()); }
    Manager* GetManager() const { return m_pManager; }
    TabBar& GetTabBar() { return m_tabBar; }

    // ---- Selection and visibility
    /// -1 for none.
    void SetCurSel(int nIndex);
    int GetCurSel() const { return m_tabBar.GetCurSel(); }
    /// The nearest page with a visible tab before the selection, else after it, else -1.
    int FindSafeSel() const;
    /// `nShow` is 0 to hide, 1 to show and 2 to toggle. False when no page has the ID.
    bool ShowPage(int nID, int nShow, bool bNoSelect);
    void ShowAllPages(int nShow);
    bool IsPageVisible(int nIndex) const { return !m_tabBar.IsItemHidden(nIndex); }
    int GetNumVisiblePages() const;
    void ShowBarlet(bool bShow) { ShowControlBar(bShow, bShow); }

    // ---- Geometry
    /// The barlet's window, or its floating frame's.
    void GetRect(CRect& rect) const;
    /// The client rectangle of page 0; without a page it throws CInvalidArgException.
    void GetPageRect(CRect& rect) const;
    /// The alignment bits while docked at a side of the frame, else 0 (floating, or not made yet).
    DWORD GetDockedSide() const;
    bool IsBarletDocked() const { return m_bDocked; }
    int GetPageFloatingHeight(int nIndex) const;
    CSize GetPageSize() const { return m_sizePage; }
    CSize GetPageSize(bool bDocked, int nIndex) const;
    void SetPageSize(CSize size);
    /// The bar's docked and floating sizes round a page area of that size.
    CSize DockedSizeFor(CSize sizePage) const;
    CSize FloatingSizeFor(CSize sizePage) const;
    void SetPageWidth(int nWidth);
    /// Ignores `nCount` more client-area changes while it lives; on every way out the count is as it was before. The
    /// dock context and the manager hold one around a dock or float, whose layouts would overwrite the page size.
    [[nodiscard]] ScopedRestore<int> SkipLayouts(int nCount)
    {
        return {m_nSkipLayouts, m_nSkipLayouts + nCount, WindowWatch(*this)};
    }
    /// The same, by hand: the count of client-area changes to ignore grows until ClearLayoutSkips.
    void IgnoreNextSize(int nCount) { m_nSkipLayouts += nCount; }
    /// Set, an edge drag resizes the bars as it goes; clear, it draws a tracker line. This replaces the system's
    /// full-window-drag setting until the system's settings next change.
    void SetSolidDrag(int bSolid) { m_bDragShowContent = bSolid; }
    int GetLayoutSkipCount() const { return m_nSkipLayouts; }
    void ClearLayoutSkips() { m_nSkipLayouts = 0; }

    // ---- Overrides
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    /// Barlets stay out of the frame's layouts; the studio stores itself.
    BOOL GetBarInfo(GAXControlBarInfo*) override { return FALSE; }
    CMiniDockFrameWnd* CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle) override;
    CDockContext* CreateDockContext() override;
    /// The pages, their order, hidden tabs and the current page, in the older stored form.
    void Serialize(CArchive& ar) override;

    // ---- Hooks
    virtual void OnDragStart(CPoint) {}
    virtual void OnDragMove(CPoint) {}
    /// A drag ended: a barlet dropped on another one gives it all its pages.
    virtual void OnDragEnd();
    /// Hides every visible page. True lets the caller hide the bar as well.
    virtual bool OnHideButtonPressed(bool bDocked);
    /// Floating, gives the pages to the barlet docked at the right or left, or docks at the right. True lets the caller
    /// go on with the double click.
    virtual bool OnTitleDblClk(bool bDocked);
    /// Without sideways sizing the side edges and corners are refused.
    virtual bool OnVerifyHitTest(UINT nHitTest);
    virtual void OnDockOrFloat(bool bDocked);
    /// Lays the pages out in the client area as it is.
    virtual void DoSize();
    /// False where another visible barlet docks at that dock bar's side.
    virtual bool DockRequest(CDockBar* pDockBar);
    /// Where a barlet docks already at that side, it takes this one's pages.
    virtual void PreDock(DWORD dwSide);
    virtual void PreDock(CDockBar* pDockBar);

protected:
    friend class Manager;
    friend class TabBar;

    void ShowPageByIndex(int nIndex, int nShow, bool bNoSelect);
    Page& PageAt(int nIndex) const;
    void HideTabOf(int nIndex);
    void ClientAreaChanged(CRect rcClient) override;
    CFrameWnd* HoldingFrame() const;
    /// How much thicker the tab column is than `kTabColumn`.
    int TabColumnGrowth() const;

    void OnMove(int x, int y);
    void OnDestroy();
    void OnNcLButtonUp(UINT nHitTest, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()

    TabBar m_tabBar;
    Manager* m_pManager;
    CFont m_fontTabs;
    bool m_bCreated = false;
    bool m_bDocked = true;
    int m_nSkipLayouts = 0;
    std::vector<Page*> m_pages;
    CSize m_sizePage;

private:
    void DeletePages();
    void HookFrame();
    void UnhookFrame();
    static bool IsHookInFront(HWND hFrame);
    static LRESULT CALLBACK FrameHook(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT FilterFrameMessage(WNDPROC previous, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    HWND m_hHookedFrame = nullptr;
};

/// The studio of one frame: the pool of pages that the host registered and the barlets that show them. It owns neither:
/// a barlet deletes itself with its window, and takes the pages it holds with it.
///
/// The stored layout keeps where the barlets stand, their page sizes, the pages' floating heights and whether the
/// studio shows. Which pages each barlet holds is kept only by a derived barlet that stores them in its own
/// GetProperties and SetProperties, made by an overriding AddBarlet: without one, a restored studio has empty barlets.
class ORVELUI_API Manager : public KTObject
{
    DECLARE_SERIAL(Manager)

public:
    explicit Manager(bool bCanSizeSideways = false);
    ~Manager() override;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    bool Create(CFrameWnd* pFrame, CSize sizeDefaultPage);
    /// Register every page before LoadState or DefaultLayout, in the same order every time.
    Page* AddPage(Page* pPage);
    /// A new barlet docked at the right; null for the default page size. Override it to make derived barlets. One
    /// whose window cannot be made stays in the list without a window, and RemoveBarlet or Destroy deletes it.
    virtual Barlet* AddBarlet(const CSize* pSizePage, bool bVisible);
    /// Hides the barlet and closes its window, which deletes it with the pages it still holds.
    void RemoveBarlet(Barlet* pBarlet);
    /// Every page in one barlet at the right.
    virtual void DefaultLayout();
    /// Destroys every barlet. Only deleting the manager may follow.
    void Destroy();

    Page* GetPage(int nID) const;
    Page* GetPageFromIndex(int nIndex) const;
    int GetNumPages() const { return static_cast<int>(m_pages.size()); }
    int GetNumBarlets() const { return static_cast<int>(m_barlets.size()); }
    Barlet* GetBarletFromIndex(int nIndex) const;
    Barlet* GetBarletFromPage(int nID) const;
    /// The first barlet docked at a side of the mask (CBRS_ALIGN_ bits).
    Barlet* GetDockedBarletFromSide(DWORD dwSide) const;
    /// The barlet docked at the right, else at the left.
    Barlet* FindDefaultBarlet() const;
    Barlet* BarletFromPoint(CPoint ptScreen) const;
    bool IsPageVisible(int nID) const;
    bool IsVisible() const { return m_bVisible; }
    bool CanSizeSideways() const { return m_bCanSizeSideways; }
    CImageList* GetImageList();
    CFrameWnd* GetFrame() const { return m_pFrame; }
    CSize GetDefaultPageSize() const { return m_sizeDefaultPage; }

    /// `nShow` is 0 to hide, 1 to show and 2 to toggle.
    void ShowPage(int nID, int nShow, bool bNoSelect);
    /// Shows or hides the whole studio.
    void Show(bool bShow);
    /// Takes the studio off the screen for a while, and puts back what was there; the visible flag stays.
    void Enable(bool bEnable);
    void ShowBarlets(bool bShow);
    /// When no page shows any more, the studio hides, and every tab comes back for the next Show.
    void CheckIfAllPagesHidden();

    // ---- The stored layout, in the registry value "Data" of the section "Studio"
    /// Failures are not reported.
    void SaveState() const;
    /// False when nothing sound is stored; the host then calls DefaultLayout.
    bool LoadState();
    /// The older form. Loading replaces every barlet.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* pNode) const override;
    bool SetProperties(IClassProperty* pNode) override;

protected:
    friend class TabBar;
    friend class Barlet;

    void RemoveAllBarlets();
    /// A tab of `pSource` was released at `ptCursor`; `dwDockBarID` names the free side of the frame it was over.
    virtual void DropTab(Barlet* pSource, int nIndex, CPoint ptCursor, CPoint ptOutline, DWORD dwDockBarID);
    /// A barlet whose window is going.
    void Forget(Barlet* pBarlet);
    /// Docks a restored barlet at the side of its status, or floats it at a point moved onto a screen.
    void PlaceRestored(Barlet* pBarlet, BYTE nStatus, CPoint ptTopLeft, CSize sizePage);
    BYTE StatusOf(const Barlet& barlet) const;
    CPoint TopLeftOf(const Barlet& barlet) const;
    /// A new barlet for a dropped tab: docked at the side that the dock bar names, or floating at the outline.
    Barlet* BarletForDrop(CSize sizePage, CPoint ptOutline, DWORD dwDockBarID);

    bool m_bVisible = true;
    CFrameWnd* m_pFrame = nullptr;
    CSize m_sizeDefaultPage;
    std::vector<Barlet*> m_barlets;
    /// Removed barlets whose posted close has not come yet: they still name this manager.
    std::vector<Barlet*> m_closing;
    std::vector<Page*> m_pages;
    CImageList m_imageList;
    bool m_bCanSizeSideways;
};
} // namespace GAXStudio
