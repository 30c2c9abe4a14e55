/*
 * Tests a font combo box that lists the installed fonts and repeats the recently chosen ones in
 * rows above them. SetUp notes the installed face names in the order of the font collection, and
 * the tests compare rows with that list by index, shifted by the number of recent rows. A typed
 * choice is taken when the field loses the focus, so Choose types a name and then moves the focus
 * to the form. The last test calls the row drawing directly on an off-screen picture.
 */
#include "ComboForm.h"

#include <OrvelUI/lists/combos/GAXFontComboBox.h>

namespace
{
/// A host's combo box with the recent list on.
struct RecentFontCombo : GAXFontComboBox
{
    // Set in the constructor, and so before Create fills the list.
    RecentFontCombo() { m_bMRUList = true; }
    using GAXFontComboBox::m_mruList;
};

class FontCombo : public ComboFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_OWNERDRAWFIXED |
                                     CBS_HASSTRINGS | CBS_AUTOHSCROLL,
                                 CRect(20, 20, 220, 300), &form, kControlID));
        for (const KTFontCollection::Entry* pEntry : KTInstalledFonts().GetEntries())
            faces.push_back(std::wstring(pEntry->strFace));
        // The tests choose faces up to index 6, so at least one installed font is never among the
        // recent ones.
        ASSERT_GE(faces.size(), 8u);
    }

    std::wstring Row(int nRow) const
    {
        CString text;
        combo.GetLBText(nRow, text);
        return std::wstring(text);
    }

    // An empty string stands for no selection, since a row cannot be read at CB_ERR.
    std::wstring Selected() const { return combo.GetCurSel() == CB_ERR ? std::wstring() : Row(combo.GetCurSel()); }

    /// Chooses a font by typing its name and leaving the field.
    void Choose(const std::wstring& face)
    {
        // Ctrl+A selects the old text, so that the typing replaces it instead of adding to it.
        user.Click(At(combo, 10, 8)).Keys({VK_CONTROL, 'A'}).Type(face);
        LeaveIt();
    }

    std::vector<std::wstring> faces;
    RecentFontCombo combo;
};

TEST_F(FontCombo, ListsTheInstalledFontsAndStartsWithTheFirst)
{
    // Nothing has been chosen yet, so there are no recent rows and row n is simply faces[n].
    ASSERT_EQ(combo.GetCount(), static_cast<int>(faces.size()));
    for (int n = 0; n < combo.GetCount(); ++n)
    {
        EXPECT_EQ(Row(n), faces[n]);
        // The item data is the font collection's own entry, not a copy: the pointers themselves
        // are compared.
        EXPECT_EQ(combo.GetItemDataPtr(n), KTInstalledFonts().Find(faces[n]));
    }
    // Arial would come first, but is not to be had here.
    EXPECT_EQ(combo.GetCurSel(), KTInstalledFonts().Find(L"Arial") ? combo.FindStringExact(-1, L"Arial") : 0);
    EXPECT_EQ(combo.GetSelFont().GetFaceName(), Selected());

    GAXFontComboBox trueTypeOnly(12, true);
    trueTypeOnly.Create(WS_CHILD | CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, CRect(0, 0, 100, 100), &form,
                        kControlID + 1);
    for (int n = 0; n < trueTypeOnly.GetCount(); ++n)
    {
        CString face;
        trueTypeOnly.GetLBText(n, face);
        EXPECT_TRUE(KTInstalledFonts().Find(face)->dwType & TRUETYPE_FONTTYPE);
    }
}

TEST_F(FontCombo, SelectsATypedNameInAnyCaseAndPutsItAtTheHead)
{
    CString lower = faces[3].c_str();
    lower.MakeLower();
    user.Click(At(combo, 10, 8)).Keys({VK_CONTROL, 'A'}).Type(std::wstring(lower)).Key(VK_TAB);
    LeaveIt();
    EXPECT_EQ(combo.GetCurSel(), 0);
    // Typed in lower case, the name comes back in the font's own spelling.
    EXPECT_EQ(Row(0), faces[3]);
    // With a single recent font, row 0 is both the first and the last of the recent rows.
    EXPECT_TRUE(combo.IsItemMRUListEnd(0));

    // Nonsense puts back what was selected when the field got the focus.
    user.Click(At(combo, 10, 8)).Keys({VK_CONTROL, 'A'}).Type(L"No such face at all");
    LeaveIt();
    EXPECT_EQ(Selected(), faces[3]);
    // The nonsense name was not added to the recent ones.
    EXPECT_EQ(combo.m_mruList.GetCount(), 1);
}

TEST_F(FontCombo, KeepsAFontPickedFromTheList)
{
    user.Click(At(combo, 10, 8)).Key(VK_F4).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
    const std::wstring picked = Selected();
    ASSERT_FALSE(picked.empty());
    // Text set after the pick must not win when the field is left: the font picked with Enter
    // stays.
    combo.SetWindowText(L"typed after");
    LeaveIt();
    EXPECT_EQ(Selected(), picked);
    EXPECT_EQ(Row(0), picked);
}

TEST_F(FontCombo, KeepsTheSixLatestFontsAtTheTopNewestFirst)
{
    for (int n = 0; n < 7; ++n)
        Choose(faces[n]);
    ASSERT_EQ(combo.m_mruList.GetCount(), GAXFontComboBox::kMRULimit);
    // Seven choices into six places push out faces[0]. Rows 0 to 5 hold faces[6] down to faces[1].
    for (int n = 0; n < GAXFontComboBox::kMRULimit; ++n)
        EXPECT_EQ(Row(n), faces[6 - n]);
    EXPECT_TRUE(combo.IsItemMRUListEnd(5));
    // The recent rows are repeats, so the full list still stands below them.
    EXPECT_EQ(combo.GetCount(), static_cast<int>(faces.size()) + GAXFontComboBox::kMRULimit);

    // One that is already there moves to the top, once.
    Choose(faces[4]);
    // faces[4] was in row 2. It moves to row 0, the two above it slide down by one, and faces[3]
    // in row 3 stays where it was.
    EXPECT_EQ(Row(0), faces[4]);
    EXPECT_EQ(Row(1), faces[6]);
    EXPECT_EQ(Row(2), faces[5]);
    EXPECT_EQ(Row(3), faces[3]);
    EXPECT_EQ(combo.GetCount(), static_cast<int>(faces.size()) + GAXFontComboBox::kMRULimit);
}

TEST_F(FontCombo, SelectsByNameOnlyWhileTheUserIsElsewhere)
{
    combo.SelectItem(faces[2].c_str());
    EXPECT_EQ(Selected(), faces[2]);
    EXPECT_EQ(Row(0), faces[2]);

    // The only recent name, while another font is selected, is selected too.
    combo.SetCurSel(5);
    combo.SelectItem(faces[2].c_str());
    EXPECT_EQ(Selected(), faces[2]);

    combo.SelectItem(L"No such face");
    EXPECT_EQ(Selected(), faces[2]);

    // The click puts the focus in the field. From now on SelectItem must not disturb the user, and
    // the selection stays.
    user.Click(At(combo, 10, 8));
    combo.SelectItem(faces[6].c_str());
    EXPECT_EQ(Selected(), faces[2]);
}

TEST_F(FontCombo, FillsItsListAgainWithoutTheRecentFonts)
{
    Choose(faces[1]);
    Choose(faces[2]);
    // Both the recent names and their two rows have to go, or the count would be two above the
    // number of fonts.
    combo.InitFonts();
    EXPECT_TRUE(combo.m_mruList.IsEmpty());
    EXPECT_EQ(combo.GetCount(), static_cast<int>(faces.size()));

    // Later choices take no installed font's row away.
    for (int n = 0; n < 7; ++n)
        Choose(faces[n]);
    EXPECT_EQ(combo.GetCount(), static_cast<int>(faces.size()) + GAXFontComboBox::kMRULimit);
    // Below the recent rows every installed font is still there, in its first order.
    for (int n = 0; n < static_cast<int>(faces.size()); ++n)
        EXPECT_EQ(Row(GAXFontComboBox::kMRULimit + n), faces[n]);
}

TEST_F(FontCombo, DrawsARowOfAFontThatIsGoneEmptyButInTheSelectionColours)
{
    // This row has a string but no installed font to match it.
    const int nGone = combo.AddString(L"A Face That Was Removed");
    // Fills in by hand the structure that the system sends with WM_DRAWITEM, and calls DrawFont
    // with it, so the result does not depend on the list being open.
    const auto draw = [&](int nRow) {
        return Picture::Drawn(200, 20, [&](HDC hDC) {
            DRAWITEMSTRUCT item{
                ODT_COMBOBOX,    kControlID, static_cast<UINT>(nRow), ODA_DRAWENTIRE, ODS_SELECTED, combo.m_hWnd, hDC,
                {0, 0, 200, 20}, 0};
            combo.DrawFont(&item);
        });
    };
    // All 4000 pixels have the highlight colour, so no text was drawn. Row 0 has fewer, because
    // its name covers some of them.
    EXPECT_EQ(draw(nGone).Count(::GetSysColor(COLOR_HIGHLIGHT)), 200 * 20);
    EXPECT_LT(draw(0).Count(::GetSysColor(COLOR_HIGHLIGHT)), 200 * 20);
}
} // namespace
