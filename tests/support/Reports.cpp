#include <support/Reports.h>

#include <gtest/gtest.h>

#include <utility>

namespace Support
{
namespace
{
ExpectedReports* s_pInnermost = nullptr;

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
    ExpectedReports* pExpected = s_pInnermost;
    while (pExpected && pExpected->m_kind != kind)
        pExpected = pExpected->m_pOuter;
    return pExpected;
}

void OnReport(Report kind, const std::string& text)
{
    if (ExpectedReports* pExpected = ExpectedReports::Find(kind))
        pExpected->m_texts.push_back(text);
    else
        ADD_FAILURE() << "Unexpected " << NameOf(kind) << ": " << text;
}
} // namespace Support
