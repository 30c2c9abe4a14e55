#pragma once

#include <support/User.h>

#include <gtest/gtest.h>

namespace Support
{
/// The base of fixtures whose tests act as a user.
class UiTest : public testing::Test
{
protected:
    /// Ends the modal loops that the test left running, while the fixture's windows still exist. An override calls
    /// this first.
    void TearDown() override { user.Leave(); }

    User user;
};

/// Has a function called after every test, once its fixture is gone, to put process-wide state back as it was.
///
///     const AfterEveryTest resetStyles([] { KTStyleClass::Reset(); });
class AfterEveryTest
{
public:
    explicit AfterEveryTest(void (*pfnReset)());
    static void RunAll();
};
} // namespace Support
