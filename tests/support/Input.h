#pragma once

// The mouse and the keyboard, as devices. Nothing here waits for the program; User does.

#include <support/User.h>

namespace Support::Input
{
enum class Click
{
    Single,
    Second ///< the second press of a double click
};

void MoveTo(POINT ptScreen);
POINT Position();
void Press(Button button, Click click);
void Release(Button button);
void TurnWheel(int nDelta);

void KeyDown(UINT nKey);
void KeyUp(UINT nKey);

/// Enters a character that has no key.
void TypeCharacter(wchar_t ch);

/// What is down now, in the order of pressing.
const std::vector<Button>& HeldButtons();
const std::vector<UINT>& HeldKeys();
} // namespace Support::Input
