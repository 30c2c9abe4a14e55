/*
 * Gives tests of value controls a visible parent window sized to the host's client area, a message
 * log on that parent, and a switch for visual styles that also empties the theme cache.
 */
#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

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

    ~ValueFormTest() override { GAXThemeManager::Instance().DeleteCache(); }

    static void UseVisualStyles(bool bOn)
    {
        SetVisualStyles(bOn);
        GAXThemeManager::Instance().DeleteCache();
    }

    // The order of these members matters: the form is built from the host, and the log from the
    // form.
    HostWindow host;
    Form form{host};
    MessageLog log{form};
};
