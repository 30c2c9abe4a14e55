#pragma once

#include <string>

/// Ends the program when a test crashes or hangs, with the test's name and its call stack.
namespace Support::Watchdog
{
/// Called once, on the thread that runs the tests.
void Start();

/// Starts the time limit afresh. ORVEL_TEST_TIMEOUT gives it in seconds.
void Watch(const std::string& testName);
} // namespace Support::Watchdog
