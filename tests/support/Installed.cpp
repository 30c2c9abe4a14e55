#include <support/Installed.h>

#include <support/Scratch.h>

#include <gtest/gtest-spi.h>

#include <iostream>

namespace Support
{
namespace
{
constexpr LPCWSTR kFixtureVariable = L"ORVEL_INSTALLED_FIXTURE";

/// The failures go to the error stream, which is all of this process that the test shows.
[[noreturn]] void CheckAndExit(const std::function<void()>& check)
{
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        check();
    }
    for (int n = 0; n < failures.size(); ++n)
        std::cerr << failures.GetTestPartResult(n);
    std::exit(failures.size());
}

/// Puts a fixture into a folder on the search path that child processes inherit.
class Installation
{
public:
    Installation(const std::wstring& fixture, const std::wstring& name)
        : m_path(GetEnvironmentVariableW(L"PATH", nullptr, 0), L'\0')
    {
        m_path.resize(GetEnvironmentVariableW(L"PATH", m_path.data(), static_cast<DWORD>(m_path.size())));
        WriteScratchFile(name, ReadWholeFile(FixturePath(fixture)));
        SetEnvironmentVariableW(L"PATH", (ScratchFolder() + L';' + m_path).c_str());
        SetEnvironmentVariableW(kFixtureVariable, fixture.c_str());
    }

    ~Installation()
    {
        SetEnvironmentVariableW(L"PATH", m_path.c_str());
        SetEnvironmentVariableW(kFixtureVariable, nullptr);
    }

private:
    std::wstring m_path;
};
} // namespace

void WithInstalled(const std::wstring& fixture, const std::wstring& name, const std::function<void()>& check)
{
    std::optional<Installation> installation;
    if (GetEnvironmentVariableW(kFixtureVariable, nullptr, 0) == 0)
        installation.emplace(fixture, name);
    EXPECT_EXIT(CheckAndExit(check), testing::ExitedWithCode(0), "");
}
} // namespace Support
