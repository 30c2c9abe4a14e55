// Automatic tooltips: each thread has one tooltip control, whose only tool is whatever OnToolHitTest last described.

#include "../controls/CommonClasses.h"
#include "Internals.h"

#include <OrvelFramework/Exception.h>

#include <cstdlib>
#include <optional>

namespace
{
constexpr INT_PTR kNoTool = -1;

/// A window's answer to OnToolHitTest.
struct Tool
{
    HWND hSource;
    INT_PTR nHit;
    TOOLINFO info; ///< Its text is null if the tool has one of its own, which is then `strText`.
    CString strText;

    /// The window in which the control looks for the mouse.
    HWND Window() const { return info.uFlags & TTF_IDISHWND ? reinterpret_cast<HWND>(info.uId) : info.hwnd; }

    /// Some windows answer one number for all their tools, so the description counts too.
    bool operator==(const Tool& other) const
    {
        return hSource == other.hSource && nHit == other.nHit && info.hwnd == other.info.hwnd &&
               info.uId == other.info.uId && ::EqualRect(&info.rect, &other.info.rect) && strText == other.strText;
    }
};

std::optional<Tool> AskForTool(const CWnd& wnd, CPoint ptScreen)
{
    wnd.ScreenToClient(&ptScreen);
    Tool tool{.hSource = wnd.m_hWnd, .nHit = kNoTool, .info = {.cbSize = sizeof(TOOLINFO)}};
    tool.nHit = wnd.OnToolHitTest(ptScreen, &tool.info);

    if (tool.info.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(tool.info.lpszText))
    {
        const std::unique_ptr<TCHAR, decltype(&std::free)> pCopy(std::exchange(tool.info.lpszText, nullptr), std::free);
        tool.strText = pCopy.get();
    }
    if (tool.nHit == kNoTool)
        return std::nullopt;
    return tool;
}

bool IsButtonPress(UINT message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

bool IsDrag(const MSG& move)
{
    return move.message == WM_MOUSEMOVE && (move.wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON));
}
} // namespace

/// The thread's tooltip control. The top-level window that it serves owns it, and it deletes itself with that.
class AutomaticToolTip final : public CWnd
{
public:
    /// The control for a window's tools, or null if none can be made.
    static AutomaticToolTip* For(const CWnd& wnd)
    {
        const HWND hRoot = ::GetAncestor(wnd.m_hWnd, GA_ROOT);
        AutomaticToolTip*& pCurrent = ThreadWindows::Current().pToolTip;
        if (pCurrent && ::GetWindow(pCurrent->m_hWnd, GW_OWNER) != hRoot)
            pCurrent->DestroyWindow();
        if (!pCurrent)
        {
            RegisterCommonClasses();
            pCurrent = new AutomaticToolTip;
            pCurrent->CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hRoot, nullptr);
        }
        return pCurrent;
    }

    /// Makes this the tool, and tells the control that the mouse is over it.
    void Track(const Tool& tool, CPoint ptScreen)
    {
        if (m_tool != tool)
        {
            DropTool();
            m_tool = tool;
            SendTool(TTM_ADDTOOL);
        }
        RelayMove(tool.Window(), ptScreen);
    }

    void DropTool()
    {
        if (!m_tool)
            return;
        // Deactivating hides the tip and makes the control forget which tool the mouse was over.
        SendMessage(TTM_ACTIVATE, FALSE);
        SendTool(TTM_DELTOOL);
        SendMessage(TTM_ACTIVATE, TRUE);
        m_tool.reset();
    }

    bool HasToolOf(HWND hWnd) const { return m_tool && (m_tool->hSource == hWnd || m_tool->Window() == hWnd); }

protected:
    void PostNcDestroy() override
    {
        ThreadWindows::Current().pToolTip = nullptr;
        delete this;
    }

    DECLARE_MESSAGE_MAP()

private:
    void SendTool(UINT message)
    {
        TOOLINFO info = m_tool->info;
        // The older size suits every version of the common controls.
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
        if (!info.lpszText)
            info.lpszText = const_cast<LPTSTR>(m_tool->strText.GetString());
        SendMessage(message, 0, reinterpret_cast<LPARAM>(&info));
    }

    void RelayMove(HWND hWnd, CPoint ptScreen)
    {
        CPoint pt = ptScreen;
        ::ScreenToClient(hWnd, &pt);
        MSG move{hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y), static_cast<DWORD>(::GetMessageTime()), ptScreen};
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
    }

    /// The control checks that the mouse is over the tool's own window, but a tool may be disabled or have children.
    LRESULT OnWindowFromPoint(WPARAM, LPARAM lParam)
    {
        const CPoint pt = *reinterpret_cast<const POINT*>(lParam);
        const HWND hUnder = ::WindowFromPoint(pt);
        if (m_tool && (hUnder == m_tool->hSource || ::IsChild(m_tool->hSource, hUnder)))
        {
            CRect rect;
            ::GetWindowRect(m_tool->Window(), &rect);
            if (rect.PtInRect(pt))
                return reinterpret_cast<LRESULT>(m_tool->Window());
        }
        return reinterpret_cast<LRESULT>(hUnder);
    }

    std::optional<Tool> m_tool;
};

BEGIN_MESSAGE_MAP(AutomaticToolTip, CWnd)
    ON_MESSAGE(TTM_WINDOWFROMPOINT, &AutomaticToolTip::OnWindowFromPoint)
END_MESSAGE_MAP()

void ForgetToolOf(HWND hWnd)
{
    AutomaticToolTip* pTip = ThreadWindows::Current().pToolTip;
    if (pTip && pTip->HasToolOf(hWnd))
        pTip->DropTool();
}

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    m_bToolTips = bEnable;
    if (!bEnable && m_hWnd)
        ForgetToolOf(m_hWnd);
    return TRUE;
}

CWnd* CWnd::GetThreadToolTip()
{
    return ThreadWindows::Current().pToolTip;
}

void CWnd::CancelToolTips()
{
    if (AutomaticToolTip* pTip = ThreadWindows::Current().pToolTip)
        pTip->DropTool();
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    if (!m_bToolTips)
        return;
    if (IsKeyMessage(pMsg->message) || IsButtonPress(pMsg->message) || IsDrag(*pMsg))
        return CancelToolTips();
    if (pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_NCMOUSEMOVE)
        return;

    // The message passes every ancestor, and the nearest one with tooltips has the say.
    for (HWND hWnd = pMsg->hwnd; hWnd != m_hWnd; hWnd = ::GetParent(hWnd))
    {
        const CWnd* pNearer = FromHandlePermanent(hWnd);
        if (!IsChildWindow(hWnd) || (pNearer && pNearer->m_bToolTips))
            return;
    }

    if (!AutomaticToolTip::For(*this))
        return;
    const WindowWatch watch(*this);
    const std::optional<Tool> tool = AskForTool(*this, pMsg->pt);
    AutomaticToolTip* pTip = ThreadWindows::Current().pToolTip;
    if (pTip && tool && watch.IsAlive() && ((tool->info.uFlags & TTF_ALWAYSTIP) || IsTopParentActive()))
        pTip->Track(*tool, pMsg->pt);
    else
        CancelToolTips();
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    ClientToScreen(&point);
    for (const HWND hChild : ChildrenOf(m_hWnd))
    {
        // Labels and group boxes have no identifier of their own, and must not hide the controls that they overlap.
        const WORD nID = LOWORD(::GetDlgCtrlID(hChild));
        CRect rect;
        ::GetWindowRect(hChild, &rect);
        if (!rect.PtInRect(point) || nID == LOWORD(IDC_STATIC) || !(::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE))
            continue;

        if (pTI)
        {
            pTI->hwnd = m_hWnd;
            pTI->uId = reinterpret_cast<UINT_PTR>(hChild);
            pTI->uFlags |= TTF_IDISHWND;
            pTI->lpszText = LPSTR_TEXTCALLBACK;
            if (!(::SendMessage(hChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
                pTI->uFlags |= TTF_NOTBUTTON | TTF_CENTERTIP;
        }
        return nID;
    }
    return kNoTool;
}

LPTSTR AfxCopyToolTipText(LPCTSTR pszText)
{
    const LPTSTR pszCopy = _wcsdup(pszText ? pszText : L"");
    if (!pszCopy)
        AfxThrowMemoryException();
    return pszCopy;
}
