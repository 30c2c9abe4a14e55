#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>

/// A parent that reflects its controls' notifications and owner drawing, as a dialog does.
struct BoxForm : CWnd
{
    explicit BoxForm(HWND hHost)
    {
        Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
               WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
    }
};
