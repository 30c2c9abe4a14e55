// How a message reaches its handler. Any call of a handler may delete the object, so each step that goes on afterwards
// first looks the window up again.

#include "Internals.h"

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Menu.h>

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_CTLCOLORMSGBOX, &CWnd::OnAnyCtlColor)
    ON_MESSAGE(WM_CTLCOLOREDIT, &CWnd::OnAnyCtlColor)
    ON_MESSAGE(WM_CTLCOLORLISTBOX, &CWnd::OnAnyCtlColor)
    ON_MESSAGE(WM_CTLCOLORBTN, &CWnd::OnAnyCtlColor)
    ON_MESSAGE(WM_CTLCOLORDLG, &CWnd::OnAnyCtlColor)
    ON_MESSAGE(WM_CTLCOLORSCROLLBAR, &CWnd::OnAnyCtlColor)
    ON_MESSAGE(WM_CTLCOLORSTATIC, &CWnd::OnAnyCtlColor)
END_MESSAGE_MAP()

namespace
{
/// Reads neither argument's memory.
bool IsStillAttached(const CWnd* pWnd, HWND hWnd)
{
    return CWnd::FromHandlePermanent(hWnd) == pWnd;
}

/// An object that never had a window can be handed commands too.
bool HasGone(const CWnd* pWnd, HWND hWnd)
{
    return hWnd && !IsStillAttached(pWnd, hWnd);
}

bool IsLockedOut(HWND hWnd)
{
    return hWnd && ThreadWindows::Current().hLockedOut == hWnd;
}

bool OfferToControl(HWND hControl, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    MSG& passedOn = ThreadWindows::Current().passedOn;
    if (passedOn.message == message && passedOn.wParam == wParam && passedOn.lParam == lParam)
    {
        passedOn = {};
        return false;
    }
    CWnd* pControl = CWnd::FromHandlePermanent(hControl);
    return pControl && pControl->OnChildNotify(message, wParam, lParam, pResult);
}

bool RunEntry(CWnd& wnd, const AFX_MSGMAP_ENTRY* pEntry, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HandlerCall call{.wParam = wParam, .lParam = lParam};
    if (!pEntry || !pEntry->pfn(wnd, call))
        return false;
    *pResult = call.result;
    return true;
}

bool RunReflectedCommand(CWnd& control, UINT message, WORD nCode, void* pExtra)
{
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(control.GetMessageMap(), WM_REFLECT_BASE + message, nCode, 0);
    HandlerCall call{.pExtra = pExtra};
    return pEntry && pEntry->pfn(control, call);
}

bool RunReflectedMessage(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return RunEntry(control, FindEntry(control.GetMessageMap(), WM_REFLECT_BASE + message, 0, 0), wParam, lParam,
                    pResult);
}

bool IsColourMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

AFX_CTLCOLOR ColourRequest(UINT message, WPARAM wParam, LPARAM lParam)
{
    return {reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
}

/// Accelerators, and menus that have not been opened, send commands that nobody has yet been asked about.
bool IsCommandEnabled(CCmdTarget& target, UINT nID)
{
    struct Probe : CCmdUI
    {
        void Enable(BOOL bOn) override
        {
            bEnabled = bOn;
            m_bEnableChanged = TRUE;
        }
        bool bEnabled = true;
    } probe;
    probe.m_nID = nID;
    target.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, static_cast<CCmdUI*>(&probe), nullptr);
    return probe.bEnabled;
}

/// The answer to a message whose handler has thrown: one that leaves the window and the session working.
LRESULT AnswerAfterException(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        // An area left invalid would bring the same exception back for ever.
        ::ValidateRect(hWnd, nullptr);
        return 0;
    case WM_CREATE:
        return -1;
    case WM_NCACTIVATE:
    case WM_QUERYENDSESSION:
        // 0 would keep the window from changing its activation, or the user from logging off.
        return TRUE;
    case WM_NCHITTEST:
        // 0 would make the window deaf to the mouse.
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    default:
        return 0;
    }
}

LRESULT HandleWithoutObject(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HANDLE pfnBypassed =
        message == WM_NCDESTROY ? ::RemoveProp(hWnd, kBypassProperty) : ::GetProp(hWnd, kBypassProperty);
    return pfnBypassed ? ::CallWindowProc(reinterpret_cast<WNDPROC>(pfnBypassed), hWnd, message, wParam, lParam)
                       : ::DefWindowProc(hWnd, message, wParam, lParam);
}
} // namespace

ThreadWindows& ThreadWindows::Current()
{
    // A slot of the system's, because thread_local is emulated and slow. The few bytes are never freed: windows get
    // messages until the very end of their thread.
    static const DWORD s_nSlot = ::TlsAlloc();
    auto* pWindows = static_cast<ThreadWindows*>(::TlsGetValue(s_nSlot));
    if (!pWindows)
    {
        pWindows = new ThreadWindows;
        ::TlsSetValue(s_nSlot, pWindows);
    }
    return *pWindows;
}

/// The system's way into an object.
struct WindowProcedure
{
    static LRESULT Deliver(CWnd& wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        ThreadWindows& thread = ThreadWindows::Current();
        const MSG outer = std::exchange(thread.message, MSG{hWnd, message, wParam, lParam});
        const bool bOuterReplayed = std::exchange(thread.bReplayed, false);

        LRESULT result = 0;
        if (!CatchAtBoundary("window procedure", false, [&] {
                result = wnd.WindowProc(message, wParam, lParam);
                return true;
            }))
            result = AnswerAfterException(hWnd, message, wParam, lParam);

        // The handle is about to be free for reuse, whatever became of the handler.
        if (message == WM_NCDESTROY && IsStillAttached(&wnd, hWnd))
            CatchAtBoundary("PostNcDestroy", [&] { wnd.EndWindow(); });

        thread.message = outer;
        thread.bReplayed = bOuterReplayed;
        return result;
    }
};

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd ? WindowProcedure::Deliver(*pWnd, hWnd, message, wParam, lParam)
                : HandleWithoutObject(hWnd, message, wParam, lParam);
}

ScopedCurrentMessage::ScopedCurrentMessage()
    : m_message(ThreadWindows::Current().message), m_bReplayed(ThreadWindows::Current().bReplayed)
{
}

ScopedCurrentMessage::~ScopedCurrentMessage()
{
    ThreadWindows& thread = ThreadWindows::Current();
    thread.message = m_message;
    thread.bReplayed = m_bReplayed;
}

const MSG* CWnd::GetCurrentMessage()
{
    // These two cost a call each, and few handlers want them.
    MSG& message = ThreadWindows::Current().message;
    message.time = ::GetMessageTime();
    message.pt = MessageMaps::Point(::GetMessagePos());
    return &message;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_hWnd;
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result) || !IsStillAttached(this, hWnd))
        return result;

    // A wheel handler that has called its base and then passes the message on must not scroll twice.
    if (message == WM_MOUSEWHEEL && ThreadWindows::Current().bReplayed)
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT unwanted = 0;
    if (!pResult)
        pResult = &unwanted;

    switch (message)
    {
    case WM_COMMAND:
        *pResult = OnCommand(wParam, lParam) ? 1 : 0;
        return *pResult != 0;
    case WM_NOTIFY:
        return lParam != 0 && OnNotify(wParam, lParam, pResult);
    case WM_ACTIVATE:
        // Not a map entry, which the handler of any derived class would hide. Frames see to their family themselves.
        if (const HWND hWnd = m_hWnd; !IsFrameWnd())
        {
            TellOwnedFramesOfActivation(hWnd, LOWORD(wParam) == WA_INACTIVE ? reinterpret_cast<HWND>(lParam) : hWnd);
            if (HasGone(this, hWnd))
                return TRUE;
        }
        [[fallthrough]];
    default:
        return RunEntry(*this, FindWindowMessageEntry(GetMessageMap(), message), wParam, lParam, pResult);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_pfnSuper ? ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam)
                      : ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    ThreadWindows& thread = ThreadWindows::Current();
    thread.bReplayed = true;
    return DefWindowProc(thread.message.message, thread.message.wParam, thread.message.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_hWnd;
    const HWND hControl = reinterpret_cast<HWND>(lParam);
    const UINT nID = LOWORD(wParam);

    LRESULT result = 0;
    const bool bSettled = hControl ? IsLockedOut(hWnd) || OfferToControl(hControl, WM_COMMAND, wParam, lParam, &result)
                                   : nID != 0 && !IsCommandEnabled(*this, nID);
    if (bSettled || HasGone(this, hWnd))
        return TRUE;
    return nID != 0 && OnCmdMsg(nID, hControl ? HIWORD(wParam) : CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The control may not survive its own handler, so its identifier is taken first.
    AFX_NOTIFY notify{pResult, reinterpret_cast<NMHDR*>(lParam)};
    const HWND hWnd = m_hWnd;
    const HWND hControl = notify.pNMHDR->hwndFrom;
    const UINT nID = LOWORD(hControl ? ::GetDlgCtrlID(hControl) : notify.pNMHDR->idFrom);
    const int nCode = MAKELONG(notify.pNMHDR->code, WM_NOTIFY);

    if (IsLockedOut(hWnd) || OfferToControl(hControl, WM_NOTIFY, wParam, lParam, pResult) || HasGone(this, hWnd))
        return TRUE;
    return OnCmdMsg(nID, nCode, &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
        return RunReflectedCommand(*this, message, HIWORD(wParam), nullptr);
    if (message == WM_NOTIFY)
    {
        AFX_NOTIFY notify{pResult, reinterpret_cast<NMHDR*>(lParam)};
        return RunReflectedCommand(*this, message, LOWORD(notify.pNMHDR->code), &notify);
    }
    if (IsColourMessage(message))
    {
        const AFX_CTLCOLOR request = ColourRequest(message, wParam, lParam);
        return RunReflectedMessage(*this, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request), pResult);
    }
    return RunReflectedMessage(*this, message, wParam, lParam, pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG current = ThreadWindows::Current().message;
    LRESULT unwanted = 0;
    return OnChildNotify(current.message, current.wParam, current.lParam, pResult ? pResult : &unwanted);
}

LRESULT CWnd::ReflectOrDefault(HWND hControl)
{
    const HWND hWnd = m_hWnd;
    LRESULT result = 0;
    CWnd* pControl = FromHandlePermanent(hControl);
    if (pControl && (pControl->SendChildNotifyLastMsg(&result) || !IsStillAttached(this, hWnd)))
        return result;
    return Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    ReflectOrDefault(HandleOf(pScrollBar));
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    ReflectOrDefault(HandleOf(pScrollBar));
}

LRESULT CWnd::OnAnyCtlColor(WPARAM wParam, LPARAM lParam)
{
    const AFX_CTLCOLOR request = ColourRequest(ThreadWindows::Current().message.message, wParam, lParam);
    return WindowProc(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request));
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The real message is put together again, since the current one may be a WM_CTLCOLOR that a child has passed up.
    const HWND hWnd = m_hWnd;
    const UINT message = WM_CTLCOLORMSGBOX + nCtlColor;
    const auto wParam = reinterpret_cast<WPARAM>(HandleOf(pDC));
    const auto lParam = reinterpret_cast<LPARAM>(HandleOf(pWnd));

    LRESULT result = 0;
    if (!OfferToControl(HandleOf(pWnd), message, wParam, lParam, &result) && IsStillAttached(this, hWnd))
        result = DefWindowProc(message, wParam, lParam);
    return reinterpret_cast<HBRUSH>(result);
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* pItem)
{
    if (pItem->CtlType != ODT_MENU)
        ReflectOrDefault(pItem->hwndItem);
    else if (CMenu* pMenu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(pItem->hwndItem)))
        pMenu->DrawItem(pItem);
    else
        Default();
}

void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT* pItem)
{
    if (pItem->CtlType != ODT_MENU)
        ReflectOrDefault(HandleOf(GetDescendantWindow(pItem->CtlID, TRUE)));
    else if (CMenu* pMenu = CMenu::FindOwnerOfItem(m_hWnd, *pItem))
        pMenu->MeasureItem(pItem);
    else
        Default();
}

int CWnd::OnCompareItem(int, COMPAREITEMSTRUCT* pItems)
{
    return static_cast<int>(ReflectOrDefault(pItems->hwndItem));
}

void CWnd::OnDeleteItem(int, DELETEITEMSTRUCT* pItem)
{
    ReflectOrDefault(pItem->hwndItem);
}

void CWnd::OnSysColorChange()
{
    Default();
    if (!IsChildWindow(m_hWnd))
        SendMessageToDescendants(WM_SYSCOLORCHANGE);
}

void CWnd::OnSettingChange(UINT nFlags, LPCTSTR pszSection)
{
    Default();
    if (!IsChildWindow(m_hWnd))
        SendMessageToDescendants(WM_SETTINGCHANGE, nFlags, reinterpret_cast<LPARAM>(pszSection));
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    FilterToolTipMessage(pMsg);
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd))
    {
        if (CWnd* pWnd = FromHandlePermanent(hWnd); pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateInput(MSG* pMsg)
{
    return (IsKeyMessage(pMsg->message) || IsMouseMessage(pMsg->message)) && IsDialogMessage(pMsg);
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (!m_pnLoopResult)
        return;
    *std::exchange(m_pnLoopResult, nullptr) = nResult;
    // The loop may be waiting for a message, if this call comes from a sent one.
    PostMessage(WM_NULL);
}
