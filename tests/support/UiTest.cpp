#include <support/UiTest.h>

namespace Support
{
namespace
{
std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> s_resets;
    return s_resets;
}
} // namespace

AfterEveryTest::AfterEveryTest(void (*pfnReset)())
{
    Resets().push_back(pfnReset);
}

void AfterEveryTest::RunAll()
{
    for (const auto pfnReset : Resets())
        pfnReset();
}
} // namespace Support
