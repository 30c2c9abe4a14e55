#pragma once

// What the code under test reports and then carries on from. A report that no test expects fails the test.

#include <functional>
#include <string>
#include <vector>

namespace Support
{
enum class Report
{
    Contract,  ///< a contract check failed
    Exception, ///< a C++ exception reached a window procedure, a hook or a call-back
    Fault      ///< a guarded window procedure swallowed a structured exception
};

/// While it lives, reports of one kind are collected. The test fails if none comes.
///
///     ExpectedReports reports(Report::Contract);
///     strip.Remove(99);
class ExpectedReports
{
public:
    explicit ExpectedReports(Report kind);
    ~ExpectedReports();
    ExpectedReports(const ExpectedReports&) = delete;
    ExpectedReports& operator=(const ExpectedReports&) = delete;

    /// Whether reports of a kind are being collected now.
    static bool Expect(Report kind) { return Find(kind) != nullptr; }

    int Count() const { return static_cast<int>(m_texts.size()); }
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    friend void OnReport(Report kind, const std::string& text);

    static ExpectedReports* Find(Report kind);

    Report m_kind;
    ExpectedReports* m_pOuter;
    std::vector<std::string> m_texts;
};

/// While it lives, a report of one kind with exactly this text is no failure, whether it comes or not. For a reader of
/// damaged input, where one contract check is the named answer to what the damage may hold; every other report still
/// fails. Take the text from a deliberate call that makes the report, so that it names that one check.
class AllowedReport
{
public:
    AllowedReport(Report kind, std::string text);
    ~AllowedReport();
    AllowedReport(const AllowedReport&) = delete;
    AllowedReport& operator=(const AllowedReport&) = delete;

private:
    friend void OnReport(Report kind, const std::string& text);

    static bool Allows(Report kind, const std::string& text);

    Report m_kind;
    std::string m_text;
    AllowedReport* m_pOuter;
};

/// Called by the observers that the test program installs in the platform.
void OnReport(Report kind, const std::string& text);

/// Runs a call as a window built on `KTWndT` runs a handler: a processor fault in it is reported as `Report::Fault`,
/// and the frames between the fault and the guard are left without their destructors.
void RunGuarded(const std::function<void()>& call);

/// Writes where no program may, which faults.
void TouchForbiddenMemory();
} // namespace Support
