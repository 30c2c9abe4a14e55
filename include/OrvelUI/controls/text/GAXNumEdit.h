#pragma once

#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

#include <limits>

/// An edit for a decimal number, written with the user's separator. It checks each character as it is typed, and takes
/// back one that cannot be part of a number.
class ORVELUI_API GAXNumEdit : public CEdit
{
    DECLARE_DYNAMIC(GAXNumEdit)

public:
    /// What `IsValid` answers. The last two are input that the user has not finished.
    enum Validity : int
    {
        Valid = 0,
        OutOfRange = 1,
        InvalidCharacters = 2,
        OnlySign = 3,
        /// There is no digit yet, or the text ends inside a separator of several characters.
        Incomplete = 4
    };

    /// Moves the value by a number of deltas, as far as the range allows.
    virtual void ChangeAmount(int nSteps);
    virtual double GetDelta() const { return m_dDelta; }
    virtual void SetDelta(double dDelta) { m_dDelta = dDelta; }

    /// At first every finite number. A new range does not affect the value.
    virtual void GetRange(double& dMin, double& dMax) const;
    void GetRange(float& fMin, float& fMax) const;
    virtual void SetRange(double dMin, double dMax);

    /// Whether `IsValid` shows a message box for a number out of range and for invalid characters.
    virtual BOOL Verbose() const { return m_bVerbose; }
    virtual void Verbose(BOOL bVerbose) { m_bVerbose = bVerbose; }

    /// Answers a `Validity`. A text that is a number also becomes the stored value, clamped into the range.
    virtual int IsValid(const CString& text) const;
    /// The same for the window's text.
    virtual int IsValid() const;

    /// FALSE, with nothing changed, for a number outside the range.
    virtual BOOL SetValue(double dValue);
    /// The number that is shown if it is valid, else the stored value.
    virtual double GetValue() const;

    /// Lets the user type anything, and puts the text right when the focus leaves.
    virtual void SetValidateOnKillFocus(bool bDefer) { m_bValidateOnKillFocus = bDefer; }
    /// How many decimals are shown. With a negative number, as at first, it is the most that any value has needed.
    virtual void SetPrecision(int nDecimals) { m_nPrecision = nDecimals; }

protected:
    /// Makes the format in which this very value is to be shown, and answers `format`.
    virtual CString& ConstructFormat(CString& format, double dValue);

    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);

    DECLARE_MESSAGE_MAP()

    /// The most decimals that a value has needed so far.
    BYTE m_nDecimalsMark = 0;
    BOOL m_bVerbose = FALSE;
    double m_dDelta = 1.0;
    double m_dMin = std::numeric_limits<double>::lowest();
    double m_dMax = std::numeric_limits<double>::max();
    bool m_bValidateOnKillFocus = false;
    mutable double m_dValue = 0.0;
    int m_nPrecision = -1;

private:
    double Clamped(double dValue) const;
    Validity StoreNumber(const CString& text) const;
    void Warn(UINT nStringID) const;
    void TakeBackTyping(double dValueBefore);

    mutable bool m_bQuiet = false;
};

/// An up-down control that steps a GAXNumEdit by its delta. Range, delta and position are the edit's: without such a
/// buddy, setting them does nothing and they read as 0.
class ORVELUI_API GAXNumSpin : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(GAXNumSpin)

public:
    virtual void SetDelta(double dDelta);
    virtual double GetDelta();

    /// The edit, which may be null, gets the value 0 if its range allows.
    virtual void SetBuddy(GAXNumEdit* pEdit);
    /// Null also for a buddy of another class.
    virtual GAXNumEdit* GetBuddy() const;

    virtual void GetRange(double& dMin, double& dMax) const;
    void GetRange(float& fMin, float& fMax) const;
    /// Also sets the up-down control's own range, which is what makes the upper arrow count up.
    virtual void SetRange(double dMin, double dMax);

    virtual double GetPos();
    virtual void SetPos(double dValue);

protected:
    void OnDeltapos(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
