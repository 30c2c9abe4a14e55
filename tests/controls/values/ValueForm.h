#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>

/// A test with a parent that reflects its controls' notifications, as a dialog does.
class ValueFormTest : public UiTest
{
protected:
    static constexpr UINT kControlID = 100;

    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }
    };

    HostWindow host;
    Form form{host};
    MessageLog log{form};
};
