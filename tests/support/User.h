#pragma once

#include <support/Desktop.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>

namespace Support
{
enum class Button
{
    Left,
    Right,
    Middle
};

/// Where the user points: a point of the screen, or the centre of a window.
struct Place
{
    Place(POINT ptScreen) : pt(ptScreen) {}
    Place(int x, int y) : pt{x, y} {}

    template <std::convertible_to<HWND> Window>
    Place(const Window& window) : pt(CentreOf(static_cast<HWND>(window)))
    {
    }

    POINT pt;
};

/// What a function given to User::Start answers, once it has returned.
template <class T>
class Outcome
{
public:
    bool IsDone() const { return m_pValue->has_value(); }

    /// Throws if the function has not returned yet.
    const T& Value() const { return m_pValue->value(); }

private:
    friend class User;
    std::shared_ptr<std::optional<T>> m_pValue = std::make_shared<std::optional<T>>();
};

/// A person at the mouse and keyboard.
///
/// Each step sends real input and returns when the program has dealt with it, painting and idle work included. That
/// holds inside modal loops too: after a press that starts a drag or opens a menu, the test goes on while the loop
/// waits for more, and may look at the program before the next step.
class User
{
public:
    using Condition = std::function<bool()>;

    User& MoveTo(Place place);
    User& MoveBy(int dx, int dy);

    /// Moves in several steps, as a hand does.
    User& GlideTo(Place place, int nSteps = 6);

    User& Press(Button button = Button::Left);
    User& Press(Place place, Button button = Button::Left);

    /// Lets go of the button that was pressed last.
    User& Release();
    User& Release(Button button);

    /// Two clicks never run together into a double click, however fast they follow each other.
    User& Click(Button button = Button::Left);
    User& Click(Place place, Button button = Button::Left);
    User& RightClick(Place place) { return Click(place, Button::Right); }

    /// Always a double click, however slow the machine.
    User& DoubleClick(Place place, Button button = Button::Left);

    User& Drag(Place from, Place to, Button button = Button::Left);

    /// Turns the wheel notch by notch; positive is away from the user.
    User& Wheel(int nNotches);

    /// Strikes a key, given by its virtual-key code.
    User& Key(UINT nKey);

    /// Presses keys in order and lets go in reverse: `Keys({VK_CONTROL, 'Z'})`.
    User& Keys(std::initializer_list<UINT> keys);

    /// Holds a key down through the following steps.
    User& KeyDown(UINT nKey);
    User& KeyUp(UINT nKey);

    User& Type(std::wstring_view text);

    /// Clicks through the active window's menu bar, or the open pop-up menu: `Choose({L"Edit", L"Undo"})`.
    User& Choose(std::initializer_list<std::wstring_view> path);

    /// Lets the program catch up with what the test did to it directly.
    User& Settle();

    /// Lets the program run until a condition holds. If it never does, the test fails and ends there.
    User& WaitUntil(const Condition& condition, std::source_location where = std::source_location::current());

    /// Lets the program run for at least this long. Only for showing that something does not happen.
    User& Linger(std::chrono::milliseconds time);

    /// Calls a function that blocks in a modal loop, such as `DoModal`, and comes back while it waits for input.
    template <class Function>
    auto Start(Function function)
    {
        using Result = std::invoke_result_t<Function>;
        Outcome<std::conditional_t<std::is_void_v<Result>, bool, Result>> outcome;
        Call([function, pValue = outcome.m_pValue]() mutable {
            if constexpr (std::is_void_v<Result>)
                *pValue = (function(), true);
            else
                *pValue = function();
        });
        return outcome;
    }

    /// Whether the program is inside a modal loop: a drag, a menu or a dialog.
    bool IsInModalLoop() const;

    /// Lets go of all keys and buttons and cancels all modal loops. It happens after every test.
    void Leave();

private:
    void Call(std::function<void()> function);
};
} // namespace Support
