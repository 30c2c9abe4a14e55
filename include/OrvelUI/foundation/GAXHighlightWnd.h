#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Wnd.h>

/// Draws the eye to a rectangle of the screen with a translucent patch that swells from its centre and fades away. The
/// object deletes itself at the end:
///
///     new GAXHighlightWnd(rcScreen, 400);
class ORVELUI_API GAXHighlightWnd : public CWnd
{
public:
    /// Starts at once. Throws the resource exception when the window cannot be made.
    GAXHighlightWnd(const CRect& rect, DWORD dwMilliseconds);

protected:
    void PostNcDestroy() override;

    void OnSetFocus(CWnd* pOldWnd);
    void OnTimer(UINT_PTR nTimer);

    DECLARE_MESSAGE_MAP()

private:
    void ShowPatch(const CRect& rect, BYTE nAlpha);

    CRect m_rect;
    int m_nStep = 0;
    COLORREF m_crFrame = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF m_crFill = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    bool m_bStarted = false;
};
