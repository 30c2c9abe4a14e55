#pragma once

#include <OrvelUI/controls/units/GAXUnitCtrl.h>
#include <OrvelUI/lists/combos/GAXFlatComboBox.h>

/// A flat combo box whose value is a measurement: a list of sizes in the output unit, whose field also takes a typed
/// value. The value is taken at Enter, at a change of selection and when the focus leaves. Text that is no measurement,
/// or a value out of range, is refused and the last value taken comes back.
///
/// Unlike a plain flat combo box it lets the parent hear every notification, the focus ones too; Enter is told to it
/// as CBN_SELCHANGE.
class ORVELUI_API GAXFlatUnitCombo : public GAXFlatComboBox, public GAXUnitCtrl
{
    DECLARE_DYNAMIC(GAXFlatUnitCombo)

public:
    GAXFlatUnitCombo();
    ~GAXFlatUnitCombo() override;

    /// Adds an item for a whole number of internal units, shown in the output unit.
    void AddSize(int nSize);
    /// The value, rounded to whole internal units; halves go up. A number beyond an int gives its end.
    int GetSize() const;

    /// The item's number in internal units, or that of the field for -1; 0 when the text is no measurement. A bare
    /// number is in the output unit.
    virtual double GetItemValue(int nItem) const;

    /// Shows the value or, with `bFromWindow`, takes it from the selected item or else the field. The value is shown
    /// by the first item whose text begins with its own, or else as the field's text.
    void Update(BOOL bFromWindow, bool bNotify) override;
    bool IsWrap() const override { return false; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(CREATESTRUCT* pCreate);

    DECLARE_MESSAGE_MAP()

private:
    CString TextOf(int nItem) const;
    /// Shows a value that begins no item, with no item selected.
    void ShowUnlisted(const CString& text);
};
