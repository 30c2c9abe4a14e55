/*
 * Checks when an MDI frame turns its menu bar into owner-drawn items. The two derived classes add
 * nothing but a message map entry, which routes a message to a handler they inherit: one converts
 * the bar on creation, the other when a child becomes active. The tests then read the item data of
 * the bar and of an open popup to see whether the library's records are attached.
 */
#include "FrameTestIds.h"

#include <support/Support.h>

#include <OrvelFramework/Menu.h>
#include <OrvelFramework/WindowMessages.h>
#include <OrvelUI/bars/frames/GAXMDIFrameWnd.h>
#include <OrvelUI/bars/menus/GAXMenuRenderer.h>

namespace
{
/// A main frame that has its menu bar converted when it is made, as a derived frame asks for.
class ConvertingFrame : public GAXMDIFrameWnd
{
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ConvertingFrame, GAXMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

/// A child that has the main frame's menu bar converted whenever it becomes active.
class ConvertingChild : public GAXChildWnd
{
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ConvertingChild, GAXChildWnd)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

const GAXMenuRenderer::MenuItemInfo* BarRecord(const CFrameWnd& frame, int nPosition)
{
    // Starts zeroed, so a lookup that fails leaves no owner-draw flag and the function answers
    // null, as it does for an item that is not converted.
    MENUITEMINFO info{sizeof(info), MIIM_FTYPE | MIIM_DATA};
    ::GetMenuItemInfo(::GetMenu(frame.m_hWnd), static_cast<UINT>(nPosition), TRUE, &info);
    const auto* pRecord = GAXMenuRenderer::RecordOf(info.dwItemData);
    return (info.fType & MFT_OWNERDRAW) && pRecord && pRecord->m_bTopLevel ? pRecord : nullptr;
}

template <class Frame>
Frame* OpenFrame()
{
    auto* pFrame = new Frame;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(pFrame->LoadFrame(IDR_TEST_FRAME));
    pFrame->MoveWindow(100, 100, 600, 450);
    pFrame->ActivateFrame();
    return pFrame;
}

using MDIFrame = UiTest;

TEST_F(MDIFrame, ADerivedFrameDrawsItsMenuBarFromTheStart)
{
    CFrameWnd* pFrame = OpenFrame<ConvertingFrame>();
    user.Settle();
    EXPECT_NE(BarRecord(*pFrame, 0), nullptr);
    EXPECT_NE(BarRecord(*pFrame, 1), nullptr);
    pFrame->DestroyWindow();
}

TEST_F(MDIFrame, AChildThatBecomesActiveHasTheMenuBarConvertedAndPopupsAreOwnerDrawn)
{
    CFrameWnd* pFrame = OpenFrame<GAXMDIFrameWnd>();
    // The plain frame does not convert its bar by itself, which proves that the later record comes
    // from the child's activation.
    EXPECT_EQ(BarRecord(*pFrame, 0), nullptr);
    auto* pChild = new ConvertingChild;
    ASSERT_TRUE(
        pChild->Create(nullptr, L"Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, pFrame));
    pChild->ActivateFrame();
    user.Settle();
    EXPECT_NE(BarRecord(*pFrame, 0), nullptr);

    user.Keys({VK_MENU, 'F'});
    const HMENU hPopup = OpenMenu();
    ASSERT_NE(hPopup, nullptr);
    MENUITEMINFO info{sizeof(info), MIIM_FTYPE | MIIM_DATA};
    ::GetMenuItemInfo(hPopup, 0, TRUE, &info);
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
    EXPECT_FALSE(GAXMenuRenderer::RecordOf(info.dwItemData)->m_bTopLevel);
    // The first Escape closes the popup, the second leaves the menu bar.
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);

    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->DestroyWindow();
}
} // namespace
