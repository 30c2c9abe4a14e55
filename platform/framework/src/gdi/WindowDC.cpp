#include <OrvelFramework/DC.h>

#include "PaintRedirection.h"

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Wnd.h>

IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

CClientDC::CClientDC(const CWnd* pWnd) : m_hWnd(HandleOf(pWnd))
{
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(const CWnd* pWnd) : m_hWnd(HandleOf(pWnd))
{
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CPaintDC::CPaintDC(const CWnd* pWnd) : m_hWnd(HandleOf(pWnd))
{
    m_ps.hdc = PaintRedirection::Of(m_hWnd);
    if (m_ps.hdc)
        ::GetClientRect(m_hWnd, &m_ps.rcPaint);
    if (!Attach(m_ps.hdc ? m_ps.hdc : ::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    End();
}

void CPaintDC::OnEnd()
{
    if (Detach() != PaintRedirection::Of(m_hWnd))
        ::EndPaint(m_hWnd, &m_ps);
}
