/*
 * Switches the look through the menu and the keyboard, reopens the scene to see the choice
 * remembered, and judges it by the style data and a button's pixels.
 */
#include "ShowcaseTest.h"

#include <scenes/framework/FrameworkIds.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
using Looks = ShowcaseTest;

bool IsSkinned()
{
    return KTStyleClass::GetInstance()["toolbar"]["button"]["hover"].IsBackgroundAvailable();
}

TEST_F(Looks, TheMenuSwitchesThemAndTheChoiceIsRemembered)
{
    // Looks the button up on each call, because Open is called again between captures.
    const auto Button = [&] { return CaptureWindow(*Frame().GetDescendantWindow(ID_BADGE_LARGER)); };
    Open(L"framework");
    EXPECT_TRUE(IsSkinned());
    const Picture themed = Button();

    user.Choose({L"Look", L"Classic"});
    EXPECT_NE(Button(), themed);

    Open(L"framework");
    EXPECT_FALSE(IsSkinned());
    EXPECT_FALSE(GAXThemeManager::Instance().IsXPThemed());
    EXPECT_NE(Button(), themed);

    user.Keys({VK_MENU, 'K'}).Key('V');
    EXPECT_FALSE(IsSkinned());
    EXPECT_TRUE(GAXThemeManager::Instance().IsXPThemed());
    EXPECT_EQ(Button(), themed);
}
} // namespace
