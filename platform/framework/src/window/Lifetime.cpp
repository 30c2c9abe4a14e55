// How an object and a window come together and part.

#include "Internals.h"

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/HandleMap.h>
#include <OrvelFramework/Module.h>

#include <mutex>
#include <optional>
#include <set>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace
{
HandleMap<HWND, CWnd>& Windows()
{
    static auto& s_map = HandleMap<HWND, CWnd>::Make([](CWnd& wnd, HWND hWnd) { wnd.m_hWnd = hWnd; });
    return s_map;
}

WNDPROC ProcedureOf(HWND hWnd)
{
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
}

WNDPROC SetProcedure(HWND hWnd, WNDPROC pfnProcedure)
{
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnProcedure)));
}

/// A side may be CW_USEDEFAULT, the lowest int, so the difference is taken without a sign.
int Extent(UINT nFrom, UINT nTo)
{
    return static_cast<int>(nTo - nFrom);
}

/// The system makes a thread's input-method window in the middle of creating its first real one.
bool IsInputMethodWindow(HWND hWnd)
{
    return (::GetClassLong(hWnd, GCL_STYLE) & CS_IME) || HasWindowClass(hWnd, L"IME");
}
} // namespace

CWnd::~CWnd()
{
    if (m_pObjectAlive)
        *m_pObjectAlive = false;
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
    {
        ::DestroyWindow(m_hWnd);
        // The window outlives that call if it is another thread's, or in the middle of being destroyed.
        Detach();
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (CWnd* pPermanent = FromHandlePermanent(hWnd))
        return pPermanent;
    return Windows().FromHandle(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return Windows().FindPermanent(hWnd);
}

BOOL CWnd::Attach(HWND hWnd)
{
    if (!hWnd || m_hWnd || !Windows().Add(hWnd, this))
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
    {
        ForgetToolOf(m_hWnd);
        ReleaseMessages();
        Windows().Remove(m_hWnd, this);
    }
    if (m_pAttached)
        *std::exchange(m_pAttached, nullptr) = false;
    m_pnLoopResult = nullptr;
    return std::exchange(m_hWnd, nullptr);
}

void CWnd::TakeMessages()
{
    if (const HANDLE pfnBypassed = ::RemoveProp(m_hWnd, kBypassProperty))
        m_pfnSuper = reinterpret_cast<WNDPROC>(pfnBypassed);
    else if (ProcedureOf(m_hWnd) != AfxWndProc)
        m_pfnSuper = SetProcedure(m_hWnd, AfxWndProc);
}

void CWnd::ReleaseMessages()
{
    const WNDPROC pfnSuper = std::exchange(m_pfnSuper, nullptr);
    if (!pfnSuper)
        return;
    // Whoever has subclassed the window since would be cut off by putting the old procedure back.
    if (ProcedureOf(m_hWnd) == AfxWndProc)
        SetProcedure(m_hWnd, pfnSuper);
    else
        ::SetProp(m_hWnd, kBypassProperty, reinterpret_cast<HANDLE>(pfnSuper));
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    // PreSubclassWindow may have put a window of its own making in this one's place.
    if (FromHandlePermanent(hWnd) == this)
        TakeMessages();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    return pParent && SubclassWindow(::GetDlgItem(pParent->m_hWnd, nID));
}

BOOL CWnd::Create(LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, pszClassName, pszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    Extent(rect.left, rect.right), Extent(rect.top, rect.bottom), HandleOf(pParentWnd),
                    reinterpret_cast<HMENU>(UINT_PTR{nID}), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID pParam)
{
    return CreateEx(dwExStyle, pszClassName, pszWindowName, dwStyle, rect.left, rect.top, Extent(rect.left, rect.right),
                    Extent(rect.top, rect.bottom), HandleOf(pParentWnd), reinterpret_cast<HMENU>(UINT_PTR{nID}),
                    pParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenuOrID, LPVOID pParam)
{
    if (m_hWnd)
        return FALSE;

    CREATESTRUCT cs{.lpCreateParams = pParam,
                    .hInstance = AfxGetInstanceHandle(),
                    .hMenu = hMenuOrID,
                    .hwndParent = hWndParent,
                    .cy = nHeight,
                    .cx = nWidth,
                    .y = y,
                    .x = x,
                    .style = static_cast<LONG>(dwStyle),
                    .lpszName = pszWindowName,
                    .lpszClass = pszClassName,
                    .dwExStyle = dwExStyle};
    // Registering a class or hooking the creation throws when the system has no room; that is a failure like any other.
    std::optional<WindowCreation> creation;
    try
    {
        if (PreCreateWindow(cs))
            creation.emplace(*this);
    }
    catch (const CResourceException&)
    {
        ReportCaughtException("window creation");
    }
    if (!creation)
    {
        PostNcDestroy();
        return FALSE;
    }

    if (::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent,
                         cs.hMenu, cs.hInstance, cs.lpCreateParams))
        return TRUE;
    creation->Fail();
    return FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
    {
        static const LPCTSTR s_pszDefault =
            AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW));
        cs.lpszClass = s_pszDefault;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    const HWND hWnd = m_hWnd;
    if (!hWnd || !::DestroyWindow(hWnd))
        return FALSE;
    // An object that is attached without taking the messages has heard nothing of the end.
    if (FromHandlePermanent(hWnd) == this && !::IsWindow(hWnd))
        Detach();
    return TRUE;
}

void CWnd::OnNcDestroy()
{
    const HWND hWnd = m_hWnd;
    Default();
    if (FromHandlePermanent(hWnd) == this)
        EndWindow();
}

void CWnd::EndWindow()
{
    TellThreadOfEnd(*this);
    ::RemoveProp(Detach(), kBypassProperty);
    PostNcDestroy();
}

WindowWatch::WindowWatch(const CWnd& wnd) : m_hWnd(wnd.m_hWnd)
{
    if (!wnd.m_pAttached && m_hWnd && CWnd::FromHandlePermanent(m_hWnd) == &wnd)
        wnd.m_pAttached = std::make_shared<bool>(true);
    m_pAttached = wnd.m_pAttached;
}

WindowCreation::WindowCreation(CWnd& wnd)
    : m_pWnd(&wnd), m_hHook(::SetWindowsHookEx(WH_CBT, Hook, nullptr, ::GetCurrentThreadId()))
{
    if (!m_hHook)
        AfxThrowResourceException();
    m_pOuter = std::exchange(ThreadWindows::Current().pCreation, this);
}

WindowCreation::~WindowCreation()
{
    End();
}

void WindowCreation::OnEnd()
{
    StopWaiting();
    WindowCreation** ppLink = &ThreadWindows::Current().pCreation;
    while (*ppLink && *ppLink != this)
        ppLink = &(*ppLink)->m_pOuter;
    if (*ppLink)
        *ppLink = m_pOuter;
}

void WindowCreation::StopWaiting()
{
    if (m_hHook)
        ::UnhookWindowsHookEx(std::exchange(m_hHook, nullptr));
}

void WindowCreation::Fail()
{
    StopWaiting();
    CWnd* pWnd = std::exchange(m_pWnd, nullptr);
    if (!pWnd)
        return;
    if (!WasAttached())
        pWnd->PostNcDestroy();
    else if (CWnd::FromHandlePermanent(m_hWnd) == pWnd)
        pWnd->EndWindow();
}

LRESULT CALLBACK WindowCreation::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    constexpr LRESULT kRefuse = 1;
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    WindowCreation* pCreation = ThreadWindows::Current().pCreation;
    if (nCode != HCBT_CREATEWND || !pCreation || !pCreation->m_hHook || pCreation->WasAttached() ||
        IsInputMethodWindow(hWnd))
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);

    pCreation->m_hWnd = hWnd;
    const bool bAttached =
        CatchAtBoundary("PreSubclassWindow", false, [&] { return pCreation->m_pWnd->SubclassWindow(hWnd) != FALSE; });
    const LRESULT result = bAttached ? ::CallNextHookEx(nullptr, nCode, wParam, lParam) : kRefuse;
    pCreation->StopWaiting();
    return result;
}

BOOL AfxRegisterClass(const WNDCLASS* pClass)
{
    return ::RegisterClass(pClass) || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::mutex s_mutex;
    // Never freed: windows may still be made while static objects are destroyed.
    static auto& s_names = *new std::set<CString>;

    const CString strName = CString::Formatted(L"Orvel:%x:%p:%p:%p", nClassStyle, hCursor, hbrBackground, hIcon);
    const std::scoped_lock lock(s_mutex);
    if (const auto it = s_names.find(strName); it != s_names.end())
        return *it;

    const WNDCLASS wc{.style = nClassStyle,
                      .lpfnWndProc = ::DefWindowProc,
                      .hInstance = AfxGetInstanceHandle(),
                      .hIcon = hIcon,
                      .hCursor = hCursor,
                      .hbrBackground = hbrBackground,
                      .lpszClassName = strName};
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    return *s_names.insert(strName).first;
}
