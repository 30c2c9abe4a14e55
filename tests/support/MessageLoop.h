#pragma once

// The program's side of a test.
//
// The test's body and the message loop run on two fibres of one thread, and take turns. The loop runs until it has
// nothing left to do and then hands back. When a handler runs a modal loop of its own, a timer hands back from inside
// that loop instead. So the test reads straight down, and no two things ever happen at once.

#include <functional>

namespace Support::MessageLoop
{
/// Lets the program run until it has handled its input, its posted messages, its painting and its idle work.
void Settle();

/// Has the loop call a function, and settles. The function may still be in a modal loop afterwards.
void Call(std::function<void()> function);

/// Whether the program is inside a modal loop: a drag, a menu or a dialog.
bool IsModal();
} // namespace Support::MessageLoop
