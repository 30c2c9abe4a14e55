#pragma once

#include <OrvelCommon/KTFontCollection.h>
#include <OrvelFramework/Collections.h>
#include <OrvelUI/lists/combos/GAXFlatComboBox.h>

/// A flat combo box of the installed fonts, each name drawn in its own face. A typed name that is a font's, in any
/// case, selects it; leaving the field with a name that is no font's puts back the font that was selected before.
///
/// With the recent list on, the fonts last chosen head the list, newest first, above a double line.
///
/// Create it owner-drawn with strings and unsorted: CBS_OWNERDRAWFIXED | CBS_HASSTRINGS. Each row's item data is the
/// font's `KTFontCollection::Entry`.
class ORVELUI_API GAXFontComboBox : public GAXFlatComboBox, public KTFontListener
{
    DECLARE_DYNCREATE(GAXFontComboBox)

public:
    /// One font of the recent list.
    struct tagMRUItem
    {
        CString strName;
    };

    GAXFontComboBox();
    /// The size in points at which the list draws its names, and whether it lists TrueType fonts only.
    GAXFontComboBox(int nListFontSize, bool bTrueTypeOnly);
    ~GAXFontComboBox() override;

    /// Fills the list and selects a first font. Runs when the window is created.
    virtual void Initialise();
    virtual void DrawFont(LPDRAWITEMSTRUCT pItem);

    /// Fills the list again from the installed fonts, and empties the recent list.
    void InitFonts();
    /// An empty font when the selected name is not installed.
    KTFont GetSelFont() const;
    /// Selects the first row with exactly this name. Does nothing while the user is in the control, or for a name that
    /// the list does not have.
    void SelectItem(const CString& strName);

    /// The name's place in the recent list, or -1.
    int IndexInMRUList(const CString& strName) const;
    /// Puts the row's font at the head of the recent list and selects it there.
    void UpdateMRUList(int nRow);
    /// Also forgets the row's place in the recent list.
    int DeleteString(UINT nRow);
    BOOL IsItemMRUListEnd(int nRow) const;
    /// The double line under the last recent row.
    void DrawMRUListEnd(int nRow, CDC* pDC, CRect* pRect);

    /// Whether the field draws the name in its own face, or else in the dialog face.
    void SetOwnerDrawEdit(bool bOwnerDraw) { m_bOwnerDrawEdit = bOwnerDraw; }
    bool GetOwnerDrawEdit() const { return m_bOwnerDrawEdit; }

    void OnFontsUpdated() override;

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;

    /// The most fonts in the recent list.
    static constexpr int kMRULimit = 6;

protected:
    int OnCreate(CREATESTRUCT* pCreate);
    void OnSetFocus();
    void OnKillFocus();
    void OnSelenOk();
    void OnEditUpdate();

    bool m_bFontsLoaded = false;
    bool m_bTrueTypeOnly = false;
    bool m_bOwnerDrawEdit = true;
    int m_nListFontSize = 9;
    /// The picks from the list since the focus came.
    int m_nListPicks = 0;
    int m_nMRULimit = kMRULimit;
    /// No operation of this class turns the recent list on.
    bool m_bMRUList = false;
    /// Newest first.
    CList<tagMRUItem> m_mruList;

    DECLARE_MESSAGE_MAP()

private:
    CString RowText(int nRow) const;
    int FindRow(const CString& strName) const;
    void InsertRecent(const CString& strName, DWORD_PTR data);
};
