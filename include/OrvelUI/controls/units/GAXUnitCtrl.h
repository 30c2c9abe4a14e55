#pragma once

#include <OrvelCommon/KTUnit.h>
#include <OrvelUI/Export.h>

/// The value behind a unit-aware control: a measurement with its range, step, output unit and precision. It has no
/// window. A control derives from it as well as from a window class, and shows the value in `Update`.
///
/// Measures are stored in the internal unit. The output unit is the one in which the value is shown, read and stepped.
class ORVELUI_API GAXUnitCtrl
{
public:
    /// The forms with a step store it and call the forms without. Those with bounds put the range in force, and the
    /// others switch it off. None wraps or clamps the value, and all announce it.
    virtual void Initialise(double dStep, KTUnit::UnitId outputUnit);
    virtual void Initialise(double dStep, KTUnit value, KTUnit::UnitId outputUnit);
    virtual void Initialise(double dStep, KTUnit minimum, KTUnit maximum, KTUnit value, KTUnit::UnitId outputUnit);
    virtual void Initialise(KTUnit::UnitId outputUnit);
    virtual void Initialise(KTUnit value, KTUnit::UnitId outputUnit);
    virtual void Initialise(KTUnit minimum, KTUnit maximum, KTUnit value, KTUnit::UnitId outputUnit);

    /// A value that now lies outside stays there until it is next set or stepped.
    virtual void SetRange(const KTUnit& minimum, const KTUnit& maximum);
    /// The bounds, whether or not they are in force.
    void GetRange(KTUnit& minimum, KTUnit& maximum) const;

    virtual void SetOutputUnitType(KTUnit::UnitId unit, BOOL bRefresh);
    KTUnit::UnitId GetOutputType() const { return m_outputUnit; }
    void GetOutputType(KTUnit::UnitId& unit) const { unit = m_outputUnit; }

    /// The limits on the number of decimals. A negative first leaves them to the unit; a negative second is the first.
    virtual void SetPrecision(int nPrecision, int nPrecision2);

    /// An indeterminate control shows no value, as when several differing ones are selected.
    virtual void SetIndeterminate(bool bIndeterminate) { m_bIndeterminate = bIndeterminate; }
    bool IsIndeterminate() const { return m_bIndeterminate; }

    /// Whether a measure is to be handed to the host unrounded, and not in whole internal units.
    virtual void SetAsDouble(bool bAsDouble) { m_bAsDouble = bAsDouble; }
    bool AsDouble() const { return m_bAsDouble; }

    /// Has `SetValue` wrap values into the range. With `bToMax`, one that lands on the minimum becomes the maximum.
    virtual void SetModulo(bool bModulo, bool bToMax);

    /// Shows the value or, with `bFromWindow`, takes it from the window. `bNotify` announces it to the owner.
    virtual void Update(BOOL /*bFromWindow*/, bool /*bNotify*/) {}
    /// Whether stepping past one end of the range goes on at the other.
    virtual bool IsWrap() const = 0;

    /// Takes over another model's value and settings, without showing them.
    void Copy(GAXUnitCtrl* pOther);

    void GetValue(KTUnit& value) const { value = m_value; }
    /// Wraps or clamps the value, and shows it if it is a new one.
    void SetValue(KTUnit value, bool bNotify);

    /// The steps that are left when an end of the range is passed are dropped. A wrap lands one step beyond the other
    /// end, since the two ends are one place, as 0 and 360 degrees are.
    void Increment(unsigned long nSteps);
    void Decrement(unsigned long nSteps);

    /// Whether the value could be stored without clamping.
    BOOL ValueInRange(KTUnit value) const;
    /// Wraps the value's number between those of the bounds, in force or not.
    KTUnit Modulo(KTUnit value) const;

protected:
    ~GAXUnitCtrl() = default;

    /// A value as text in the output unit.
    CString Format(KTUnit value) const;
    /// Takes text that reads as a measure in range as the value; other text brings back the last value taken.
    void TakeText(const CString& text);
    /// The value in whole internal units: a half is added and the fraction dropped, so 12.5 gives 13 and -12.5 gives
    /// -12. A value beyond an int gives its end.
    int WholeInternalUnits() const;
    /// Enter in a combo box that shows the value: closes its list, which would otherwise stay open, takes the value and
    /// tells the parent CBN_SELCHANGE.
    void CommitComboAtEnter(HWND hCombo);

    double m_dStep = 1.0;
    KTUnit::UnitId m_outputUnit;
    int m_nPrecision = -1;
    int m_nPrecision2 = -1;
    KTUnit m_min;
    KTUnit m_max;
    KTUnit m_value;
    /// What a control goes back to when its text cannot be read.
    KTUnit m_lastValue;
    BOOL m_bRange = FALSE;
    bool m_bModulo = false;
    bool m_bModuloToMax = false;
    bool m_bIndeterminate = false;
    bool m_bAsDouble = false;

private:
    void Start(KTUnit::UnitId outputUnit, BOOL bRange);
    void Step(unsigned long nSteps, bool bUp);
};
