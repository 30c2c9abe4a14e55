#include <OrvelUI/controls/flyouts/GAXFlyout.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXMonitors.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace
{
constexpr COLORREF kFlatFrame = RGB(192, 192, 192);
constexpr COLORREF kRaisedShadow = RGB(0, 0, 0);
/// As a margin, asks for the whole rectangle to be brought into the work area.
constexpr int kWhollyInside = -1;
constexpr INT_PTR kNoTool = -1;

bool IsPress(UINT message)
{
    constexpr UINT presses[] = {WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK,
                                WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,   WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK,
                                WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK};
    return std::ranges::find(presses, message) != std::end(presses);
}

/// The list that a combo box drops is a child of the desktop, not of the flyout.
bool IsInside(HWND hFlyout, HWND hWnd)
{
    return hWnd == hFlyout || ::IsChild(hFlyout, hWnd) ||
           (::GetAncestor(hWnd, GA_PARENT) == ::GetDesktopWindow() && HasWindowClass(hWnd, L"ComboLBox"));
}

bool IsSelfOrAncestor(HWND hCandidate, HWND hWnd)
{
    while (hWnd && hWnd != hCandidate)
        hWnd = ::GetParent(hWnd);
    return hWnd != nullptr;
}
} // namespace

std::array<GAXFlyout::_GAXFlyoutInfo, GAXFlyout::kMaxDepth> GAXFlyout::m_hHookInfo;
int GAXFlyout::m_nHookCount = 0;

IMPLEMENT_DYNAMIC(GAXFlyout, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(GAXFlyout, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_ACTIVATEAPP()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastChildID, &GAXFlyout::GetToolTipDispInfo)
    ON_MESSAGE(WM_FLYOUTSHOW, &GAXFlyout::OnFlyoutShow)
    ON_MESSAGE(WM_QUERYFLYOUTHIDE, &GAXFlyout::OnQueryFlyoutHide)
    ON_MESSAGE(WM_BUTTONENTER, &GAXFlyout::OnButtonEnter)
END_MESSAGE_MAP()

GAXFlyout::GAXFlyout(BOOL bRaisedBorder, BOOL bHideOnRelease, BOOL bSendEnter)
    : m_bRaisedBorder(bRaisedBorder), m_bHideOnRelease(bHideOnRelease), m_bSendEnter(bSendEnter)
{
}

GAXFlyout::~GAXFlyout()
{
    if (m_hWnd)
        DestroyWindow();
}

int GAXFlyout::OnCreate(CREATESTRUCT* pCreate)
{
    if (CMiniFrameWnd::OnCreate(pCreate) == -1)
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void GAXFlyout::OnDestroy()
{
    DestroyCurrentHook();
    ForgetWindow();
    CMiniFrameWnd::OnDestroy();
}

// ---- Opening and closing

void GAXFlyout::Flyout(long x, long y, CWnd* pParent)
{
    m_pParentWnd = pParent;
    if (m_hWnd && IsWindowVisible())
    {
        MSG close;
        while (::PeekMessage(&close, m_hWnd, WM_FLYOUTSHOW, WM_FLYOUTSHOW, PM_REMOVE))
        {
            // No filter keeps this one out.
            if (close.message == WM_QUIT)
                return AfxPostQuitMessage(static_cast<int>(close.wParam));
        }
        return;
    }

    CRect rect;
    CalculateFlyoutPosition(x, y, rect);
    if (m_hWnd)
        MoveWindow(rect);
    else if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, WS_POPUP | MFS_SYNCACTIVE, rect, pParent, 0))
        return;

    ShowWindow(SW_SHOWNA);
    if (IsWindowVisible())
        SetActiveWindow();
}

void GAXFlyout::TrackFlyout(long x, long y, CWnd* pParent)
{
    // An observer may delete the flyout before the loop ends.
    const ScopedRestore tracking(m_bTracking, true, ObjectWatch(m_life));
    Flyout(x, y, pParent);
    ModalLoop();
}

void GAXFlyout::CalculateFlyoutPosition(long x, long y, CRect& rect)
{
    rect = CRect(CPoint(x, y), m_rcCreateDim.Size());
    if (!GAXIsOnScreen(rect))
        GAXMoveToNearestMonitor(&rect, kWhollyInside, false);
}

void GAXFlyout::ModalLoop()
{
    const auto makesCharacter = [](const MSG& message) {
        const bool bTaken = message.wParam == VK_RETURN && m_hHookInfo[m_nHookCount].bSendEnter;
        return message.message == WM_KEYDOWN && message.wParam != VK_ESCAPE && !bTaken;
    };

    // What the loop dispatches, and the hooks that GetMessage calls, may delete the flyout.
    const ObjectWatch alive(m_life);
    while (alive.IsAlive() && m_hWnd && IsWindowVisible())
    {
        MSG message{};
        if (!::GetMessage(&message, nullptr, 0, 0))
            return AfxPostQuitMessage(static_cast<int>(message.wParam));

        if (message.message == WM_SHOWWINDOW)
        {
            if (!message.wParam && alive.IsAlive())
                DestroyCurrentHook();
            continue;
        }
        // Translating is the business of whichever loop runs. In the hook it would double the host's characters.
        if (makesCharacter(message))
            ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
}

void GAXFlyout::DoHideFlyout()
{
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

void GAXFlyout::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMiniFrameWnd::OnShowWindow(bShow, nStatus);
    if (bShow)
        PushHook();
    else
        DestroyCurrentHook();
}

void GAXFlyout::OnWindowPosChanging(WINDOWPOS* pPos)
{
    // Nothing would close a flyout that has found no room on the stack.
    if (!m_bOwnHook && ShownCount() == kMaxDepth)
        pPos->flags &= ~SWP_SHOWWINDOW;
    CMiniFrameWnd::OnWindowPosChanging(pPos);
}

void GAXFlyout::OnActivateApp(BOOL bActive, DWORD dwThread)
{
    const WindowWatch watch(*this);
    if (!bActive)
        DoHideFlyout();
    if (watch.IsAlive())
        CMiniFrameWnd::OnActivateApp(bActive, dwThread);
}

LRESULT GAXFlyout::OnFlyoutShow(WPARAM nCmdShow, LPARAM)
{
    ShowWindow(static_cast<int>(nCmdShow));
    return 0;
}

LRESULT GAXFlyout::OnQueryFlyoutHide(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT GAXFlyout::OnButtonEnter(WPARAM, LPARAM)
{
    return 0;
}

// ---- The stack of hooks

HHOOK GAXFlyout::CreateHook() const
{
    return ::SetWindowsHookEx(WH_GETMESSAGE, GetMsgProc, nullptr, ::GetCurrentThreadId());
}

int GAXFlyout::ShownCount()
{
    return m_hHookInfo[m_nHookCount].hook ? m_nHookCount + 1 : m_nHookCount;
}

void GAXFlyout::PushHook()
{
    if (m_bOwnHook || !KT_VERIFY(ShownCount() < kMaxDepth))
        return;

    const HWND hStale = m_hHookInfo[ShownCount()].hWnd;
    if (m_bTracking && hStale && !IsSelfOrAncestor(hStale, m_hWnd))
        ::DestroyWindow(hStale);

    ForgetWindow();
    m_nHookCount = ShownCount();
    m_hHookInfo[m_nHookCount] = {ScopedHook(CreateHook()), m_hWnd, m_bHideOnRelease, FALSE, m_bSendEnter};
    m_hClosingPressTarget = nullptr;
    m_bOwnHook = true;
}

void GAXFlyout::DestroyCurrentHook()
{
    if (!std::exchange(m_bOwnHook, false))
        return;
    // The loop may be waiting inside GetMessage, which a sent message does not end.
    if (m_bTracking)
        ::PostMessage(nullptr, WM_NULL, 0, 0);

    const auto end = m_hHookInfo.begin() + m_nHookCount + 1;
    const auto own = std::ranges::find(m_hHookInfo.begin(), end, m_hWnd, &_GAXFlyoutInfo::hWnd);
    if (own == end)
        return;

    own->hook.Reset();
    if (own + 1 != end)
    {
        *own = {};
        std::rotate(own, own + 1, end);
    }
    m_nHookCount = std::max(m_nHookCount - 1, 0);
}

void GAXFlyout::ForgetWindow() const
{
    for (_GAXFlyoutInfo& entry : m_hHookInfo)
    {
        if (entry.hWnd == m_hWnd)
            entry.hWnd = nullptr;
    }
}

// Every shown flyout has a hook, and each pass acts on the one that is innermost by then. That is how one Escape, or
// one press outside them all, closes them all.
LRESULT CALLBACK GAXFlyout::GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    if (nCode == HC_ACTION && (wParam & PM_REMOVE))
        CatchAtBoundary("GAXFlyout::GetMsgProc", [&] { Watch(*reinterpret_cast<const MSG*>(lParam)); });
    return result;
}

void GAXFlyout::Watch(const MSG& message)
{
    _GAXFlyoutInfo& top = m_hHookInfo[m_nHookCount];
    const HWND hFlyout = top.hWnd;
    if (!top.hook)
        return;

    if (message.message == WM_KEYDOWN)
    {
        if (message.wParam == VK_ESCAPE)
            ::ShowWindow(hFlyout, SW_HIDE);
        else if (message.wParam == VK_RETURN && top.bSendEnter)
            ::SendMessage(hFlyout, WM_BUTTONENTER, 0, 0);
    }
    else if (IsPress(message.message) && !IsInside(hFlyout, message.hwnd))
    {
        CloseAtPress(top, message);
    }
    else if (message.message == WM_LBUTTONUP && top.bHideOnRelease && IsInside(hFlyout, message.hwnd))
    {
        POINT pt = message.pt;
        // Posted, so that the control under the pointer has its release first.
        if (::SendMessage(hFlyout, WM_QUERYFLYOUTHIDE, 0, reinterpret_cast<LPARAM>(&pt)))
            ::PostMessage(hFlyout, WM_FLYOUTSHOW, SW_HIDE, 0);
    }
}

void GAXFlyout::CloseAtPress(_GAXFlyoutInfo& entry, const MSG& press)
{
    entry.bLeftPressed = press.message == WM_LBUTTONDOWN || press.message == WM_NCLBUTTONDOWN;
    auto* pFlyout = dynamic_cast<GAXFlyout*>(FromHandlePermanent(entry.hWnd));
    if (pFlyout && press.message == WM_LBUTTONDOWN)
        pFlyout->m_hClosingPressTarget = press.hwnd;
    ::ShowWindow(entry.hWnd, SW_HIDE);
}

bool GAXFlyout::TakeClosingPress(const CWnd& pressed)
{
    return std::exchange(m_hClosingPressTarget, nullptr) == pressed.m_hWnd;
}

// ---- Painting

BOOL GAXFlyout::OnEraseBkgnd(CDC* pDC)
{
    const COLORREF* pSkin = KTStyleClass::GetInstance()["studio"]["control"].background_colour();
    const COLORREF face = pSkin ? *pSkin : ::GetSysColor(COLOR_BTNFACE);
    CRect rect = WindowRectIn(m_hWnd, m_hWnd);

    pDC->FillSolidRect(rect, face);
    if (m_bRaisedBorder)
    {
        pDC->Draw3dRect(rect, face, kRaisedShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    }
    else
    {
        pDC->Draw3dRect(rect, kFlatFrame, kFlatFrame);
    }
    return TRUE;
}

HBRUSH GAXFlyout::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const COLORREF* pSkin = KTStyleClass::GetInstance()["dialog"].background_colour();
    if (pSkin && (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_DLG))
        return BackgroundBrush(*pDC, *pSkin);
    return CMiniFrameWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

HBRUSH GAXFlyout::BackgroundBrush(CDC& dc, COLORREF colour)
{
    dc.SetBkMode(TRANSPARENT);
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(colour);
    return m_brush;
}

// ---- Tooltips

INT_PTR GAXFlyout::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (const INT_PTR nTool = CMiniFrameWnd::OnToolHitTest(point, pTI); nTool != kNoTool)
        return nTool;

    const HWND hChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_ALL);
    if (!hChild || hChild == m_hWnd || !pTI || pTI->cbSize < TTTOOLINFOW_V2_SIZE)
        return kNoTool;

    const int nID = ::GetDlgCtrlID(hChild);
    pTI->hwnd = m_hWnd;
    pTI->rect = WindowRectIn(hChild, m_hWnd);
    pTI->uId = nID;
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return nID;
}

BOOL GAXFlyout::GetToolTipDispInfo(UINT, NMHDR* pHeader, LRESULT* pResult)
{
    auto& request = *reinterpret_cast<NMTTDISPINFOW*>(pHeader);
    const int nID = (request.uFlags & TTF_IDISHWND) ? ::GetDlgCtrlID(reinterpret_cast<HWND>(pHeader->idFrom)) : 0;
    CString strPrompt;
    if (nID == 0 || !strPrompt.LoadString(nID))
        return FALSE;

    const int nBreak = strPrompt.Find(L'\n');
    m_strToolTip = nBreak < 0 ? CString() : strPrompt.Mid(nBreak + 1);
    request.lpszText = const_cast<LPWSTR>(m_strToolTip.GetString());
    *pResult = 0;
    return TRUE;
}

// ---- Telling the observers

BOOL GAXFlyout::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const WindowWatch watch(*this);
    const bool bHadWindow = m_hWnd != nullptr;
    if (ReflectOnCmdMsg(nID, nCode, pExtra, pHandlerInfo, this))
        return TRUE;
    return (!bHadWindow || watch.IsAlive()) && CMiniFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void GAXFlyout::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CMiniFrameWnd::OnHScroll(nSBCode, nPos, pScrollBar);
    if (pScrollBar)
        ReflectScroll(nSBCode, nPos, pScrollBar, this);
}

void GAXFlyout::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CMiniFrameWnd::OnVScroll(nSBCode, nPos, pScrollBar);
    if (pScrollBar)
        ReflectScroll(nSBCode, nPos, pScrollBar, this);
}
