#pragma once

#include <OrvelUI/bars/core/GAXControlBarMgr.h>
#include <OrvelUI/bars/tabs/GAXTabDlgCtrl.h>

#include <OrvelFramework/Wnd.h>

#include <map>

class GAXDialog;
class GAXTabDlgControlBar;
class GAXTabDlgControlBarMgr;

/// The manager's hidden window, which takes the requests that tab controls post when their own mouse handling is over.
class ORVELUI_API GAXTabDlgControlBarMgrWnd : public CWnd
{
    DECLARE_DYNAMIC(GAXTabDlgControlBarMgrWnd)

public:
    /// Creates the window at once.
    explicit GAXTabDlgControlBarMgrWnd(GAXTabDlgControlBarMgr* pManager);

protected:
    /// lParam is the tab's identifier.
    LRESULT OnDropRequest(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddTabToStudioRequest(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    GAXTabDlgControlBarMgr* m_pManager;
};

/// The tab-dialog bars of one frame. It owns the dialog pages that the host registers, carries out the moves of tabs
/// between its bars, onto the desktop and into the studio bar, snaps their floating frames to each other, and saves
/// and restores them with the frame's layout. Register the pages before a layout is loaded.
class ORVELUI_API GAXTabDlgControlBarMgr : public GAXControlBarMgr
{
public:
    /// The tag of the records of this manager's bars.
    static constexpr LPCWSTR kManagerTag = L"GAXTabDlgControlBarMgr";

    struct tagDlg
    {
        GAXDialog* pDlg = nullptr;
        UINT nDlgID = 0;
    };

    GAXTabDlgControlBarMgr();
    /// Destroys and deletes the registered pages, then the bars.
    ~GAXTabDlgControlBarMgr() override;

    /// The manager owns the page from then on. FALSE for a null page or an identifier that is registered.
    BOOL RegisterDialog(UINT nDlgID, GAXDialog* pDlg);
    BOOL AttachDialogToTab(long lTabID, UINT nDlgID);
    BOOL AttachDialogToInvisibleTab(long lTabID, UINT nDlgID);
    GAXDialog* GetRegisteredDialog(UINT nDlgID) const;

    /// The first bar that holds the tab, shown or hidden, or null.
    GAXTabDlgCtrl* GetTabCtrlFromTabID(long lTabID) const;
    GAXTabDlgControlBar* GetBarFromTabID(long lTabID) const;
    GAXDialog* GetDlgFromIDs(long lTabID, long lDlgID) const;

    BOOL HideTab(long lTabID);
    BOOL ShowTab(long lTabID, long lIndex);
    BOOL TabVisible(long lTabID, int& bVisible);

    /// Carries out the drop that a tab control has posted.
    BOOL DropRequest(long lTabID);
    BOOL DropRequest(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID, CPoint ptScreen);
    BOOL DropOnSource(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID, CPoint ptScreen);
    BOOL DropOnTabCtrl(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID, CPoint ptScreen);
    BOOL DropOnTabCtrl(GAXTabDlgControlBar* pSourceBar, GAXTabDlgControlBar* pTargetBar, GAXTabDlgCtrl* pTabCtrl,
                       long lTabID, long lIndex);
    /// A new floating bar at the point. With `bCheckTabs` a point on a tab of a shown bar is no desktop.
    BOOL DropOnDesktop(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID, CPoint ptScreen,
                       BOOL bCheckTabs, GAXTabDlgControlBar** ppNewBar = nullptr);
    /// -1 appends the tab to the studio bar's.
    BOOL AddToStudioRequest(long lTabID, long lIndex);

    BOOL PostMessageW(UINT nMessage, WPARAM wParam, LPARAM lParam);
    void RemoveAllDropRequest();
    void RemoveAllStudioAddRequest();
    HWND GetHelperWindow() const { return m_wndHelper.m_hWnd; }

    /// Below 1 is refused.
    BOOL SetStickyThreshold(long lPixels);
    long GetStickyThreshold() const { return m_lStickyThreshold; }
    /// Snaps a floating frame that is being moved to the edges of the other floating frames.
    BOOL ValidateMoveDim(const GAXControlBar* pBar, CRect rcProposed, CRect& rcSnapped) const;
    BOOL ValidateResizeWidth(const GAXControlBar* pBar, long& lDelta, int bLeftEdge) const;
    BOOL ValidateResizeHeight(const GAXControlBar* pBar, long& lDelta, int bTopEdge) const;
    long ValidateHeight(const GAXControlBar* pBar) const;
    BOOL GetMiniDockFrameDim(CRect& rect, long lTabID) const;

    /// Kept while a layout loads, and applied when it has.
    void KeepResizableCurrentDim(long lTabID, CRect rect);
    void KeepParentMiniDockDim(long lTabID, CSize size);
    void KeepCurrentSelection(long lTabID);

protected:
    friend class GAXTabDlgControlBar;

    BOOL GetDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar) override;
    BOOL SetDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord) override;
    void DynCreateBar(GAXControlBarInfo* pInfo) override;
    void EndLoadState() override;
    BOOL DeleteState(LPCWSTR lpszBarSection) override;

private:
    /// The members that are tab-dialog bars, in list order.
    std::vector<GAXTabDlgControlBar*> TabBars() const;
    bool IsManaged(const GAXTabDlgControlBar* pBar) const;
    GAXTabDlgControlBar* BarWithVisibleTab(long lTabID) const;
    BOOL MoveTab(GAXTabDlgControlBar* pSourceBar, GAXTabDlgCtrl* pSource, GAXTabDlgControlBar* pTargetBar, long lTabID,
                 long lIndex);
    void RemoveRequests(UINT nMessage);

    GAXTabDlgControlBarMgrWnd m_wndHelper{this};
    CDWordArray m_arrKeptSelections;
    std::map<long, CSize> m_mapKeptFrameSizes;
    std::map<long, CRect> m_mapKeptPageRects;
    CList<tagDlg*> m_listDlgs;
    long m_lStickyThreshold = 25;
};
