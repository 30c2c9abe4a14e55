/*
 * Checks a main frame window of the library: its dock bars, its owner-drawn menus, its reaction to
 * a theme change and its texts. The fixture opens a real frame from the test resource, and the
 * tests drive it with keys and messages. Its update handler adds an item while the File menu is
 * opening, which shows whether late items are converted too. The last test sends the frame a
 * drawing request for a menu that it does not own.
 */
#include "FrameTestIds.h"

#include <support/Support.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/Menu.h>
#include <OrvelUI/bars/core/GAXDockBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/frames/GAXFrameWnd.h>
#include <OrvelUI/bars/menus/GAXMenuRenderer.h>
#include <OrvelUI/bars/menus/GAXPopupMenu.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
/// A frame whose File menu gains an item in its update handler.
class GrowingFrame : public GAXFrameWnd
{
public:
    static GrowingFrame* Open()
    {
        auto* pFrame = new GrowingFrame;
        EXPECT_TRUE(pFrame->LoadFrame(IDR_TEST_FRAME));
        pFrame->MoveWindow(100, 100, 500, 400);
        pFrame->ActivateFrame();
        return pFrame;
    }

    bool bRan = false;

private:
    void OnUpdateGrows(CCmdUI* pCmdUI)
    {
        // GetMenuState answers -1 for a command that the menu does not hold. Without this check
        // each further update would append the item again. The menu pointer is tested first
        // because an update need not come from a menu.
        if (pCmdUI->m_pMenu && pCmdUI->m_pMenu->GetMenuState(ID_TEST_ADDED, MF_BYCOMMAND) == UINT(-1))
            pCmdUI->m_pMenu->AppendMenu(MF_STRING, ID_TEST_ADDED, L"&Added");
    }
    void OnRun() { bRan = true; }
    void OnAdded() {}

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GrowingFrame, GAXFrameWnd)
    ON_UPDATE_COMMAND_UI(ID_TEST_GROWS, &GrowingFrame::OnUpdateGrows)
    ON_COMMAND(ID_TEST_RUN, &GrowingFrame::OnRun)
    ON_COMMAND(ID_TEST_ADDED, &GrowingFrame::OnAdded)
END_MESSAGE_MAP()

class FrameWindow : public UiTest
{
protected:
    ~FrameWindow() override
    {
        // Goes by the saved handle and not by pFrame, so that the check never touches a frame
        // object whose window is already gone.
        if (::IsWindow(hFrame))
            ::DestroyWindow(hFrame);
        GAXThemeManager::Instance().DeleteCache();
    }

    GrowingFrame* pFrame = GrowingFrame::Open();
    // Must stay declared after pFrame, since members are initialised in the order of their
    // declaration.
    HWND hFrame = pFrame->m_hWnd;
};

TEST_F(FrameWindow, DockingMakesTheFourDockBarsOnceAndFloatsInTheLibrarysFrame)
{
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    std::vector<UINT> dockBars;
    for (CControlBar* pBar : pFrame->m_listControlBars)
    {
        EXPECT_NE(dynamic_cast<GAXDockBar*>(pBar), nullptr);
        dockBars.push_back(static_cast<UINT>(pBar->GetDlgCtrlID()));
    }
    EXPECT_THAT(dockBars, testing::ElementsAre(AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                                               AFX_IDW_DOCKBAR_RIGHT));
    EXPECT_EQ(pFrame->m_pFloatingFrameClass, RUNTIME_CLASS(GAXMiniDockFrameWnd));

    GrowingFrame* pOther = GrowingFrame::Open();
    // A floating frame class chosen before docking is enabled must survive the call. Allowing only
    // the top side also makes just one dock bar instead of four.
    pOther->m_pFloatingFrameClass = RUNTIME_CLASS(BarletMiniDockFrameWnd);
    pOther->EnableDocking(CBRS_ALIGN_TOP);
    EXPECT_EQ(pOther->m_pFloatingFrameClass, RUNTIME_CLASS(BarletMiniDockFrameWnd));
    EXPECT_EQ(pOther->m_listControlBars.GetCount(), 1);
    pOther->DestroyWindow();
}

TEST_F(FrameWindow, ItemsAddedByUpdateHandlersAreOwnerDrawnToo)
{
    user.Keys({VK_MENU, 'F'});
    const HMENU hPopup = OpenMenu();
    ASSERT_NE(hPopup, nullptr);
    // The third item is the one that the update handler has just added. The loop then demands an
    // owner-drawn type and a record from it as from the others.
    ASSERT_EQ(::GetMenuItemCount(hPopup), 3);
    for (int i = 0; i < 3; ++i)
    {
        MENUITEMINFO info{sizeof(info), MIIM_FTYPE | MIIM_DATA};
        ::GetMenuItemInfo(hPopup, static_cast<UINT>(i), TRUE, &info);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << i;
        EXPECT_NE(GAXMenuRenderer::RecordOf(info.dwItemData), nullptr) << i;
    }
    user.Key('R');
    EXPECT_TRUE(pFrame->bRan);
}

TEST_F(FrameWindow, AThemeChangeFindsOutAfreshWhetherStylesAreOn)
{
    ASSERT_TRUE(GAXThemeManager::Instance().IsXPThemed());
    SetVisualStyles(false);
    pFrame->SendMessage(WM_THEMECHANGED);
    EXPECT_FALSE(GAXThemeManager::Instance().IsXPThemed());
}

TEST_F(FrameWindow, TitleAndStatusTextsPassThroughTheTextFilter)
{
    EXPECT_EQ(TextOf(hFrame), L"Frame");
    CString strMessage;
    pFrame->GetMessageString(IDR_TEST_FRAME, strMessage);
    EXPECT_EQ(strMessage, L"Frame");
}
} // namespace

namespace
{
TEST_F(FrameWindow, APopupMenuOfTheLibraryDrawsItsItemsWithItsOwnImages)
{
    GAXBitmapManager images(16, 15);
    images.AddBitmap(ID_TEST_RUN, IDR_TEST_FRAME_IMAGE, ::GetModuleHandle(nullptr));
    GAXPopupMenu menu(&images);
    menu.AddMenuItem(MF_STRING, ID_TEST_RUN, L"&Run");
    MENUITEMINFO info{sizeof(info), MIIM_DATA};
    menu.GetMenuItemInfo(0, &info, TRUE);

    const Picture item = Picture::Drawn(120, 22, [&](HDC hDC) {
        // For a menu, hwndItem carries the menu handle and the wParam of WM_DRAWITEM is 0. The
        // frame was never given the image list, so the image has to be found through the item
        // data.
        DRAWITEMSTRUCT draw{ODT_MENU, 0, ID_TEST_RUN, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(menu.m_hMenu), hDC};
        draw.rcItem = CRect(0, 0, 120, 22);
        draw.itemData = info.dwItemData;
        pFrame->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    });
    // The image is drawn once at its full size, so exactly 240 pixels are red.
    EXPECT_EQ(item.Count(RGB(255, 0, 0)), 16 * 15);
}
} // namespace
