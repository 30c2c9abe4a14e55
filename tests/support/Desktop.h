#pragma once

// Finding windows and places on the screen.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace Support
{
/// A point of a window's client area, in screen coordinates.
POINT At(HWND hWnd, int x, int y);
POINT At(HWND hWnd, POINT ptClient);

/// The centre of a rectangle of a window's client area, in screen coordinates.
POINT At(HWND hWnd, const RECT& rcClient);

POINT CentreOf(const RECT& rc);

/// The centre of a window, in screen coordinates.
POINT CentreOf(HWND hWnd);

/// A point of a top-level window's caption that is clear of the icon and the buttons, in screen coordinates.
POINT CaptionOf(HWND hWnd);

RECT ScreenRectOf(HWND hWnd);
RECT ClientRectOf(HWND hWnd);
std::wstring TextOf(HWND hWnd);
std::wstring ClassOf(HWND hWnd);

/// This thread's top-level windows, hidden ones too, front to back.
std::vector<HWND> TopLevelWindows();

/// The foremost visible top-level window of a class or with a title, or null.
HWND VisibleWindowOfClass(std::wstring_view className);
HWND VisibleWindowTitled(std::wstring_view title);

/// The innermost pop-up menu that is open, or null.
HMENU OpenMenu();

/// The centre of the item with this text in the open pop-up menu, or else in the active window's menu bar, in screen
/// coordinates. The text is given without its ampersand and its shortcut. Throws if there is no such item.
POINT MenuItem(std::wstring_view text);

/// The centre of the open pop-up menu's item for a command. Throws if there is no such item.
POINT MenuItem(UINT nID);

std::string ToUtf8(std::wstring_view text);

/// A plain top-level window to hold the controls under test. It is visible and active from the start.
class HostWindow
{
public:
    /// The size is that of the client area.
    explicit HostWindow(int nWidth = 640, int nHeight = 480, POINT ptScreen = {100, 100});
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    operator HWND() const { return m_hWnd; }

    /// Adds a visible child of a system or registered class.
    HWND Add(const wchar_t* pszClass, const wchar_t* pszText, DWORD dwStyle, const RECT& rc, UINT nID) const;

private:
    HWND m_hWnd;
};
} // namespace Support
