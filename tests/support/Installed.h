#pragma once

#include <functional>
#include <string>

namespace Support
{
/// Runs checks in a fresh process that finds one of the fixture DLLs under a bare name, as it would an optional module
/// installed beside the host. The test is run again up to this call, so make it the first statement.
///
///     WithInstalled(L"Colours.dll", L"OrvelXTPU.dll", [] { EXPECT_TRUE(GAXXTPMetrics::LoadXTPLibrary()); });
void WithInstalled(const std::wstring& fixture, const std::wstring& name, const std::function<void()>& check);
} // namespace Support
