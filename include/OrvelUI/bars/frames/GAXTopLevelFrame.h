#pragma once

#include <OrvelUI/bars/frames/GAXFrameWnd.h>

#include <OrvelFramework/Collections.h>

#include <vector>

class CMenu;

/// One of several top-level document windows of an application, in place of one main frame with children. The frames
/// share a Window menu that lists the visible ones, are arranged together over the work area, are disabled and
/// enabled together, and pass the role of main window among themselves: the last one activated has it.
class ORVELUI_API GAXTopLevelFrame : public GAXFrameWnd
{
    DECLARE_DYNCREATE(GAXTopLevelFrame)

public:
    /// The command of the first frame's entry in the Window menu; each visible frame has the next.
    static constexpr UINT kFirstWindowEntry = 0xFF00;

    /// The frame never has a parent; `pParentWnd` is not used. On success the frame joins the list.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr) override;

    /// The frames, in the order in which they were loaded.
    void GetCopyTLFList(CObList& list) const { GetCopyTLFListStatic(list); }
    static void GetCopyTLFListStatic(CObList& list);
    /// Puts the frames in another order.
    void SetTLFList(CObList& list) { SetTLFListStatic(list); }
    static void SetTLFListStatic(CObList& list);

    /// The pop-up of the menu bar titled "&Window", or null.
    CMenu* GetWindowMenu();
    /// Lists the visible frames at the end of the Window menu, as "&1 Title" and so on.
    void UpdateWindowMenu();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    /// Closes every frame, last first, until one refuses.
    static void CloseAll();

    /// Where the Window menu's Arrange, Tile Horizontally and Tile Vertically commands put `nCount` frames in a work
    /// area, in the order of the list. Empty for another command.
    static std::vector<CRect> ArrangedRects(UINT nCommandID, const CRect& rcWork, int nCount);

protected:
    GAXTopLevelFrame() = default;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimised);
    void OnEnable(BOOL bEnable);
    void OnClose();
    void OnNcDestroy();
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem) { GAXFrameWnd::OnDrawItem(nIDCtl, pItem); }
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem) { GAXFrameWnd::OnMeasureItem(nIDCtl, pItem); }
    void OnWindowNew();
    BOOL OnArrangeCommand(UINT nID);

    static CObList s_tlfList;
    static bool m_bContinueCloseAll;

    DECLARE_MESSAGE_MAP()

private:
    /// The visible frames of the list, in order.
    static std::vector<GAXTopLevelFrame*> VisibleFrames();
    void UpdateWindowEntry(CCmdUI& cmdUI) const;
};
