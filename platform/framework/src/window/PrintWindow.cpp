#include <OrvelFramework/PrintWindow.h>

#include "../gdi/PaintRedirection.h"
#include "Internals.h"

#include <OrvelFramework/DC.h>

#include <ranges>

namespace
{
/// A rectangle of a context as a context of its own, copied back at the end. Painting code may then set origins and
/// clipping regions as it does on the screen.
class Layer : private FaultSafeScope
{
public:
    Layer(HDC hTarget, const CRect& rect) : m_hTarget(hTarget), m_rect(rect), m_hDC(::CreateCompatibleDC(hTarget))
    {
        m_bitmap.Attach(::CreateCompatibleBitmap(hTarget, rect.Width(), rect.Height()));
        ::SelectObject(m_hDC, m_bitmap.m_hObject);
        ::BitBlt(m_hDC, 0, 0, rect.Width(), rect.Height(), hTarget, rect.left, rect.top, SRCCOPY);
    }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer() { End(); }

    operator HDC() const { return m_hDC; }

private:
    void OnEnd() override
    {
        ::BitBlt(m_hTarget, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, 0, 0, SRCCOPY);
        ::DeleteDC(m_hDC);
        m_bitmap.DeleteObject();
    }

    HDC m_hTarget;
    CRect m_rect;
    HDC m_hDC; ///< Not a CDC, since the window's own CPaintDC attaches itself to it.
    CBitmap m_bitmap;
};

void SendPrint(HWND hWnd, HDC hDC, DWORD dwParts)
{
    const ScopedSaveDC saved(hDC);
    ::SendMessage(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(hDC), dwParts);
}

/// Wine prints no frames, so plain ones go underneath whatever the system does print.
void DrawPlainFrame(const WINDOWINFO& info, HDC hDC)
{
    CRect rect(CPoint(), CRect(info.rcWindow).Size());
    if (info.dwStyle & (WS_DLGFRAME | WS_THICKFRAME))
    {
        ::DrawEdge(hDC, &rect, EDGE_RAISED, BF_RECT);
        return;
    }
    if (info.dwStyle & WS_BORDER)
    {
        ::FrameRect(hDC, rect, ::GetSysColorBrush(COLOR_WINDOWFRAME));
        rect.DeflateRect(1, 1);
    }
    if (info.dwExStyle & WS_EX_CLIENTEDGE)
        ::DrawEdge(hDC, &rect, EDGE_SUNKEN, BF_RECT);
}

bool PaintsOnlyInOnPaint(HWND hWnd)
{
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd && FindWindowMessageEntry(pWnd->GetMessageMap(), WM_PAINT) &&
           !FindWindowMessageEntry(pWnd->GetMessageMap(), WM_PRINTCLIENT);
}

void PrintClientArea(HWND hWnd, HDC hDC)
{
    SendPrint(hWnd, hDC, PRF_CLIENT | PRF_ERASEBKGND);
    if (PaintsOnlyInOnPaint(hWnd))
    {
        const ScopedSaveDC saved(hDC);
        const PaintRedirection redirection(hWnd, hDC);
        ::SendMessage(hWnd, WM_PAINT, 0, 0);
    }

    // PRF_CHILDREN would not run the children's OnPaint, and Wine ignores it.
    const std::vector<HWND> children = ChildrenOf(hWnd);
    for (const HWND hChild : std::views::reverse(children))
    {
        const CRect rect = WindowRectIn(hChild, hWnd);
        if ((::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE) && ::RectVisible(hDC, rect))
            AfxPrintWindow(hChild, Layer(hDC, rect));
    }
}
} // namespace

void AfxPrintWindow(HWND hWnd, HDC hDC)
{
    WINDOWINFO info{.cbSize = sizeof info};
    if (!::GetWindowInfo(hWnd, &info))
        return;
    DrawPlainFrame(info, hDC);
    SendPrint(hWnd, hDC, PRF_NONCLIENT);
    if (const CRect rcClient = CRect(info.rcClient) - CRect(info.rcWindow).TopLeft(); !rcClient.IsRectEmpty())
        PrintClientArea(hWnd, Layer(hDC, rcClient));
}
