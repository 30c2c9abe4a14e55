#include "ButtonSupport.h"

#include <OrvelCommon/KTDrawing.h>

namespace ButtonSupport
{
bool IsLeftButtonDown()
{
    return ::GetKeyState(VK_LBUTTON) < 0;
}

CPoint CursorIn(const CWnd& wnd)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    wnd.ScreenToClient(&pt);
    return pt;
}

bool IsOver(const CWnd& wnd, CPoint ptClient)
{
    CPoint ptScreen = ptClient;
    wnd.ClientToScreen(&ptScreen);
    return wnd.GetClientRect().PtInRect(ptClient) && ::WindowFromPoint(ptScreen) == wnd.m_hWnd;
}

bool HasCapture(const CWnd& wnd)
{
    return wnd.m_hWnd && ::GetCapture() == wnd.m_hWnd;
}

void ReleaseCaptureOf(const CWnd& wnd)
{
    if (HasCapture(wnd))
        ::ReleaseCapture();
}

bool SendToParent(const CWnd& button, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowWatch watch(button);
    if (const HWND hParent = ::GetParent(button))
        ::SendMessage(hParent, message, wParam, lParam);
    return watch.IsAlive();
}

bool SendCommand(const CWnd& button, UINT nCode)
{
    return SendToParent(button, WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), nCode),
                        reinterpret_cast<LPARAM>(button.m_hWnd));
}

void DrawButtonEdge(CDC& dc, const CRect& rc, bool bSunken)
{
    KTDraw3dRect(&dc, rc, bSunken ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT,
                 bSunken ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
}

std::unique_ptr<CToolTipCtrl> CreateToolTip(CWnd& wnd, const CString& strText, DWORD dwStyle)
{
    auto pToolTip = std::make_unique<CToolTipCtrl>();
    if (!wnd.m_hWnd || !pToolTip->Create(&wnd, dwStyle))
        return nullptr;
    pToolTip->AddTool(&wnd, strText);
    pToolTip->Activate(TRUE);
    return pToolTip;
}

void RelayMouseMessage(CToolTipCtrl* pToolTip, const MSG& message)
{
    switch (message.message)
    {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (pToolTip)
            pToolTip->RelayEvent(&message);
    }
}
} // namespace ButtonSupport
