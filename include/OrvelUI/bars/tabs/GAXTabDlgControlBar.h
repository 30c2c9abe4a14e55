#pragma once

#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>

class GAXTabDlgCtrl;
class GAXTabDlgControlBarMgr;

/// A bar whose whole client area is one GAXTabDlgCtrl, with dialog pages on its tabs. Its manager moves tabs between
/// bars, onto the desktop and into the studio bar, and restores them from a layout. A floating bar's frame takes the
/// size of the current tab's page, and can be resized when that tab is resizable.
///
///     bar.Create(ID_TOOLS, L"Tools", this, CSize(220, 300), TRUE, TRUE, TRUE, WS_CHILD | WS_VISIBLE | CBRS_LEFT);
///     bar.SetManager(&m_tabManager);
///     bar.CreateTabDlgCtrl()->AddTab(...);
///     m_tabManager.AttachDialogToTab(kBrushTab, kBrushPage);
class ORVELUI_API GAXTabDlgControlBar : public GAXControlBar
{
    DECLARE_SERIAL(GAXTabDlgControlBar)

public:
    /// The control identifier of the tab control.
    static constexpr UINT kTabCtrlID = 3003;
    /// What a bar without a tab control asks of its floating frame.
    static constexpr CSize kDefaultFloatingSize{300, 180};

    GAXTabDlgControlBar() = default;
    /// Deletes the tab control and leaves the manager's list.
    ~GAXTabDlgControlBar() override;

    /// Takes the bar off the list of the manager that it had, and puts it on the new one's.
    void SetManager(GAXTabDlgControlBarMgr* pManager);
    GAXTabDlgControlBarMgr* GetManager() const { return m_pManager; }

    /// Null, after a contract failure, without a window.
    virtual GAXTabDlgCtrl* CreateTabDlgCtrl();
    GAXTabDlgCtrl* GetTabDlgCtrl() const { return m_pTabCtrl; }

    virtual BOOL ShowTab(long lTabID, long lIndex);
    virtual BOOL HideTab(long lTabID);
    virtual BOOL TabVisible(long lTabID, int& bVisible);
    /// The current tab's title becomes the bar's, and a floating frame takes its page's size and resizability.
    virtual void RefreshBar();
    /// Hands a finished drag to the manager.
    void DropRequest(GAXTabDlgCtrl* pTabCtrl, long lTabID, CPoint ptScreen);

    int GetTabPad() const;
    void SetTabPad(int bPad);
    BOOL RecalculateTabResizeDims();

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL QueryDesiredMiniDockFrameWndDim(const GAXMiniDockFrameWnd* pFrame, CSize* pSize) override;
    /// Hides the bar and then each of its tabs, so that the manager can show them again one by one.
    bool CloseFloatingFrame() override;
    bool SizesFloatingFrame() const override;

    GAXControlBarInfo* GetControlBarInfoStruct() override;
    BOOL GetBarInfo(GAXControlBarInfo* pInfo) override;
    void SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame) override;

protected:
    void ClientAreaChanged(CRect rcClient) override;
    CDockContext* CreateDockContext() override;

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

    CRect m_rcClient;
    GAXTabDlgControlBarMgr* m_pManager = nullptr;
    GAXTabDlgCtrl* m_pTabCtrl = nullptr;
};

/// The stored form of a tab-dialog bar: the base record, the tab control's look, and one record per tab.
class ORVELUI_API GAXTabDlgControlBarInfo : public GAXControlBarInfo
{
    DECLARE_SERIAL(GAXTabDlgControlBarInfo)

public:
    struct tagTab
    {
        long lTabID = 0;
        long lPosition = 0;
        CString csText;
        long bDragable = 0;
        UINT uiThumbUp = 0;
        UINT uiThumbFly = 0;
        CSize szThumbDim;
        CRect rResizeDim;
        CSize rResizeDimMax{-1, -1};
        CSize rResizeDimMin{-1, -1};
        long rResizeDimbDlgUnits = 0;
        long bResizable = 0;
        CUIntArray arrDlgIDs;
        long lTopMostDlgID = 0;
    };

    GAXTabDlgControlBarInfo() = default;
    ~GAXTabDlgControlBarInfo() override;

    BOOL SaveState(LPCWSTR lpszProfileName, int nIndex) override;
    /// Stops at the first tab that the profile lacks, whatever the stored count says.
    BOOL LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState) override;

    long m_lClientBorderWidth = 0;
    long m_lClientBorderHeight = 0;
    long m_lTabBorderWidth = 0;
    long m_lTabBorderHeight = 0;
    long m_lCurSelID = 0;
    long m_lDragStyle = 2;
    long m_lAppearance = 0;
    long m_bPadTabs = 0;
    CTypedPtrList<CPtrList, tagTab*> m_listVisibleTabs;
    CTypedPtrList<CPtrList, tagTab*> m_listInvisibleTabs;

private:
    static void SaveTabInfo(const CString& strSection, const tagTab& tab);
    /// FALSE when the profile has no such section.
    static BOOL LoadTabInfo(const CString& strSection, tagTab& tab);
};
