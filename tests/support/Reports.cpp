/*
 * Decides whether a report fails the running test. Expectations and allowances form two linked
 * stacks of scoped objects, and OnReport looks for an expectation first, then for an allowance,
 * and otherwise adds a failure.
 */
#include <support/Reports.h>

#include <OrvelCommon/KTWndT.h>

#include <gtest/gtest.h>

#include <utility>

namespace Support
{
namespace
{
// Each object restores its outer neighbour when it goes, so they must be destroyed in reverse
// order of creation.
ExpectedReports* s_pInnermost = nullptr;
AllowedReport* s_pInnermostAllowed = nullptr;

const char* NameOf(Report kind)
{
    constexpr const char* kNames[] = {"contract report", "exception at a system boundary", "swallowed fault"};
    return kNames[static_cast<int>(kind)];
}
} // namespace

ExpectedReports::ExpectedReports(Report kind) : m_kind(kind), m_pOuter(std::exchange(s_pInnermost, this)) {}

ExpectedReports::~ExpectedReports()
{
    s_pInnermost = m_pOuter;
    if (m_texts.empty())
        ADD_FAILURE() << "The expected " << NameOf(m_kind) << " did not come";
}

ExpectedReports* ExpectedReports::Find(Report kind)
{
    // Skips inner expectations of other kinds, so different kinds can be nested.
    ExpectedReports* pExpected = s_pInnermost;
    while (pExpected && pExpected->m_kind != kind)
        pExpected = pExpected->m_pOuter;
    return pExpected;
}

AllowedReport::AllowedReport(Report kind, std::string text)
    : m_kind(kind), m_text(std::move(text)), m_pOuter(std::exchange(s_pInnermostAllowed, this))
{
}

AllowedReport::~AllowedReport()
{
    s_pInnermostAllowed = m_pOuter;
}

bool AllowedReport::Allows(Report kind, const std::string& text)
{
    for (const AllowedReport* pAllowed = s_pInnermostAllowed; pAllowed; pAllowed = pAllowed->m_pOuter)
    {
        if (pAllowed->m_kind == kind && pAllowed->m_text == text)
            return true;
    }
    return false;
}

void OnReport(Report kind, const std::string& text)
{
    // An expectation takes the report whatever its text, even one that is also allowed.
    if (ExpectedReports* pExpected = ExpectedReports::Find(kind))
        pExpected->m_texts.push_back(text);
    else if (!AllowedReport::Allows(kind, text))
        ADD_FAILURE() << "Unexpected " << NameOf(kind) << ": " << text;
}

void RunGuarded(const std::function<void()>& call)
{
    bool bFaulted = false;
    // The lambda captures nothing, so it can serve as a plain function pointer; the function
    // travels through the void pointer.
    KTCallGuarded([](const void* p) { return (*static_cast<const std::function<void()>*>(p))(), LRESULT{0}; }, &call,
                  bFaulted);
}

void TouchForbiddenMemory()
{
    // The volatile pointer makes the compiler read the address at run time and keep the write.
    int* volatile pNowhere = reinterpret_cast<int*>(16);
    *pNowhere = 1;
}
} // namespace Support
