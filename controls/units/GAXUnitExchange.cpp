/*
 * Moves unit values between a dialog's data and its unit controls. The first exchange for a
 * control subclasses the dialog item and initialises edits and spins from the value; later
 * exchanges load or save as m_bSaveAndValidate says. The DDX_Unit_Control overloads are thin: they
 * choose one of three cores, and those for plain numbers wrap the core in Through, which converts
 * to a KTUnit and back. Whether a control is already bound is read from its window handle, so no
 * other state is kept here.
 */
#include <OrvelUI/controls/units/GAXUnitExchange.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
/// A control of the exchange, as far as the exchange knows it.
struct Bound
{
    // Null when the control is no GAXUnitCtrl. Both flags are then false, so code that has tested
    // a flag may use the pointer.
    GAXUnitCtrl* pModel;
    /// Edits and spins are initialised by the first exchange; combos are not.
    bool bEditOrSpin;
    // A combo is only subclassed by its first exchange; its unit and value reach it from the
    // second one on.
    bool bCombo;
};

Bound Classify(CWnd& control)
{
    GAXUnitCtrl* pModel = dynamic_cast<GAXUnitCtrl*>(&control);
    const bool bEditOrSpin = control.IsKindOf("GAXUnitEdit") || control.IsKindOf("GAXUnitSpin");
    return {pModel, pModel && bEditOrSpin, pModel && control.IsKindOf("GAXUnitCombo")};
}

/// Subclasses the item on the first exchange. Answers whether this was the first.
bool Bind(CDataExchange& exchange, int nIDC, CWnd& control)
{
    // A control that has a window counts as bound, so repeated exchanges do not subclass it again.
    if (control.m_hWnd)
        return false;
    const HWND hItem = exchange.PrepareCtrl(nIDC);
    if (!KT_VERIFY(control.SubclassWindow(hItem)))
        AfxThrowNotSupportedException();
    // The item can sit deeper than directly in the dialog; its site is then attached here.
    if (::GetParent(hItem) != exchange.m_pDlgWnd->m_hWnd)
        control.AttachControlSite(exchange.m_pDlgWnd);
    return true;
}

// Reads the control's value. Controls that do not work with doubles give a whole number when the
// output unit is a measure: 2.5 becomes floor(3.0) = 3, and -2.5 becomes floor(-2.0) = -2, so
// halves round upwards.
void SaveInto(const GAXUnitCtrl& model, KTUnit& value, KTUnit::UnitId outputUnit)
{
    model.GetValue(value);
    if (outputUnit.IsMeasure() && !model.AsDouble())
        value = KTUnit(std::floor(value.GetNumber() + 0.5), KTUnit::Internal);
}

void BindSpinOf(CDataExchange* pDX, CWnd& control)
{
    // Other controls have no attached spin and pass through untouched. This is also what ends the
    // nesting: OnDDX exchanges a plain GAXUnitSpin, for which the cast gives null.
    if (auto* pEditSpin = dynamic_cast<GAXUnitEditSpin*>(&control))
        pEditSpin->OnDDX(pDX);
}

/// Core A: a value without bounds.
void ExchangeValue(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit& value, KTUnit::UnitId outputUnit)
{
    const Bound bound = Classify(control);
    if (Bind(*pDX, nIDC, control))
    {
        // A step of 0 means that the caller gave none, so the overload without a step is chosen.
        // The direction flag plays no part in a first exchange, and the step is not passed again
        // in later ones.
        if (bound.bEditOrSpin && dStep != 0)
            bound.pModel->Initialise(dStep, value, outputUnit);
        else if (bound.bEditOrSpin)
            bound.pModel->Initialise(value, outputUnit);
    }
    else if (bound.bEditOrSpin || bound.bCombo)
    {
        // The unit is set before the value moves, whether it is being loaded or saved.
        bound.pModel->SetOutputUnitType(outputUnit, TRUE);
        if (pDX->m_bSaveAndValidate)
            SaveInto(*bound.pModel, value, outputUnit);
        else
            bound.pModel->SetValue(value, true);
    }
    // Comes last, because OnDDX copies the edit's value and settings to the spin and needs them up
    // to date.
    BindSpinOf(pDX, control);
}

/// Core B: a value within bounds, which only edits and spins exchange.
void ExchangeRangedValue(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, const KTUnit& minimum,
                         const KTUnit& maximum, KTUnit& value, KTUnit::UnitId outputUnit)
{
    const Bound bound = Classify(control);
    // A combo is subclassed here as well, but neither branch below passes it anything.
    if (Bind(*pDX, nIDC, control))
    {
        if (bound.bEditOrSpin && dStep != 0)
            bound.pModel->Initialise(dStep, minimum, maximum, value, outputUnit);
        else if (bound.bEditOrSpin)
            bound.pModel->Initialise(minimum, maximum, value, outputUnit);
    }
    else if (bound.bEditOrSpin)
    {
        bound.pModel->SetOutputUnitType(outputUnit, TRUE);
        // The bounds go in before the value, so that ValueInRange and SetValue work with the new
        // ones.
        bound.pModel->SetRange(minimum, maximum);
        // When loading, a number of exactly -1 is shown only if it lies within the bounds. With
        // bounds 0 to 100, -1 is not passed to SetValue, whereas -2 is.
        if (pDX->m_bSaveAndValidate)
            SaveInto(*bound.pModel, value, outputUnit);
        else if (value.GetNumber() != -1.0 || bound.pModel->ValueInRange(value))
            bound.pModel->SetValue(value, true);
    }
    BindSpinOf(pDX, control);
}

/// Core C: only the output unit and the step.
void ExchangeUnit(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit::UnitId outputUnit, bool bWithCombo)
{
    // bWithCombo matters only after the first exchange, where it decides whether a bound combo
    // gets the new unit too. The step is used only while initialising.
    const Bound bound = Classify(control);
    if (Bind(*pDX, nIDC, control))
    {
        if (bound.bEditOrSpin && dStep != 0)
            bound.pModel->Initialise(dStep, outputUnit);
        else if (bound.bEditOrSpin)
            bound.pModel->Initialise(outputUnit);
    }
    else if (bound.bEditOrSpin || (bWithCombo && bound.bCombo))
    {
        bound.pModel->SetOutputUnitType(outputUnit, TRUE);
    }
}

/// The nearest whole number that the type can hold; 0 for what is no number.
template <class Integer>
Integer WholeUnits(const KTUnit& value)
{
    const double dRounded = std::floor(value.GetNumber() + 0.5);
    // Must precede the comparisons: both are false for NaN, and converting NaN to an integer is
    // undefined.
    if (std::isnan(dRounded))
        return 0;
    // The limits are tested as doubles before the cast, which is undefined outside the type's
    // range. For an int, 3e9 gives 2147483647; infinities end at the limits too.
    if (dRounded <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (dRounded >= static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(dRounded);
}

/// Runs an exchange on a plain number in the internal unit.
template <class Number, class Exchange>
void Through(Number& number, Exchange exchange)
{
    // The number is written back after loads as well as saves. If the exchange throws, as Bind
    // can, the assignment is never reached and the number keeps its old value.
    KTUnit value(static_cast<double>(number), KTUnit::Internal);
    exchange(value);
    if constexpr (std::is_floating_point_v<Number>)
        number = value.GetNumber();
    else
        number = WholeUnits<Number>(value);
}
} // namespace

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit::UnitId outputUnit)
{
    // This form resets the step, and never binds a spin.
    ExchangeUnit(pDX, nIDC, control, 1.0, outputUnit, false);
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit::UnitId outputUnit)
{
    // Combos take part here, so one that is already bound follows a change of output unit.
    ExchangeUnit(pDX, nIDC, control, dStep, outputUnit, true);
    BindSpinOf(pDX, control);
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit& value, KTUnit::UnitId outputUnit)
{
    // The 0 stands for no step, here and in the other overloads without dStep.
    ExchangeValue(pDX, nIDC, control, 0, value, outputUnit);
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit& value,
                      KTUnit::UnitId outputUnit)
{
    ExchangeValue(pDX, nIDC, control, dStep, value, outputUnit);
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum, KTUnit& value,
                      KTUnit::UnitId outputUnit)
{
    // Through the ranged core, a combo is bound but never filled or read.
    ExchangeRangedValue(pDX, nIDC, control, 0, minimum, maximum, value, outputUnit);
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit minimum, KTUnit maximum,
                      KTUnit& value, KTUnit::UnitId outputUnit)
{
    ExchangeRangedValue(pDX, nIDC, control, dStep, minimum, maximum, value, outputUnit);
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, int& nValue, KTUnit::UnitId outputUnit)
{
    // The lambda captures by reference, which is fine because Through runs it before returning.
    Through(nValue, [&](KTUnit& value) { ExchangeValue(pDX, nIDC, control, 0, value, outputUnit); });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, long& nValue, KTUnit::UnitId outputUnit)
{
    Through(nValue, [&](KTUnit& value) { ExchangeValue(pDX, nIDC, control, 0, value, outputUnit); });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, int& nValue, KTUnit::UnitId outputUnit)
{
    Through(nValue, [&](KTUnit& value) { ExchangeValue(pDX, nIDC, control, dStep, value, outputUnit); });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum, int& nValue,
                      KTUnit::UnitId outputUnit)
{
    Through(nValue,
            [&](KTUnit& value) { ExchangeRangedValue(pDX, nIDC, control, 0, minimum, maximum, value, outputUnit); });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum, long& nValue,
                      KTUnit::UnitId outputUnit)
{
    Through(nValue,
            [&](KTUnit& value) { ExchangeRangedValue(pDX, nIDC, control, 0, minimum, maximum, value, outputUnit); });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit minimum, KTUnit maximum,
                      int& nValue, KTUnit::UnitId outputUnit)
{
    Through(nValue, [&](KTUnit& value) {
        ExchangeRangedValue(pDX, nIDC, control, dStep, minimum, maximum, value, outputUnit);
    });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, double& dValue,
                      KTUnit::UnitId outputUnit)
{
    // A double comes back without the rounding of WholeUnits, though SaveInto may already have
    // rounded it.
    Through(dValue, [&](KTUnit& value) { ExchangeValue(pDX, nIDC, control, dStep, value, outputUnit); });
}

void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum, double& dValue,
                      KTUnit::UnitId outputUnit)
{
    Through(dValue,
            [&](KTUnit& value) { ExchangeRangedValue(pDX, nIDC, control, 0, minimum, maximum, value, outputUnit); });
}
