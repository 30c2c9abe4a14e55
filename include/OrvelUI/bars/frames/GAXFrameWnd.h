#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/FrameWnd.h>

class GAXDockBar;

/// A single-document or tool frame of the library: its bars dock in the library's dock bars and float in its mini
/// frames, its pop-up menus are owner-drawn by the menu manager, its title and status texts pass through the text
/// filter, and it routes the mouse wheel.
class ORVELUI_API GAXFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(GAXFrameWnd)

public:
    /// Also makes GAXMiniDockFrameWnd the floating frame, unless the host has named one.
    void EnableDocking(DWORD dwDockStyle) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;

protected:
    /// A new GAXDockBar.
    CDockBar* NewDockBar() const override;
    /// Has the menu manager record and convert the items of each pop-up around the update handlers, and answer
    /// mnemonic keys.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int OnCreate(LPCREATESTRUCT pCreate);
    /// Does nothing: the frame skips the framework's destroy processing.
    void OnDestroy();
    LRESULT OnThemeChanged();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem);
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem);

    DECLARE_MESSAGE_MAP()
};
