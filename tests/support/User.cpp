#include <support/User.h>

#include <support/Input.h>
#include <support/MessageLoop.h>

#include <gtest/gtest.h>

#include <ranges>

namespace Support
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Generous, because it is only ever used up by a test that fails.
constexpr auto kPatience = 30s;

constexpr DWORD kPollMilliseconds = 5;
constexpr int kMostNestedLoops = 8;

/// The shift state in the high byte of what VkKeyScan answers.
constexpr BYTE kUnshifted = 0;
constexpr BYTE kShifted = 1;

void CancelInnermostLoop()
{
    if (HWND hCapture = GetCapture())
        SendMessageW(hCapture, WM_CANCELMODE, 0, 0);
    else if (HWND hActive = GetActiveWindow())
        PostMessageW(hActive, WM_COMMAND, IDCANCEL, 0);
}
} // namespace

User& User::MoveTo(Place place)
{
    Input::MoveTo(place.pt);
    return Settle();
}

User& User::MoveBy(int dx, int dy)
{
    const POINT pt = Input::Position();
    return MoveTo({pt.x + dx, pt.y + dy});
}

User& User::GlideTo(Place place, int nSteps)
{
    const POINT ptFrom = Input::Position();
    for (int nStep = 1; nStep <= nSteps; ++nStep)
    {
        MoveTo({ptFrom.x + MulDiv(place.pt.x - ptFrom.x, nStep, nSteps),
                ptFrom.y + MulDiv(place.pt.y - ptFrom.y, nStep, nSteps)});
    }
    return *this;
}

User& User::Press(Button button)
{
    Input::Press(button, Input::Click::Single);
    return Settle();
}

User& User::Press(Place place, Button button)
{
    return MoveTo(place).Press(button);
}

User& User::Release()
{
    return Release(Input::HeldButtons().empty() ? Button::Left : Input::HeldButtons().back());
}

User& User::Release(Button button)
{
    Input::Release(button);
    return Settle();
}

User& User::Click(Button button)
{
    return Press(button).Release(button);
}

User& User::Click(Place place, Button button)
{
    return MoveTo(place).Click(button);
}

User& User::DoubleClick(Place place, Button button)
{
    Click(place, button);
    Input::Press(button, Input::Click::Second);
    return Settle().Release(button);
}

User& User::Drag(Place from, Place to, Button button)
{
    return Press(from, button).GlideTo(to).Release(button);
}

User& User::Wheel(int nNotches)
{
    for (int nNotch = 0; nNotch < std::abs(nNotches); ++nNotch)
    {
        Input::TurnWheel(nNotches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
        Settle();
    }
    return *this;
}

User& User::Key(UINT nKey)
{
    return KeyDown(nKey).KeyUp(nKey);
}

User& User::Keys(std::initializer_list<UINT> keys)
{
    for (UINT nKey : keys)
        KeyDown(nKey);
    for (UINT nKey : keys | std::views::reverse)
        KeyUp(nKey);
    return *this;
}

User& User::KeyDown(UINT nKey)
{
    Input::KeyDown(nKey);
    return Settle();
}

User& User::KeyUp(UINT nKey)
{
    Input::KeyUp(nKey);
    return Settle();
}

User& User::Type(std::wstring_view text)
{
    for (wchar_t ch : text)
    {
        const SHORT nScan = VkKeyScanW(ch == L'\n' ? L'\r' : ch);
        if (HIBYTE(nScan) == kUnshifted)
            Key(LOBYTE(nScan));
        else if (HIBYTE(nScan) == kShifted)
            Keys({VK_SHIFT, LOBYTE(nScan)});
        else
        {
            Input::TypeCharacter(ch);
            Settle();
        }
    }
    return *this;
}

User& User::Choose(std::initializer_list<std::wstring_view> path)
{
    for (std::wstring_view text : path)
        Click(MenuItem(text));
    return *this;
}

User& User::Settle()
{
    MessageLoop::Settle();
    return *this;
}

User& User::WaitUntil(const Condition& condition, std::source_location where)
{
    const auto deadline = Clock::now() + kPatience;
    for (Settle(); !condition(); Settle())
    {
        if (Clock::now() > deadline)
        {
            const testing::TestPartResult failure(testing::TestPartResult::kFatalFailure, where.file_name(),
                                                  static_cast<int>(where.line()), "Waited in vain");
            GTEST_MESSAGE_AT_(failure.file_name(), failure.line_number(), failure.message(), failure.type());
            throw testing::AssertionException(failure);
        }
        Sleep(kPollMilliseconds);
    }
    return *this;
}

User& User::Linger(std::chrono::milliseconds time)
{
    const auto end = Clock::now() + time;
    return WaitUntil([&] { return Clock::now() >= end; }).Settle();
}

bool User::IsInModalLoop() const
{
    return MessageLoop::IsModal();
}

void User::Leave()
{
    while (!Input::HeldKeys().empty())
        KeyUp(Input::HeldKeys().back());
    if (IsInModalLoop())
        Key(VK_ESCAPE);
    while (!Input::HeldButtons().empty())
        Release();
    // Escape ends one loop at a time: a menu opened inside the system's moving loop, then that loop.
    for (int nLoop = 0; nLoop < kMostNestedLoops && IsInModalLoop(); ++nLoop)
    {
        CancelInnermostLoop();
        Settle();
        if (IsInModalLoop())
            Key(VK_ESCAPE);
    }
}

void User::Call(std::function<void()> function)
{
    MessageLoop::Call(std::move(function));
}
} // namespace Support
