#pragma once

#include <OrvelUI/bars/tabs/GAXTabCtrl.h>

class GAXDialog;
class GAXTabDlgControlBar;
class GAXTabDlgControlBarMgr;

/// The tab control of a tab-dialog bar: each tab carries modeless dialog pages, of which its top-most one shows while
/// the tab is selected, and limits for the page's size while the bar floats. The control re-parents, moves, shows and
/// hides the pages; it never destroys them.
///
/// Drops, the command "Add to studio bar" and presses go to the bar's manager, which moves tabs between bars.
class ORVELUI_API GAXTabDlgCtrl : public GAXTabCtrl
{
    DECLARE_DYNCREATE(GAXTabDlgCtrl)

public:
    /// The command of the context menu's item that sends the tab to the studio bar.
    static constexpr UINT kAddToStudioCommand = 32774;

    struct tagDlg
    {
        long lDlgID = 0;
        GAXDialog* pDlg = nullptr;
    };

    /// The pages of one tab, which the control owns; the dialogs stay the host's.
    struct tagTabDlgs
    {
        long lTabID = 0;
        long lTopMostDlgID = -1;
        CTypedPtrList<CPtrList, tagDlg*> listDlgs;
    };

    /// What `AddTab` is told of a page's size: -1 is no limit.
    struct tagResizeDim
    {
        CRect rect;
        long lMaxWidth = -1;
        long lMaxHeight = -1;
        long lMinWidth = -1;
        long lMinHeight = -1;
        BOOL bDlgUnits = FALSE;
    };

    /// Every tab added through `AddTab` has this as its user data, in pixels.
    struct tagResizeRecord
    {
        BOOL bResizable;
        RECT rcPage;
        long lMaxWidth;
        long lMaxHeight;
        long lMinWidth;
        long lMinHeight;
    };

    GAXTabDlgCtrl() = default;
    ~GAXTabDlgCtrl() override;

    /// A limit that the page's own size breaks is reported and kept. This is the only way to add a tab: the control
    /// keeps a resize record as each tab's user data, so the base form, which takes the host's own data, is hidden.
    BOOL AddTab(long lID, long lIndex, CString strTitle, int bDragEnabled, UINT nThumbUpID, UINT nThumbFlyID,
                CSize szThumbnail, tagResizeDim resizeDim, int bResizable, int bSelect, int bVisible);

    /// Puts a page on a shown tab, creating its window from its template if it has none. FALSE for a missing tab or
    /// page, a dialog ID that the tab has, or a page that cannot be created.
    BOOL AttachDialog(long lTabID, long lDlgID, const GAXDialog* pDlg);
    /// Copies another control's pages onto a shown tab that has none.
    BOOL AttachDialogList(long lTabID, const tagTabDlgs* pList);
    /// TRUE when the page is shown by it; FALSE, with its controls brought up to date, for the top-most one.
    BOOL MakeDlgTopMost(long lTabID, long lDlgID);

    tagTabDlgs* DialogTabFromID(long lTabID) const;
    tagTabDlgs* DialogTabFromID(long lTabID, POSITION& pos, long& lIndex) const;
    static tagDlg* DialogFromID(const tagTabDlgs* pTabDlgs, long lDlgID);
    GAXDialog* GetDlgFromID(long lTabID, long lDlgID) const;
    GAXDialog* GetDlgFromIndex(long lTabID, long lIndex) const;
    GAXDialog* GetDlgTopMost(long lTabID) const;
    long GetDlgCount(long lTabID) const;
    CWnd* GetDlgCtrl(long lTabID, long lDlgID, UINT nCtrlID) const;
    static void FreeDlgTabStruct(tagTabDlgs** ppTabDlgs);

    /// The child of the tab's top-most page that reaches lowest, in the page's client coordinates.
    BOOL GetLowestControlInYAxis(long lTabID, CRect& rect) const;
    /// Makes the present page area every tab's page size.
    BOOL RecalculateTabResizeDims();
    /// The resize record of a shown or hidden tab, or null.
    tagResizeRecord* ResizeRecordOf(long lTabID) const;

    BOOL DelTab(long lID) override;
    BOOL DelInvisibleTab(long lID) override;
    /// Hiding the last shown tab hides the bar; showing the first shows it again.
    BOOL ShowTab(long lID, long lIndex) override;
    BOOL HideTab(long lID) override;

    BOOL ValidateResizeWidth(long& lDelta, int bLeftEdge) override;
    BOOL ValidateResizeHeight(long& lDelta, int bTopEdge) override;
    /// 0 unless both height limits are set.
    long ValidateHeight() override;
    void CurrentSelectionChanged(long lOldID, long lNewID) override;
    void ClientAreaChanged(CRect rcPage) override;
    void ModifyDragRect(CRect& rect) override;
    void ModifyFullWindowDragImage(const tagTab* pTab, CDC* pDC, CRect rcPage) override;
    void DropRequest(long lID) override;

protected:
    friend class GAXTabDlgControlBar;
    friend class GAXTabDlgControlBarMgr;

    BOOL AttachInvisibleDialog(long lTabID, long lDlgID, const GAXDialog* pDlg);
    void DetachAllDialogs(long lTabID);

    void AppendInContextMenu(CMenu& menu) const override;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnAddTabToStudio();

    DECLARE_MESSAGE_MAP()

private:
    BOOL Attach(long lTabID, long lDlgID, const GAXDialog* pDlg, bool bVisibleTab);
    void RefreshParentBar();
    GAXTabDlgControlBar* ParentBar() const;
    GAXTabDlgControlBarMgr* Manager() const;
    void RemoveRecord(long lTabID);
    BOOL ValidateResize(long& lDelta, int bLeadingEdge, bool bWidth);

    CTypedPtrList<CPtrList, tagTabDlgs*> m_listTabDlgs;
};
