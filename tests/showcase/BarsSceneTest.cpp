#include "ShowcaseTest.h"

#include <scenes/bars/BarsIds.h>

namespace
{
using BarsScene = ShowcaseTest;

TEST_F(BarsScene, TheArrangementLastsUntilTheNextStart)
{
    Open(L"bars");
    const auto bar = [&](UINT nID) -> CWnd& { return *Frame().GetControlBar(nID); };
    user.Drag(At(bar(ID_BAR_NOTES), -8, 40), Frame()).Keys({VK_CONTROL, '3'});
    const CRect rcNotes = bar(ID_BAR_NOTES).GetWindowRect();
    const CRect rcCharacters = bar(ID_BAR_CHARACTERS).GetWindowRect();

    Open(L"bars");
    EXPECT_NE(VisibleWindowTitled(L"Notes"), nullptr);
    EXPECT_EQ(bar(ID_BAR_NOTES).GetWindowRect(), rcNotes);
    EXPECT_EQ(bar(ID_BAR_CHARACTERS).GetWindowRect(), rcCharacters);
    EXPECT_FALSE(bar(ID_BAR_CHAPTERS).IsWindowVisible());
}
} // namespace
