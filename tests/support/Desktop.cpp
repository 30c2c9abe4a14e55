/*
 * Windows, menu items and points on the screen are looked up through the Win32 API, for tests that
 * aim input or take pictures. Window searches go through `TopLevelWindows`, so they see the
 * calling thread's windows only and rely on its front-to-back order. Menu lookups prefer an open
 * pop-up menu over the active window's menu bar. Lookups of a point or a rectangle throw when
 * their target does not exist, whereas searches for a window or an open menu answer null.
 */
#include <support/Desktop.h>

#include <stdexcept>

namespace Support
{
namespace
{
// The class that Windows gives to the windows of pop-up menus.
constexpr wchar_t kMenuClass[] = L"#32768";
constexpr wchar_t kHostClass[] = L"Test Host";
// Counts the terminating null, so longer menu texts are cut to 255 characters.
constexpr int kLongestName = 256;

template <class Predicate>
HWND FirstVisibleWindow(Predicate matches)
{
    for (HWND hWnd : TopLevelWindows())
    {
        if (IsWindowVisible(hWnd) && matches(hWnd))
            return hWnd;
    }
    return nullptr;
}

std::wstring PlainTextOfItem(HMENU hMenu, int nIndex)
{
    wchar_t szText[kLongestName] = {};
    GetMenuStringW(hMenu, nIndex, szText, kLongestName, MF_BYPOSITION);
    // "&Save\tCtrl+S" becomes "Save". Without a tab `find` answers npos, and the whole text is
    // kept.
    std::wstring text = szText;
    std::erase(text, L'&');
    return text.substr(0, text.find(L'\t'));
}

template <class Predicate>
POINT CentreOfMenuItem(const std::string& description, Predicate matches)
{
    // The owner stays null while a pop-up menu is open, and GetMenuItemRect then finds the menu's
    // own window. With no active window, or one without a menu, the handle is null, the item count
    // is -1 and the loop is skipped, which leads to the exception.
    HWND hBarOwner = OpenMenu() ? nullptr : GetActiveWindow();
    HMENU hMenu = hBarOwner ? GetMenu(hBarOwner) : OpenMenu();
    for (int nIndex = 0; nIndex < GetMenuItemCount(hMenu); ++nIndex)
    {
        RECT rc;
        if (matches(hMenu, nIndex) && GetMenuItemRect(hBarOwner, hMenu, nIndex, &rc))
            return CentreOf(rc);
    }
    throw std::runtime_error("The menu has no item " + description);
}

void RegisterHostClass()
{
    // Each `HostWindow` calls this. Once the class exists, registering it again fails and changes
    // nothing, so the result is not looked at. DefWindowProcW posts no quit message, so destroying
    // a host does not end a message loop.
    const WNDCLASSW windowClass = {.style = CS_DBLCLKS,
                                   .lpfnWndProc = DefWindowProcW,
                                   .hInstance = GetModuleHandleW(nullptr),
                                   .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                   .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                   .lpszClassName = kHostClass};
    RegisterClassW(&windowClass);
}
} // namespace

POINT At(HWND hWnd, int x, int y)
{
    return At(hWnd, POINT{x, y});
}

POINT At(HWND hWnd, POINT ptClient)
{
    // The point is a copy, which ClientToScreen changes in place.
    if (!ClientToScreen(hWnd, &ptClient))
        throw std::runtime_error("A point was asked of a window that does not exist");
    return ptClient;
}

POINT At(HWND hWnd, const RECT& rcClient)
{
    return At(hWnd, CentreOf(rcClient));
}

POINT CentreOf(const RECT& rc)
{
    // Halves are dropped: {0, 0, 3, 3} gives 1, 1.
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT CentreOf(HWND hWnd)
{
    return CentreOf(ScreenRectOf(hWnd));
}

POINT CaptionOf(HWND hWnd)
{
    const RECT rc = ScreenRectOf(hWnd);
    // A third of the way along keeps away from both ends: a window from 100 to 400 gives x = 200.
    // The height is reckoned with the small caption, so that the point also hits the caption of a
    // tool window.
    return {rc.left + (rc.right - rc.left) / 3,
            rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSMCAPTION) / 2};
}

RECT ScreenRectOf(HWND hWnd)
{
    RECT rc;
    if (!GetWindowRect(hWnd, &rc))
        throw std::runtime_error("A rectangle was asked of a window that does not exist");
    return rc;
}

RECT ClientRectOf(HWND hWnd)
{
    RECT rc;
    if (!GetClientRect(hWnd, &rc))
        throw std::runtime_error("A rectangle was asked of a window that does not exist");
    return rc;
}

std::wstring TextOf(HWND hWnd)
{
    // The extra character is room for the terminating null. GetWindowTextW answers the length
    // without it, and the string is cut to that.
    std::wstring text(GetWindowTextLengthW(hWnd) + 1, L'\0');
    text.resize(GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring ClassOf(HWND hWnd)
{
    wchar_t szName[kLongestName] = {};
    GetClassNameW(hWnd, szName, kLongestName);
    return szName;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    // The lambda captures nothing, so that it can serve as a Win32 callback; the vector reaches it
    // through the LPARAM. Returning TRUE keeps the enumeration going.
    const WNDENUMPROC collect = [](HWND hWnd, LPARAM lParam) CALLBACK {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND VisibleWindowOfClass(std::wstring_view className)
{
    return FirstVisibleWindow([&](HWND hWnd) { return ClassOf(hWnd) == className; });
}

HWND VisibleWindowTitled(std::wstring_view title)
{
    return FirstVisibleWindow([&](HWND hWnd) { return TextOf(hWnd) == title; });
}

HMENU OpenMenu()
{
    // A submenu's window lies in front of its parent's, so the foremost menu window is the
    // innermost menu.
    HWND hWnd = VisibleWindowOfClass(kMenuClass);
    return hWnd ? reinterpret_cast<HMENU>(SendMessageW(hWnd, MN_GETHMENU, 0, 0)) : nullptr;
}

POINT MenuItem(std::wstring_view text)
{
    return CentreOfMenuItem(ToUtf8(text),
                            [&](HMENU hMenu, int nIndex) { return PlainTextOfItem(hMenu, nIndex) == text; });
}

POINT MenuItem(UINT nID)
{
    // GetMenuItemID answers -1 for an item that opens a submenu, so such an item has to be looked
    // up by its text.
    return CentreOfMenuItem(std::to_string(nID),
                            [&](HMENU hMenu, int nIndex) { return GetMenuItemID(hMenu, nIndex) == nID; });
}

std::string ToUtf8(std::wstring_view text)
{
    // One UTF-16 unit takes at most three bytes in UTF-8, and a surrogate pair takes four for its
    // two units. The result is then cut to what was written, which is nothing for an empty text.
    constexpr size_t kMostBytesPerUnit = 3;
    std::string result(text.size() * kMostBytesPerUnit, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size()), nullptr, nullptr));
    return result;
}

HostWindow::HostWindow(int nWidth, int nHeight, POINT ptScreen)
{
    RegisterHostClass();
    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE;
    RECT rc = {0, 0, nWidth, nHeight};
    // Grows the rectangle by the frame and the caption, which makes its left and top negative. The
    // window's size is therefore taken from the differences, while `ptScreen` places the outer
    // corner.
    AdjustWindowRect(&rc, kStyle, FALSE);
    m_hWnd = CreateWindowExW(0, kHostClass, L"Host", kStyle, ptScreen.x, ptScreen.y, rc.right - rc.left,
                             rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Makes the host the active window, whose menu bar `MenuItem` falls back on.
    SetForegroundWindow(m_hWnd);
    // Paints at once, without waiting for a message loop to deliver the paint message.
    UpdateWindow(m_hWnd);
}

HostWindow::~HostWindow()
{
    // Destroys the children from `Add` as well. It has to run on the thread that created the
    // window.
    DestroyWindow(m_hWnd);
}

HWND HostWindow::Add(const wchar_t* pszClass, const wchar_t* pszText, DWORD dwStyle, const RECT& rc, UINT nID) const
{
    // For a child window the menu parameter carries the control's id. The rectangle is in the
    // host's client coordinates, and the result is null if the class is not registered.
    return CreateWindowExW(0, pszClass, pszText, dwStyle | WS_CHILD | WS_VISIBLE, rc.left, rc.top, rc.right - rc.left,
                           rc.bottom - rc.top, m_hWnd, reinterpret_cast<HMENU>(UINT_PTR{nID}),
                           GetModuleHandleW(nullptr), nullptr);
}
} // namespace Support
