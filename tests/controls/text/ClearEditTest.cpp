/*
 * Checks an edit with a clear cross at its right end, by looking at its pixels and at the
 * notifications its parent gets. Create gives the edit its cross, while CreateEx makes one
 * without. Clicking the cross leaves the text alone, so the parent has to do the clearing.
 */
#include "../buttons/ButtonFixture.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/controls/text/GAXEdit.h>

namespace
{
using testing::ElementsAre;

class ClearEdit : public ButtonTest
{
protected:
    // The last 16 pixels of the 80 by 30 window, in window coordinates.
    static constexpr CRect kCross{64, 0, 80, 30};

    POINT Cross() const { return At(form, kCross + kPlace.TopLeft()); }
    Picture CrossLook() const { return CaptureWindow(edit).Cropped(kCross); }

    GAXEdit edit;
};

TEST_F(ClearEdit, TheCrossGlowsAndLikeEscapeAndEnterOnlyTellsTheParent)
{
    edit.Create(WS_VISIBLE, kPlace, &form, kControlID);
    EXPECT_EQ(edit.GetClientRect().Size(), CSize(56, KTGuiFont::Instance()->GetFontHeight()));
    user.Click(edit).Type(L"a b").Key(VK_RETURN).Key(VK_ESCAPE);
    const Picture cold = CrossLook();
    EXPECT_EQ(cold.At(8, 0), ::GetSysColor(COLOR_ACTIVEBORDER));
    EXPECT_NE(cold.At(8, 15), ::GetSysColor(COLOR_WINDOW));

    user.MoveTo(Cross());
    EXPECT_NE(CrossLook(), cold);
    user.DoubleClick(Cross()).MoveTo(Away()).WaitUntil([&] { return CrossLook() == cold; });

    const Notice escape(kControlID, GAXEdit::NM_EDIT_ESCAPE);
    // One Escape comes from the key and two from the double click, where each press counts.
    EXPECT_THAT(log.Notifications(), ElementsAre(Notice(kControlID, GAXEdit::NM_EDIT_RETURN), escape, escape, escape));
    EXPECT_EQ(TextOf(edit), L"a b");
    // A wParam of 1 asks for the whole frame to be repainted, cross included.
    EXPECT_TRUE(LeaksNoGdiObjects([&] { edit.SendMessage(WM_NCPAINT, 1); }));
}

TEST_F(ClearEdit, MayDoWithoutTheCrossTakeOnlyCodesAndBePrinted)
{
    edit.CreateEx(0, WS_VISIBLE, kPlace, &form, kControlID);
    edit.SetCodeOnly(true);
    user.Click(Cross()).Type(L"aZ -9._x").Key(VK_BACK);
    // The space, hyphen and underscore are filtered out. The x is accepted and then removed, which
    // shows that Backspace gets past the filter.
    EXPECT_EQ(TextOf(edit), L"aZ9.");
    EXPECT_TRUE(log.Notifications().empty());

    // Takes the caret out of the edit, so it cannot appear in the captured picture and be missing
    // from the printed one.
    form.SetFocus();
    const CRect rcStraight(2, 0, 78, 30);
    const Picture printed = Picture::Drawn(80, 30, [&](HDC hDC) { edit.Print(CDC::FromHandle(hDC), PRF_CLIENT); });
    EXPECT_EQ(printed.Cropped(rcStraight), CaptureWindow(edit).Cropped(rcStraight));
}
} // namespace
