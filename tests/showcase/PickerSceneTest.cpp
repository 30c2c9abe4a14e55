#include "ShowcaseTest.h"

#include <scenes/colour/picker/PickerIds.h>
#include <scenes/colour/picker/PickerPanel.h>

#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/colour/PickerIds.h>

#include <cmath>

namespace
{
using Showcase::PickerPanel;

const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

class PickerScene : public ShowcaseTest
{
protected:
    HWND OpenDialog()
    {
        user.Keys({VK_CONTROL, 'K'});
        return VisibleWindowTitled(L"Adjust Color");
    }

    void TypeInto(HWND hDialog, int nID, const wchar_t* pszText)
    {
        const HWND hEdit = ::GetDlgItem(hDialog, nID);
        user.Click(hEdit).Key(VK_END).Keys({VK_SHIFT, VK_HOME}).Type(pszText);
    }

    CFrameWnd& frame = Open(L"colour");
    PickerPanel& panel = dynamic_cast<PickerPanel&>(*frame.GetDlgItem(IDC_PICKER_PANEL));
};

TEST_F(PickerScene, TheDialogHandsThePanelTheColourTypedAndKeepsTheCustomColours)
{
    HWND hDialog = OpenDialog();
    ASSERT_TRUE(hDialog);
    TypeInto(hDialog, IDC_GAX_CD_HTML, L"#3366cc");
    EXPECT_EQ(panel.GetColour(), RGB(0x33, 0x66, 0xCC)) << "the panel follows while the dialog runs";
    TypeInto(hDialog, IDC_GAX_CD_RED, L"300");
    EXPECT_EQ(TextOf(::GetDlgItem(hDialog, IDC_GAX_CD_RED)), L"255");
    user.Keys({VK_MENU, 'A'}).Key(VK_RETURN);
    EXPECT_FALSE(::IsWindow(hDialog));
    EXPECT_EQ(panel.GetColour(), RGB(255, 0x66, 0xCC));
    EXPECT_THAT(panel.GetCustomColours(), testing::ElementsAre(RGB(255, 0x66, 0xCC)));

    // Cancel puts the colour back, and the custom colours come along again.
    hDialog = OpenDialog();
    ASSERT_TRUE(hDialog);
    TypeInto(hDialog, IDC_GAX_CD_HTML, L"#000000");
    user.Key(VK_ESCAPE);
    EXPECT_EQ(panel.GetColour(), RGB(255, 0x66, 0xCC));
    EXPECT_EQ(panel.GetCustomColours().size(), 1u);
}

TEST_F(PickerScene, OnAScreenOf144DpiTheWheelsSquareStaysInsideItsRing)
{
    Close();
    GAXUtil::SetScreenDpi(144);
    CWnd& wheel = *Open(L"colour").GetDlgItem(IDC_PICKER_PANEL)->GetDlgItem(1);
    CRect client;
    wheel.GetClientRect(client);

    // The wheel's own geometry: a ring 23 pixels wide inside the client area, and a square 52 pixels in from every
    // side. The ring's inner edge is blended over one pixel, on which a corner may lie.
    const int nInnerRadius = std::min(client.Width(), client.Height()) / 2 - 23;
    const double halfSquare = std::min(client.Width(), client.Height()) / 2.0 - 52;
    EXPECT_LE(halfSquare * std::sqrt(2.0), nInnerRadius + 3) << "client " << client.Width() << " x " << client.Height();
}
} // namespace
