#include <OrvelFramework/DragLoop.h>

#include <OrvelFramework/ScopedCapture.h>
#include <OrvelFramework/Wnd.h>

#include <optional>

namespace
{
/// A hidden window that holds the capture until the right button is up. The release of a press that has cancelled a
/// drag would otherwise open the context menu of the window under the mouse, even one of another program.
class ReleaseCatcher final : public CWnd
{
public:
    static void Start()
    {
        auto* pCatcher = new ReleaseCatcher;
        if (pCatcher->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(), nullptr, 0))
            pCatcher->SetCapture();
    }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const bool bButtonUp = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && !(wParam & MK_RBUTTON);
        if (bButtonUp)
            ::ReleaseCapture();
        else if (message == WM_CAPTURECHANGED)
            DestroyWindow();
        else
            return CWnd::WindowProc(message, wParam, lParam);
        return 0;
    }

    void PostNcDestroy() override { delete this; }
};

/// Deals with one message, and answers how the drag ends if that message ends it.
std::optional<DragEnd> Handle(const MSG& msg, const DragHandlers& handlers)
{
    switch (msg.message)
    {
    case WM_QUIT:
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return DragEnd::Interrupted;
    case WM_LBUTTONUP:
        return DragEnd::Dropped;
    case WM_MOUSEMOVE:
        if (handlers.onMove)
            handlers.onMove(msg.pt);
        return std::nullopt;
    case WM_RBUTTONDOWN:
        if (!handlers.bRightButtonCancels)
            break;
        ReleaseCatcher::Start();
        return DragEnd::Cancelled;
    case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE && handlers.bEscapeCancels)
            return DragEnd::Cancelled;
        [[fallthrough]];
    case WM_KEYUP:
        if (!handlers.onKey)
            break;
        handlers.onKey(static_cast<UINT>(msg.wParam), msg.message == WM_KEYDOWN);
        return std::nullopt;
    }
    ::DispatchMessage(&msg);
    return std::nullopt;
}

DragResult Track(HWND hWnd, const DragHandlers& handlers)
{
    const ScopedCapture capture(hWnd);
    CPoint ptLast;
    ::GetCursorPos(&ptLast);

    // GetMessage would go on waiting after a sent message has taken the capture away.
    while (capture.IsHeld())
    {
        MSG msg;
        if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (capture.IsHeld())
                ::WaitMessage();
            continue;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
            ptLast = msg.pt;
        if (const auto end = Handle(msg, handlers))
            return {*end, ptLast};
    }
    return {DragEnd::Interrupted, ptLast};
}
} // namespace

DragResult RunDragLoop(CWnd& wnd, const DragHandlers& handlers)
{
    const WindowWatch watch(wnd);
    DragResult result = Track(wnd.m_hWnd, handlers);
    if (!watch.IsAlive())
        result.end = DragEnd::WindowGone;
    return result;
}
