/*
 * Checks a flat combo box mostly by its pixels: the frame and the edge of the drop button show
 * whether it is drawn flat or raised. SetUp makes an editable box with three items and parks the
 * mouse away from it, and the tests then move the mouse or the focus and capture the client area
 * again. Other tests compare the box with a system one, and check which notices and keys it keeps
 * from its parent and how it sets its text.
 */
#include "ComboForm.h"

#include <OrvelUI/lists/combos/GAXFlatComboBox.h>

namespace
{
class FlatCombo : public ComboFormTest
{
protected:
    static constexpr CRect kPlace{20, 20, 180, 200};

    void SetUp() override
    {
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, kPlace, &form, kControlID);
        for (const LPCWSTR pszItem : {L"Apple", L"Banana", L"Cherry"})
            combo.AddString(pszItem);
        // A mouse left over the box by an earlier test would have it start out raised.
        user.MoveTo(Away());
    }

    /// The right edge of the drop button, which the looks draw in different colours.
    COLORREF ButtonEdge() const
    {
        const CRect rc = combo.GetClientRect();
        return CaptureClient(combo).At(rc.right - 4, rc.Height() / 2);
    }

    // A point over the button and not over the edit, since only there does the control itself get
    // the mouse messages that start its timer.
    POINT DropButton() const
    {
        const CRect rc = combo.GetClientRect();
        return At(combo, rc.right - 6, rc.Height() / 2);
    }

    /// The top-left pixel of the outer frame.
    COLORREF Frame() const { return CaptureClient(combo).At(0, 0); }

    static COLORREF Sys(int nColour) { return ::GetSysColor(nColour); }

    GAXFlatComboBox combo;
};

TEST_F(FlatCombo, RisesUnderTheMouseAndWithTheFocusAndIsFlatOtherwise)
{
    // The same colours are expected with visual styles and without, because the control paints its
    // looks itself.
    for (const bool bStyled : {true, false})
    {
        SetVisualStyles(bStyled);
        combo.Invalidate();
        user.MoveTo(Away());
        // Flat means a frame in the face colour and a button edge in the highlight colour; raised
        // turns both to the shadow colour.
        EXPECT_EQ(Frame(), Sys(COLOR_BTNFACE));
        EXPECT_EQ(ButtonEdge(), Sys(COLOR_BTNHIGHLIGHT));

        // Over the edit the control hears no mouse; the timer started over its button goes on watching.
        user.MoveTo(DropButton()).MoveTo(At(combo, 10, 5));
        EXPECT_EQ(Frame(), Sys(COLOR_BTNSHADOW));
        EXPECT_EQ(ButtonEdge(), Sys(COLOR_BTNSHADOW));

        // The timer finds the mouse gone.
        user.MoveTo(Away());
        user.WaitUntil([&] { return Frame() == Sys(COLOR_BTNFACE); });

        // The click gives the focus and the mouse then leaves, so from here on the focus alone
        // keeps the box raised.
        user.Click(At(combo, 10, 5)).MoveTo(Away());
        EXPECT_TRUE(combo.HasFocus());
        // Leaves time for a timer that looks only at the mouse to flatten the box wrongly.
        user.Linger(std::chrono::milliseconds(400));
        EXPECT_EQ(Frame(), Sys(COLOR_BTNSHADOW));
        LeaveIt();
        EXPECT_FALSE(combo.HasFocus());
        EXPECT_EQ(Frame(), Sys(COLOR_BTNFACE));
    }
}

TEST_F(FlatCombo, DrawsADisabledDropButtonWithoutItsEdge)
{
    combo.EnableWindow(FALSE);
    combo.Invalidate();
    const CRect rc = combo.GetClientRect();
    const Picture picture = CaptureClient(combo);
    EXPECT_EQ(picture.At(1, 1), Sys(COLOR_BTNHIGHLIGHT));
    // On an enabled flat box this same pixel has the highlight colour; here it merges with the
    // face.
    EXPECT_EQ(picture.At(rc.right - 4, rc.Height() / 2), Sys(COLOR_BTNFACE));
}

TEST_F(FlatCombo, KeepsTheFocusNoticesFromTheParentAndNotesTheSelectionAtFocus)
{
    // Set before the click, because the selection is noted at the moment the focus arrives.
    combo.SetCurSel(1);
    user.Click(At(combo, 10, 5));
    LeaveIt();
    // CountOf reads the log of messages sent to the form, HeardOf what went on to its OnCmdMsg.
    // One against none shows that the notice was sent and that the control kept it.
    EXPECT_EQ(CountOf(CBN_SETFOCUS), 1);
    EXPECT_EQ(HeardOf(CBN_SETFOCUS), 0);
    EXPECT_EQ(HeardOf(CBN_KILLFOCUS), 0);

    GAXFlatComboBox plain;
    struct Peek : GAXFlatComboBox
    {
        using GAXFlatComboBox::m_nSelAtFocus;
    };
    EXPECT_EQ(static_cast<Peek&>(combo).m_nSelAtFocus, 1);
    // A box that has never had the focus holds -1, the value for no selection.
    EXPECT_EQ(static_cast<Peek&>(plain).m_nSelAtFocus, -1);
}

TEST_F(FlatCombo, LooksAsAStandardComboWithoutCustomDrawing)
{
    GAXFlatComboBox standard;
    // A setter despite its name. It is called before the window exists, so no custom painting
    // takes place at all.
    standard.IsCustomDraw(false);
    ::CComboBox reference;
    // With y at 60 and 100 the control IDs are 161 and 201, clear of kControlID and of each other.
    for (const auto& [pCombo, y] : {std::pair<CComboBox*, int>{&standard, 60}, {&reference, 100}})
        pCombo->CreateEx(WS_EX_CLIENTEDGE, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN,
                         CRect(20, y, 180, y + 100), &form, kControlID + 1 + y);
    user.Click(At(standard, 10, 5)).MoveTo(Away());
    user.Click(At(reference, 10, 5)).MoveTo(Away());
    // Both boxes have now been clicked and left, so neither differs by focus, by mouse or by a
    // step in its history.
    LeaveIt();
    EXPECT_EQ(CaptureClient(standard), CaptureClient(reference));
}

TEST_F(FlatCombo, SetsTheTextByItemOrElseInTheField)
{
    const struct
    {
        LPCWSTR pszText;
        int bExact;
        int nSelected;
        LPCWSTR pszShown;
    } cases[] = {
        {L"banana", TRUE, 1, L"Banana"},       {L"ch", FALSE, 2, L"Cherry"},   {L"ch", TRUE, CB_ERR, L"ch"},
        {L"Damson", FALSE, CB_ERR, L"Damson"}, {L"apple", FALSE, 0, L"Apple"},
    };
    for (const auto& c : cases)
    {
        // Each case starts from what the one before left. After "ch" has chosen Cherry, the exact
        // "ch" matches no item, so the selection must be cleared and the field must show "ch".
        combo.SetTheText(c.pszText, c.bExact);
        EXPECT_EQ(combo.GetCurSel(), c.nSelected) << ToUtf8(c.pszText);
        CString text;
        combo.GetTheText(text);
        EXPECT_EQ(std::wstring(text), c.pszShown);
    }

    // The same text again leaves the field alone, with what the user has selected in it.
    combo.SetTheText(L"Damson", FALSE);
    // Selects "Da". Writing the text anew would lose this selection, which GetEditSel returns with
    // its start in the low word and its end in the high word.
    combo.SetEditSel(0, 2);
    combo.SetTheText(L"Damson", FALSE);
    EXPECT_EQ(LOWORD(combo.GetEditSel()), 0);
    EXPECT_EQ(HIWORD(combo.GetEditSel()), 2);
}

TEST_F(FlatCombo, LetsNoAltKeyThroughToTheControlOrItsParent)
{
    // Unswallowed, the key would ask the top-level window for its menu.
    MessageLog top(host);
    user.Click(At(combo, 10, 5)).Keys({VK_MENU, 'X'});
    // The system uses the low four bits of wParam itself, so they are masked off before the
    // comparison.
    for (const auto& message : top.Of(WM_SYSCOMMAND))
        EXPECT_NE(message.wParam & 0xFFF0, WPARAM(SC_KEYMENU));
}
} // namespace
