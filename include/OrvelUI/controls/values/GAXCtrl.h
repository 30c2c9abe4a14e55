#pragma once

#include <OrvelFramework/Base.h>
#include <OrvelUI/Export.h>

/// A whole number with an optional range, which the integer edits and spins carry as a second base class. It knows
/// nothing of windows: the control shows the value when it is asked to `Update`.
class ORVELUI_API GAXCtrl
{
public:
    /// Sets the value and turns the range off.
    virtual void Initialise(int nValue);
    /// Sets the value, which is not clamped, and turns the range on.
    virtual void Initialise(int nMin, int nMax, int nValue);
    /// Shows the value. With `bReadInput` a control first takes it from what the user has entered.
    virtual void Update(BOOL bReadInput);

    void GetValue(int& nValue) const { nValue = m_nValue; }
    /// Clamps the value into the range, and shows it.
    void SetValue(int nValue);

    /// The bounds, whether the range is on or not.
    void GetRange(int& nMin, int& nMax) const;
    /// Turns the range on and leaves the value as it is. Despite the name, the minimum comes first.
    void SetMaxMin(int nMin, int nMax);
    /// Every number is in range while the range is off.
    BOOL ValueInRange(int nValue) const;

    /// These look only at the bound that they move towards, which is that of an `int` while the range is off.
    void Increment(unsigned long nSteps);
    void Decrement(unsigned long nSteps);

protected:
    /// Sets the value and the last value, and shows nothing.
    void Store(int nValue) { m_nValue = m_nLastValue = nValue; }

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nValue = 0;
    /// What an edit goes back to when it refuses the user's number.
    int m_nLastValue = 0;
    BOOL m_bRange = FALSE;
};
