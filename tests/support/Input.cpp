#include <support/Input.h>

#include <algorithm>

namespace Support::Input
{
namespace
{
/// Absolute mouse positions are fractions of the screen, in this many parts.
constexpr LONG kScreenParts = 65536;

constexpr UINT kExtendedKeys[] = {VK_LEFT, VK_RIGHT,  VK_UP,     VK_DOWN, VK_HOME,     VK_END,   VK_PRIOR,
                                  VK_NEXT, VK_INSERT, VK_DELETE, VK_APPS, VK_RCONTROL, VK_RMENU, VK_DIVIDE};

std::vector<Button> s_heldButtons;
std::vector<UINT> s_heldKeys;
DWORD s_dwLastPressTime = 0;

struct ButtonFlags
{
    DWORD dwDown;
    DWORD dwUp;
};

ButtonFlags FlagsOf(Button button)
{
    constexpr ButtonFlags kFlags[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                      {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                      {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
    return kFlags[static_cast<int>(button)];
}

void Send(const MOUSEINPUT& mouse)
{
    INPUT input = {.type = INPUT_MOUSE, .mi = mouse};
    SendInput(1, &input, sizeof input);
}

void Send(const KEYBDINPUT& key)
{
    INPUT input = {.type = INPUT_KEYBOARD, .ki = key};
    SendInput(1, &input, sizeof input);
}

void SendKey(UINT nKey, DWORD dwFlags)
{
    if (std::ranges::count(kExtendedKeys, nKey) != 0)
        dwFlags |= KEYEVENTF_EXTENDEDKEY;
    Send(KEYBDINPUT{.wVk = static_cast<WORD>(nKey),
                    .wScan = static_cast<WORD>(MapVirtualKeyW(nKey, MAPVK_VK_TO_VSC)),
                    .dwFlags = dwFlags});
}

/// Rounds up, because the system rounds down on the way back to pixels.
LONG ToScreenParts(LONG nPixel, int nMetric)
{
    const LONG nExtent = GetSystemMetrics(nMetric);
    return (std::clamp<LONG>(nPixel, 0, nExtent - 1) * kScreenParts + nExtent - 1) / nExtent;
}

/// The system tells a double click by the unsigned difference of two time stamps. Choosing the stamps takes the speed
/// of the machine out of it: an equal one makes a double click, and an earlier one cannot.
DWORD TimeOfPress(Click click)
{
    if (click == Click::Second)
        return s_dwLastPressTime;
    const DWORD dwNow = GetTickCount();
    return dwNow - s_dwLastPressTime <= GetDoubleClickTime() ? s_dwLastPressTime - 1 : dwNow;
}
} // namespace

void MoveTo(POINT ptScreen)
{
    Send(MOUSEINPUT{.dx = ToScreenParts(ptScreen.x, SM_CXSCREEN),
                    .dy = ToScreenParts(ptScreen.y, SM_CYSCREEN),
                    .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE});
}

POINT Position()
{
    POINT pt;
    GetCursorPos(&pt);
    return pt;
}

void Press(Button button, Click click)
{
    s_dwLastPressTime = TimeOfPress(click);
    s_heldButtons.push_back(button);
    Send(MOUSEINPUT{.dwFlags = FlagsOf(button).dwDown, .time = s_dwLastPressTime});
}

void Release(Button button)
{
    std::erase(s_heldButtons, button);
    Send(MOUSEINPUT{.dwFlags = FlagsOf(button).dwUp});
}

void TurnWheel(int nDelta)
{
    Send(MOUSEINPUT{.mouseData = static_cast<DWORD>(nDelta), .dwFlags = MOUSEEVENTF_WHEEL});
}

void KeyDown(UINT nKey)
{
    s_heldKeys.push_back(nKey);
    SendKey(nKey, 0);
}

void KeyUp(UINT nKey)
{
    std::erase(s_heldKeys, nKey);
    SendKey(nKey, KEYEVENTF_KEYUP);
}

void TypeCharacter(wchar_t ch)
{
    Send(KEYBDINPUT{.wScan = ch, .dwFlags = KEYEVENTF_UNICODE});
    Send(KEYBDINPUT{.wScan = ch, .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP});
}

const std::vector<Button>& HeldButtons()
{
    return s_heldButtons;
}

const std::vector<UINT>& HeldKeys()
{
    return s_heldKeys;
}
} // namespace Support::Input
