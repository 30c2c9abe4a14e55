#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/core/GAXControlBar.h>

#include <dde.h>

IMPLEMENT_SERIAL(GAXMiniDockFrameWnd, CMiniDockFrameWnd, VERSIONABLE_SCHEMA)

BEGIN_MESSAGE_MAP(GAXMiniDockFrameWnd, CMiniDockFrameWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PARENTNOTIFY()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_DDE_EXECUTE, &GAXMiniDockFrameWnd::OnDDEExecute)
END_MESSAGE_MAP()

namespace
{
/// The text in another program's block of memory, which need not be terminated.
template <class Char>
std::basic_string<Char> CommandIn(HGLOBAL hBlock)
{
    constexpr size_t kLongestCommand = 520;
    const auto unlock = [&](const Char*) { ::GlobalUnlock(hBlock); };
    const std::unique_ptr<const Char, decltype(unlock)> pText(static_cast<const Char*>(::GlobalLock(hBlock)), unlock);
    if (!pText)
        return {};
    const size_t nRoom = std::min<size_t>(::GlobalSize(hBlock) / sizeof(Char), kLongestCommand);
    return {pText.get(), std::find(pText.get(), pText.get() + nRoom, Char())};
}
} // namespace

GAXDockBar* GAXMiniDockFrameWnd::CreateDockBar()
{
    return new GAXDockBar(TRUE);
}

GAXDockBar* BarletMiniDockFrameWnd::CreateDockBar()
{
    return new BarletDockBar(TRUE);
}

GAXDockBar* GAXMiniDockFrameWnd::GetDockBar()
{
    if (!m_pOwnDockBar)
    {
        m_pOwnDockBar.reset(CreateDockBar());
        m_pOwnDockBar->m_bAutoDelete = FALSE;
    }
    return m_pOwnDockBar.get();
}

GAXControlBar* GAXMiniDockFrameWnd::GetChildGAXControlBar() const
{
    return dynamic_cast<GAXControlBar*>(FromHandlePermanent(::GetWindow(::GetWindow(m_hWnd, GW_CHILD), GW_CHILD)));
}

GAXControlBar* GAXMiniDockFrameWnd::SizingChild() const
{
    GAXControlBar* pBar = GetChildGAXControlBar();
    return pBar && pBar->SizesFloatingFrame() ? pBar : nullptr;
}

void GAXMiniDockFrameWnd::TakeDesiredSize(GAXControlBar& bar, const CPoint* pCorner)
{
    CSize size;
    if (!(GetStyle() & FWS_SNAPTOBARS))
    {
        RepositionBars(0, kLastChildID, AFX_IDW_PANE_FIRST, reposExtra, nullptr, &m_rectBorder);
        return;
    }
    if (!bar.QueryDesiredMiniDockFrameWndDim(this, &size))
        return;
    if (pCorner)
        SetWindowPos(nullptr, pCorner->x, pCorner->y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GAXMiniDockFrameWnd::RecalcLayout(BOOL bNotify)
{
    GAXControlBar* pBar = m_bInRecalcLayout ? nullptr : SizingChild();
    if (!pBar)
        return CMiniDockFrameWnd::RecalcLayout(bNotify);

    m_bInRecalcLayout = TRUE;
    if (m_nIdleFlags & idleNotify)
        bNotify = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    if (bNotify && m_pNotifyHook)
        m_pNotifyHook->OnRecalcLayout();
    const WindowWatch watch(*this);
    TakeDesiredSize(*pBar, nullptr);
    if (!watch.IsAlive())
        return;
    m_bInRecalcLayout = FALSE;
    TakeTitleFromDockBar();
}

void GAXMiniDockFrameWnd::RecalcLayout(CPoint point, BOOL /*bNotify*/)
{
    if (m_bInRecalcLayout)
        return;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    if (GAXControlBar* pBar = SizingChild())
    {
        m_bInRecalcLayout = TRUE;
        const WindowWatch watch(*this);
        TakeDesiredSize(*pBar, &point);
        if (!watch.IsAlive())
            return;
        m_bInRecalcLayout = FALSE;
        TakeTitleFromDockBar();
        return;
    }
    if (GetStyle() & FWS_SNAPTOBARS)
        SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CMiniDockFrameWnd::RecalcLayout(FALSE);
}

void GAXMiniDockFrameWnd::ResizeChildBars()
{
    GAXDockBar* pDockBar = GetDockBar();
    if (pDockBar->m_hWnd)
        pDockBar->MoveWindow(GetClientRect());
    if (GAXControlBar* pBar = GetChildGAXControlBar())
        pBar->MoveWindow(pDockBar->GetClientRect());
}

BOOL GAXMiniDockFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    GAXControlBar* pBar = GetChildGAXControlBar();
    if (!pBar)
        return CMiniDockFrameWnd::OnEraseBkgnd(pDC);
    // Beside the bar, where a frame keeps room for its caption's title, lies the bar's own background.
    const ScopedSaveDC clipping(*pDC);
    pDC->ExcludeClipRect(WindowRectIn(*pBar, m_hWnd));
    pBar->DrawBackground(pDC, GetClientRect());
    return TRUE;
}

void GAXMiniDockFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CMiniDockFrameWnd::OnSize(nType, cx, cy);
    if (SizingChild())
        ResizeChildBars();
}

void GAXMiniDockFrameWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!SizingChild())
        CMiniDockFrameWnd::OnContextMenu(pWnd, point);
}

void GAXMiniDockFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    GAXControlBar* pBar = (nID & 0xFFF0) == SC_CLOSE ? GetChildGAXControlBar() : nullptr;
    if (!pBar || !pBar->CloseFloatingFrame())
        CMiniDockFrameWnd::OnSysCommand(nID, lParam);
}

void GAXMiniDockFrameWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    if (LOWORD(message) == WM_LBUTTONDOWN || LOWORD(message) == WM_RBUTTONDOWN)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CMiniDockFrameWnd::OnParentNotify(message, lParam);
}

LRESULT GAXMiniDockFrameWnd::OnDDEExecute(WPARAM wParam, LPARAM lParam)
{
    constexpr UINT_PTR kAcknowledged = 0x8000;
    const HWND hSender = reinterpret_cast<HWND>(wParam);
    UINT_PTR nUnused = 0, nBlock = 0;
    ::UnpackDDElParam(WM_DDE_EXECUTE, lParam, &nUnused, &nBlock);
    const HGLOBAL hBlock = reinterpret_cast<HGLOBAL>(nBlock);
    std::wstring command =
        ::IsWindowUnicode(hSender) ? CommandIn<wchar_t>(hBlock) : CString(CommandIn<char>(hBlock).c_str()).GetString();

    const LPARAM lAnswer = ::ReuseDDElParam(lParam, WM_DDE_EXECUTE, WM_DDE_ACK, kAcknowledged, nBlock);
    if (!::PostMessageW(hSender, WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd), lAnswer))
        ::FreeDDElParam(WM_DDE_ACK, lAnswer);
    if (IsWindowEnabled())
        AfxGetApp()->OnDDECommand(command.data());
    return 0;
}
