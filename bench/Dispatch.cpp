// What the framework adds to a sent message: its handler lies four classes up, past maps of a usual size.

#include "Benchmark.h"

#include <OrvelFramework/Wnd.h>

namespace
{
// From the range Windows leaves to applications, so DefWindowProc has no meaning for it.
constexpr UINT kMessage = WM_APP + 1;
constexpr int kMessagesPerRun = 10000;

class Handling : public CWnd
{
protected:
    LRESULT OnMessage(WPARAM wParam, LPARAM) { return wParam + 1; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Handling, CWnd)
    ON_MESSAGE(kMessage, &Handling::OnMessage)
END_MESSAGE_MAP()

template <class Base>
class Layer : public Base
{
    DECLARE_MESSAGE_MAP()
};

// Eight entries, none of them for kMessage, so a search passes through four such maps before it
// reaches the one of Handling.
template <class Base>
BEGIN_MESSAGE_MAP(Layer<Base>, Base)
ON_WM_CREATE() ON_WM_SIZE() ON_WM_PAINT() ON_WM_ERASEBKGND() ON_WM_MOUSEMOVE() ON_WM_LBUTTONDOWN() ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP
()

    LRESULT CALLBACK PlainProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Does the same sum as Handling::OnMessage, so the two sides differ in the way to the handler
    // and not in its work.
    return message == kMessage ? wParam + 1 : ::DefWindowProc(hWnd, message, wParam, lParam);
}

void SendMany(HWND hWnd)
{
    // Each reply is the next message's wParam, so the total is 10,000 only if all of them were
    // handled. A message that falls through to DefWindowProc returns 0 and starts the count again.
    LRESULT nCount = 0;
    for (int i = 0; i < kMessagesPerRun; ++i)
        nCount = ::SendMessage(hWnd, kMessage, nCount, 0);
    if (nCount != kMessagesPerRun)
        throw std::logic_error("The message missed its handler.");
}

const Benchmark dispatch("dispatch", 1.5, [] {
    const HostWindow host;
    Layer<Layer<Layer<Layer<Handling>>>> mapped;
    mapped.Create(nullptr, L"", 0, CRect(0, 0, 10, 10), CWnd::FromHandle(host), 1);

    const WNDCLASS plainClass{
        .lpfnWndProc = PlainProcedure, .hInstance = ::GetModuleHandle(nullptr), .lpszClassName = L"Plain"};
    ::RegisterClass(&plainClass);
    const HWND hPlain = host.Add(plainClass.lpszClassName, L"", 0, {0, 0, 10, 10}, 2);

    return Compare([&] { SendMany(mapped); }, [&] { SendMany(hPlain); });
});
} // namespace
