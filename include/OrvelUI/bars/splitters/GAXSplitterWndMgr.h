#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/String.h>
#include <OrvelFramework/Wnd.h>

#include <list>

class CFrameWnd;
class GAXButton;
class GAXControlBar;
class GAXSplitterWnd;

/// A child window that holds several splitter windows in one place and shows one at a time. Along its left or right
/// edge a selector panel has a button per splitter window, with its name written downwards; a click brings that
/// splitter window to the front. When the buttons do not fit, two scroll buttons at the top of the column move them.
///
/// Splitter windows can be taken out of the selection and offered again. Once only one is offered the panel goes,
/// and only offering a second brings it back. A control bar that hosts the manager takes the docked sizes of the
/// splitter window in front.
class ORVELUI_API GAXSplitterWndMgr : public CWnd
{
    DECLARE_SERIAL(GAXSplitterWndMgr)

public:
    /// Where the selector panel lies.
    enum ControlPanel : int
    {
        PanelNone = 0,
        PanelLeft = 1,
        PanelRight = 2
    };

    /// One splitter window and its selector button, both owned by the manager.
    struct tagSplitterWnd
    {
        GAXSplitterWnd* m_pSplitterWnd = nullptr;
        CString m_strName;
        /// The splitter window's control identifier and the selector button's command.
        UINT m_nID = 0;
        GAXButton* m_pButton = nullptr;
        /// The size of the rotated caption bitmap, at the origin.
        CRect m_rcCaption;
        CSize m_szDockVert;
        CSize m_szDockHorz;
        /// Taking part in the selection.
        bool m_bVisible = true;
        /// The number of entries when it was added.
        int m_nOrder = 0;
        CBitmap m_bmpCaption;
    };

    /// The gap between the selector column and the splitter windows.
    static constexpr int kPanelGap = 6;

    GAXSplitterWndMgr();
    ~GAXSplitterWndMgr() override;

    /// FALSE without a parent, or when the window cannot be made (which is also reported as a broken contract).
    BOOL Create(CWnd* pParent, CRect rect, ControlPanel panel, UINT nID);

    /// Takes ownership of the splitter window, which has no window yet, and makes it a hidden child with the ID. The
    /// width is its docked width at a side. FALSE, leaving the splitter window the caller's, when an entry has the ID,
    /// and with a contract report when its window or its selector's cannot be made, as before the manager has its own.
    BOOL AddSplitterCtrl(GAXSplitterWnd* pSplitterWnd, CString strName, UINT nID, long nDockedWidth);

    /// Shows that splitter window and hides the others; the hosting bar takes its docked sizes, and with
    /// `bRecalculate` its frame lays itself out at idle time. 0 when no offered entry has the ID, else 1.
    int MakeSplitterCtrlTopMost(UINT nID, int bRecalculate);
    BOOL SelectControlPanelBtn(UINT nID);
    /// The ID of the first entry whose selector button is checked, or UINT(-1).
    UINT GetSelectedControlPanelBtn() const;

    /// Takes a splitter window out of the selection, bringing another to the front when it was in front; the hosting
    /// bar hides when none is left. False when no entry has the ID.
    bool HideSplitterCtrl(UINT nID);
    /// Offers it again, and shows the hosting bar when none was offered. False when no entry has the ID.
    bool ShowSplitterCtrl(UINT nID);

    /// The width of the selector column.
    int GetButtonWidth() const { return m_nColumnWidth; }
    ControlPanel GetControlPanel() const { return m_panel; }
    /// Takes effect at the next size.
    void SetControlPanel(ControlPanel panel) { m_panel = panel; }
    tagSplitterWnd* GetCurrentVisibleSplitterCtrl() const;
    tagSplitterWnd* SplitterCtrlFromID(UINT nID) const;
    /// Counts of the offered entries, and of the others.
    long GetVisibleSplitterCtrlCount() const;
    long GetInvisibleSplitterCtrlCount() const;
    /// By position among the offered (or the other) entries, in the order added; null past the end.
    tagSplitterWnd* VisibleSplitterCtrlFromIndex(long nIndex) const;
    tagSplitterWnd* InvisibleSplitterCtrlFromIndex(long nIndex) const;
    /// Stores the docked sizes in the entry in front, if any.
    void UpdateDockHorzVert(CSize szHorz, CSize szVert);

    /// Between a rectangle that includes the selector column and gap, and the splitter windows' part of it.
    CRect ClientFromScreenArea(CRect rc) const;
    CRect ScreenFromClientArea(CRect rc) const;

    /// Forwarded to the splitter window with that ID; FALSE when no entry has it.
    BOOL AddPage(UINT nSplitterID, CWnd* pPage, UINT nPageID, int nMinHeight);
    BOOL DelAllPages(UINT nSplitterID, long nStart);
    BOOL DelPage(UINT nSplitterID, UINT nPageID);

    /// The caption font: 14 pixels, running downwards.
    void CreateVerticalFont();
    /// A copy of the font's description, running downwards.
    void CreateVerticalFont(CFont* pFont);

    /// Forwarded to the splitter window in front.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler);
    /// A command whose identifier is an entry's ID also brings that splitter window to the front.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void Serialize(CArchive&) override {}

    /// The entries, in the order added.
    const std::list<tagSplitterWnd*>& GetEntries() const { return m_entries; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSysColorChange();
    void OnScrollUp();
    void OnScrollDown();

    CRect m_rcSplitterArea;
    CRect m_rcClient;
    int m_nColumnWidth = 0;
    GAXButton* m_pScrollUp = nullptr;
    GAXButton* m_pScrollDown = nullptr;
    int m_nScrollPosition = 0;
    ControlPanel m_panel = PanelNone;
    ControlPanel m_createdPanel = PanelNone;
    CFont m_fontCaption;
    int m_nScrollGap = 10;
    int m_nHorzMargin = 3;
    int m_nVertMargin = 8;
    std::list<tagSplitterWnd*> m_entries;

    DECLARE_MESSAGE_MAP()

private:
    void CalculateAreas(int cx, int cy);
    void UpdateSize(int cx, int cy);
    void RepositionSplitterCtrls();
    void RepositionButtons();
    int GetButtonHeightNeeded() const;
    int GetButtonHeightAvailable() const;
    int GetScrollButtonHeightTaken() const;
    int GetHeightLastInvisibleButton() const;
    int GetLastBtnPosition() const;
    int GetInvisibleButtonCount() const;
    int GetFirstVisibleButtonIndex() const;
    bool IncrementScrollPosition();
    bool DecrementScrollPosition();
    static void SetInitialDockSize(tagSplitterWnd& entry, long nWidth);
    static BOOL VisibleBitSet(const CWnd* pWnd);

    void RenderCaption(tagSplitterWnd& entry);
    bool ScrollButtonsVisible() const;
    int ColumnX() const;
    int ButtonHeight(const tagSplitterWnd& entry) const;
    /// The nearest GAXControlBar round the manager, or null.
    GAXControlBar* HostingBar() const;
    /// The frame that shows and hides the hosting bar: the bar's own, or the one behind its floating frame.
    CFrameWnd* HostingFrame() const;
    int IndexOf(const tagSplitterWnd* pEntry) const;
    /// Leaves out of a device context what the splitter windows and buttons paint themselves.
    void ExcludeChildren(CDC& dc) const;
    void RefreshAll();
};
