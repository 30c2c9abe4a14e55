/*
 * Claims a strip at the bottom of the frame when the layout sends WM_SIZEPARENT, and leaves the
 * rest to the other children.
 */
#include <app/StatusLine.h>

namespace Showcase
{
BEGIN_MESSAGE_MAP(StatusLine, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &StatusLine::OnSizeParent)
END_MESSAGE_MAP()

LRESULT StatusLine::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect rc = pLayout->rect;
    // With a bottom of 560 and a height of 22, the remaining room now ends at 538, where the bar
    // begins.
    rc.top = pLayout->rect.bottom -= GetWindowRect().Height();
    AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
}
} // namespace Showcase
