#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/resources/colour/PickerIds.h>

namespace PickerTests
{
/// A parent window, such as a dialog, that the picker's windows report to. It hands out `current` when a grid asks
/// for the colour to add, unless that is empty.
class Form : public CWnd
{
public:
    explicit Form(HWND hHost)
    {
        Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
               WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
    }

    std::optional<COLORREF> current;

private:
    LRESULT OnGetCurrent(WPARAM wParam, LPARAM)
    {
        if (current)
            *reinterpret_cast<COLORREF*>(wParam) = *current;
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

class PickerTest : public UiTest
{
protected:
    HostWindow host;
    Form form{host};
    MessageLog log{form};
};
} // namespace PickerTests
