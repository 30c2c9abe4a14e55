#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

class GAXFlyoutButtonBase;

/// What a flyout in notify mode sends its frame as WM_NOTIFY, code 1: the chosen sub-button.
struct GAXFlyoutNotify
{
    NMHDR hdr;
    int nIndex;
};

/// The floating frame of an open flyout: no caption, no border and no sizing areas.
class ORVELUI_API GAXMiniFlyoutFrameWnd : public GAXMiniDockFrameWnd
{
    DECLARE_DYNCREATE(GAXMiniFlyoutFrameWnd)

public:
    BOOL Create(CWnd* pParent, DWORD dwBarStyle) override;

protected:
    DWORD GetFrameStyle(DWORD dwBarStyle) const override;

    LRESULT OnNcHitTest(CPoint point);
    /// A press on the frame's edge, which answers HTNOWHERE, brings no button message, only this: it closes the
    /// flyout as a click outside it does.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    /// Only top-level windows hear of the application's activation: the flyout inside is told.
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);

    DECLARE_MESSAGE_MAP()
};

/// The small toolbar of sub-buttons that a flyout button opens. While it is open the sub-button under the cursor is
/// the owner button's choice; a release on a sub-button sends its command (or, in notify mode, a GAXFlyoutNotify) and
/// closes it; a click elsewhere, Escape or the application losing activation closes it without a choice.
///
/// Its window lives only while it is open; the owner button keeps the object and creates the window at each opening.
class ORVELUI_API GAXToolBarFlyout : public GAXToolBar
{
    DECLARE_DYNAMIC(GAXToolBarFlyout)

public:
    explicit GAXToolBarFlyout(GAXFlyoutButtonBase* pOwner = nullptr) : m_pOwner(pOwner) {}
    ~GAXToolBarFlyout() override;

    /// Lays the flyout out `nColumns` standard buttons wide and shows it with its top-left corner at (x, y) on the
    /// screen, moved onto the monitor. The flyout ID is not used. Always TRUE.
    virtual BOOL ShowFlyout(CWnd* pToolBar, UINT nFlyoutID, int x, int y, int nColumns);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    /// A GAXMiniFlyoutFrameWnd.
    CMiniDockFrameWnd* CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle) override;
    /// A flyout is never part of a stored layout: FALSE, nothing filled.
    BOOL GetBarInfo(GAXControlBarInfo* pInfo) override;
    using GAXToolBar::RaiseButton;
    /// Also makes the sub-button the owner's current choice.
    void RaiseButton(int nIndex, int bRaise) override;

    GAXFlyoutButtonBase* GetOwnerButton() const { return m_pOwner; }
    /// The frame that gets a toolbar's commands: its owner, or the owner's frame; null without an owner.
    static CFrameWnd* CommandFrameOf(CWnd* pToolBar);
    /// The flyout that Escape and outside clicks close, or null.
    static HWND GetWatchedFlyout() { return s_hWatched; }
    static bool IsHookInstalled() { return s_hHook != nullptr; }

protected:
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnDestroy();
    /// lParam 1 after a choice, 0 for a cancel.
    LRESULT OnFlyoutShow(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// Left and top, the distance that an opened flyout keeps from the edge of its monitor's work area.
    static constexpr int kScreenMargin = 8;

    static LRESULT CALLBACK WatchInput(int nCode, WPARAM wParam, LPARAM lParam);
    /// Makes this flyout the one watched, and installs the hook when there is none.
    void StartWatching();
    void FloatAt(CFrameWnd* pFrame, CPoint ptScreen, CSize size);
    void LowerSubButtons();
    void KeepOnMonitor();
    /// Removes the hook when this window is the one watched.
    void StopWatching();

    GAXFlyoutButtonBase* m_pOwner;

    static HHOOK s_hHook;
    static HWND s_hWatched;
};
