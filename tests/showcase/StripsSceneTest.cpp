/*
 * Drags a page along a strip that scrolls, and picks a swatch and a character, checking both the
 * controls and the news text of the scene. The frame opens while the fixture is built, before a
 * test body asks for a control.
 */
#include "ShowcaseTest.h"

#include <scenes/lists/ListsIds.h>
#include <scenes/lists/strips/StripsIds.h>

#include <OrvelUI/lists/boxes/GAXFontSetWnd.h>
#include <OrvelUI/lists/boxes/GAXItemWnd.h>
#include <OrvelUI/lists/strips/GAXStripCtrl.h>

namespace
{
class StripsScene : public ShowcaseTest
{
protected:
    template <class Control>
    Control& Item(int nID)
    {
        // A missing window and one of another class both come out as null here, so both throw.
        auto* pItem = dynamic_cast<Control*>(frame.GetDescendantWindow(nID));
        if (!pItem)
            throw std::runtime_error("no item " + std::to_string(nID));
        return *pItem;
    }

    std::wstring News() { return TextOf(*frame.GetDescendantWindow(IDC_LISTS_NEWS)); }

    CFrameWnd& frame = Open(L"lists");
};

TEST_F(StripsScene, APageDraggedPastTheEdgeAndBackLandsInTheGap)
{
    auto& pages = Item<GAXStripCtrl>(IDC_STRIPS_PAGES);
    // Asked afresh at each call, because scrolling shifts the pages.
    const auto pageAt = [&](int nIndex) {
        CRect rc;
        pages.GetItemRect(nIndex, rc);
        return rc;
    };
    GAXStripCtrlInfo* pMoved = pages.GetItem(1);
    const CRect client = pages.GetClientRect();
    user.Press(At(pages, pageAt(1))).GlideTo(At(pages, client.right + 10, client.CenterPoint().y));
    // Steps of -1, 1, -1 and 1 keep mouse moves coming beyond the edge and end where they began.
    for (int nStep = 0; nStep < 4; ++nStep)
        user.MoveBy(nStep % 2 ? 1 : -1, 0);
    EXPECT_GT(pages.GetScrollPos(SB_HORZ), 0);

    int nTarget = 0;
    while (pageAt(nTarget).left < client.CenterPoint().x)
        ++nTarget;
    const CRect target = pageAt(nTarget);
    user.GlideTo(At(pages, target.left + 3, target.CenterPoint().y)).Release();
    // Taking page 1 out moves the later ones down by one: dropped before index 5, it lands at 4.
    EXPECT_EQ(pages.GetItem(nTarget - 1), pMoved);
    EXPECT_THAT(News(), testing::StartsWith(L"Pages: 1, 3, "));
}

TEST_F(StripsScene, ASwatchAndACharacterAreChosenWithMouseAndKeys)
{
    auto& swatches = Item<GAXItemWnd>(IDC_STRIPS_SWATCHES);
    user.Click(At(swatches, swatches.GetItemRect(0).CenterPoint())).Key(VK_RIGHT);
    EXPECT_EQ(swatches.GetCurSel(), 1);
    EXPECT_THAT(News(), testing::StartsWith(L"Color: Red "));

    auto& characters = Item<GAXFontSetWnd>(IDC_STRIPS_CHARACTERS);
    // "A" is the 34th character, in cells of 13 x 16.
    const int nColumns = characters.GetClientRect().Width() / 13;
    // With 20 columns, index 33 is in column 13 of row 1, so the click goes to (175, 24).
    user.Click(At(characters, 13 * (33 % nColumns) + 6, 16 * (33 / nColumns) + 8));
    EXPECT_EQ(characters.GetCurrentCharacter(), 65);
    EXPECT_EQ(News(), L"Character: A (65)");
}
} // namespace
