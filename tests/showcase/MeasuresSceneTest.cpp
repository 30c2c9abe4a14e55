/*
 * Types measures into edits of two scenes and checks both the text that comes back and the value
 * behind it. MeasuresScene opens the units scene while the fixture is built, so its tests start
 * with a frame at hand. MeasuresPaneTest opens the editor and brings a docked pane to the front
 * before it types. Both reach controls through ItemOf, which throws when an id is missing.
 */
#include "ShowcaseTest.h"

#include <scenes/editor/features/docking/EditorPane.h>
#include <scenes/editor/features/measures/MeasuresIds.h>
#include <scenes/units/UnitsIds.h>
#include <scenes/units/measures/MeasuresIds.h>

#include <OrvelUI/dock/Dock.h>

namespace
{
using namespace Showcase;

CWnd& ItemOf(CWnd& parent, int nID)
{
    CWnd* pItem = parent.GetDescendantWindow(nID);
    if (!pItem)
        throw std::runtime_error("no item " + std::to_string(nID));
    return *pItem;
}

void TypeInto(User& user, CWnd& edit, std::wstring_view text)
{
    edit.SetFocus();
    // Selects the whole text, so that what is typed replaces the old measure instead of joining
    // it.
    edit.SendMessage(EM_SETSEL, 0, -1);
    user.Type(text);
}

class MeasuresScene : public ShowcaseTest
{
protected:
    CWnd& Item(int nID) { return ItemOf(frame, nID); }

    CFrameWnd& frame = Open(L"units");
};

TEST_F(MeasuresScene, APageSizeTypedInInchesReachesThePageInInternalUnits)
{
    user.Click(Item(IDC_OPEN_PAGE_SIZE));
    CWnd& dialog = *CWnd::FromHandle(VisibleWindowTitled(L"Page Size"));
    TypeInto(user, ItemOf(dialog, IDC_PAGE_WIDTH), L"8.5 in");
    user.Key(VK_TAB);
    EXPECT_EQ(TextOf(ItemOf(dialog, IDC_PAGE_WIDTH)), L"215.9 mm");
    // Tab has moved the focus on to the height, so Up steps that edit.
    user.Key(VK_UP);
    EXPECT_EQ(TextOf(ItemOf(dialog, IDC_PAGE_HEIGHT)), L"298 mm");
    // Text that is no measure must leave the height at 298 mm.
    TypeInto(user, ItemOf(dialog, IDC_PAGE_HEIGHT), L"junk");
    user.Key(VK_RETURN);

    // At 36000 units to the millimetre, 215.9 mm gives 7772400 and 298 mm gives 10728000.
    EXPECT_EQ(TextOf(Item(IDC_UNITS_NEWS)), L"Page size handed over: 7772400 x 10728000 internal units");
    EXPECT_EQ(TextOf(Item(IDC_PAGE_SIZE_TEXT)), L"215.9 mm x 298 mm");
}

TEST_F(MeasuresScene, TheAngleSliderLeadsItsEditOverTheWholeCircle)
{
    user.Click(Item(IDC_ANGLE_SLIDER)).Key(VK_END);
    EXPECT_EQ(TextOf(Item(IDC_ANGLE_EDIT)), L"360\u00B0");
    user.Key(VK_HOME);
    EXPECT_EQ(TextOf(Item(IDC_ANGLE_EDIT)), L"0\u00B0");
    EXPECT_EQ(TextOf(Item(IDC_UNITS_NEWS)), L"Angle 0\u00B0");
}

class MeasuresPaneTest : public ShowcaseTest
{
protected:
    MeasuresPaneTest() { Open(L"editor"); }

    const Shape& CurrentShape() { return dynamic_cast<EditorFrame&>(Frame()).GetDocument().GetShape(); }

    /// Brings the pane to the front of its shed.
    void ShowPane(int nId)
    {
        for (CWnd* pChild = Frame().GetTopWindow(); pChild; pChild = pChild->GetNextWindow())
        {
            if (const auto* pField = dynamic_cast<GAX::Dock::Field*>(pChild))
            {
                GAX::Dock::Pane& pane = *pField->GetFarm()->PaneFromId(nId);
                pane.GetShed()->SetFrontPane(pane, true);
                pField->GetFarm()->UpdateLayout();
                user.Settle();
                return;
            }
        }
    }
};

TEST_F(MeasuresPaneTest, ATypedWidthResizesTheShapeAndCanBeUndone)
{
    // A copy, since CurrentShape refers to the document's own shape, which the typing changes.
    const Shape original = CurrentShape();
    ShowPane(ID_PANE_MEASUREMENTS);
    CWnd& width = ItemOf(Frame(), IDC_MEASURE_WIDTH);
    ASSERT_TRUE(width.IsWindowVisible());
    TypeInto(user, width, L"2 in\t");
    EXPECT_DOUBLE_EQ(CurrentShape().size.x, 50.8);
    Frame().SendMessage(WM_COMMAND, ID_EDIT_UNDO_CHANGE);
    user.Settle();
    EXPECT_TRUE(CurrentShape() == original);
    EXPECT_EQ(TextOf(width), L"96 mm");
}
} // namespace
