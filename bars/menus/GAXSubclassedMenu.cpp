#include <OrvelUI/bars/menus/GAXSubclassedMenu.h>

#include <OrvelUI/bars/menus/GAXMenuRenderer.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>

#include <memory>

CRect GAXSubclassedMenu::ms_rcMRUMenuBarItem;
CRect GAXSubclassedMenu::ms_rcMaxMenuBarItem;

namespace
{
/// How much lighter than the button face the inner border lines and the joint are.
constexpr int kInnerLinesLighter = 75;
constexpr int kJointLighter = 20;

WNDPROC OldProcOf(HWND hWnd)
{
    return reinterpret_cast<WNDPROC>(::GetProp(hWnd, GAXSubclassedMenu::kOldProcProperty));
}
} // namespace

void GAXSubclassedMenu::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || ::GetProp(hWnd, kOldProcProperty))
        return;
    const auto pfnOldProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    if (!pfnOldProc || pfnOldProc == &WindowProc)
        return;
    std::unique_ptr<GAXSubclassedMenu> pMenu(new GAXSubclassedMenu(hWnd, pfnOldProc));
    // From here the object belongs to its window, which ends it when it is hidden or destroyed.
    if (::GetProp(hWnd, kObjectProperty) == pMenu.get())
        pMenu.release();
}

GAXSubclassedMenu::GAXSubclassedMenu(HWND hWnd, WNDPROC pfnOldProc) : m_hWnd(hWnd)
{
    ::SetProp(hWnd, kOldProcProperty, reinterpret_cast<HANDLE>(pfnOldProc));
    ::SetProp(hWnd, kObjectProperty, this);
    if (!::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)))
    {
        ::RemoveProp(hWnd, kOldProcProperty);
        ::RemoveProp(hWnd, kObjectProperty);
    }
}

GAXSubclassedMenu::~GAXSubclassedMenu()
{
    // A copy is not linked to the window: the object that is stays, and ends with the window.
    if (::GetProp(m_hWnd, kObjectProperty) != this)
        return;
    if (const WNDPROC pfnOldProc = OldProcOf(m_hWnd))
    {
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOldProc));
        ::RemoveProp(m_hWnd, kOldProcProperty);
        ::RemoveProp(m_hWnd, kObjectProperty);
    }
}

LRESULT CALLBACK GAXSubclassedMenu::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnOldProc = OldProcOf(hWnd);
    auto* pMenu = static_cast<GAXSubclassedMenu*>(::GetProp(hWnd, kObjectProperty));
    const auto callOld = [&] {
        return pfnOldProc ? ::CallWindowProc(pfnOldProc, hWnd, message, wParam, lParam)
                          : ::DefWindowProc(hWnd, message, wParam, lParam);
    };
    if (!pMenu)
        return callOld();

    LRESULT result = 0;
    CatchAtBoundary("GAXSubclassedMenu::WindowProc", [&] {
        switch (message)
        {
        case WM_SHOWWINDOW:
            if (!wParam)
                pMenu->OnShowWindow(false);
            result = callOld();
            break;
        case WM_WINDOWPOSCHANGING:
            pMenu->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
            result = callOld();
            break;
        case WM_NCDESTROY:
            pMenu->OnNcDestroy();
            result = callOld();
            break;
        case WM_NCPAINT:
            pMenu->OnNcPaint();
            break;
        case WM_PRINT:
            result = callOld();
            pMenu->OnPrint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
            break;
        case WM_PAINT:
            result = callOld();
            // Without a non-client area the system paints its border in the client area, over the flat one.
            if (::IsWindow(hWnd) && ::GetProp(hWnd, kObjectProperty) == pMenu && pMenu->HasNoFrame())
                pMenu->RepaintBorder();
            break;
        default:
            result = callOld();
            break;
        }
    });
    return result;
}

void GAXSubclassedMenu::OnWindowPosChanging(WINDOWPOS* pPos)
{
    if (!pPos || (pPos->flags & SWP_NOMOVE))
        return;
    pPos->y -= 1;
    m_nLeft = pPos->x;
    m_nTop = pPos->y;
}

void GAXSubclassedMenu::OnNcPaint()
{
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    m_nLeft = rc.left;
    m_nTop = rc.top;
    rc.OffsetRect(-rc.left, -rc.top);
    if (rc == m_rcLastBorder)
        return;
    m_rcLastBorder = rc;
    CWindowDC dc(CWnd::FromHandle(m_hWnd));
    PaintBorder(dc, rc);
}

bool GAXSubclassedMenu::HasNoFrame() const
{
    CRect rcWindow;
    CRect rcClient;
    ::GetWindowRect(m_hWnd, &rcWindow);
    ::GetClientRect(m_hWnd, &rcClient);
    return rcWindow.Size() == rcClient.Size();
}

void GAXSubclassedMenu::RepaintBorder()
{
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    rc.OffsetRect(-rc.left, -rc.top);
    m_rcLastBorder = rc;
    CWindowDC dc(CWnd::FromHandle(m_hWnd));
    PaintBorder(dc, rc);
}

void GAXSubclassedMenu::OnPrint(CDC* pDC)
{
    if (!pDC)
        return;
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    rc.OffsetRect(-rc.left, -rc.top);
    m_rcLastBorder = rc;
    PaintBorder(*pDC, rc);
}

void GAXSubclassedMenu::PaintBorder(HDC hDC, const CRect& rc) const
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    CPen outer(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    CPen inner(PS_SOLID, 1, GAXTransformHLS(face, kInnerLinesLighter, 0));
    const ScopedSelect brush(hDC, ::GetStockObject(NULL_BRUSH));
    {
        const ScopedSelect pen(hDC, outer);
        ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
    }
    {
        const ScopedSelect pen(hDC, inner);
        for (int nInset = 1; nInset <= 2; ++nInset)
            ::Rectangle(hDC, rc.left + nInset, rc.top + nInset, rc.right - nInset, rc.bottom - nInset);
    }
    const CRect& rcItem = ms_rcMRUMenuBarItem;
    if (!rcItem.IsRectEmpty() && rcItem.bottom == m_nTop + 1)
    {
        CPen joint(PS_SOLID, 1, GAXTransformHLS(face, kJointLighter, 0));
        const ScopedSelect pen(hDC, joint);
        ::MoveToEx(hDC, 1, 0, nullptr);
        ::LineTo(hDC, rcItem.Width() - 1, 0);
    }
}

void GAXSubclassedMenu::OnShowWindow(bool bShown)
{
    if (!bShown)
        delete this;
}

void GAXSubclassedMenu::OnNcDestroy()
{
    delete this;
}
