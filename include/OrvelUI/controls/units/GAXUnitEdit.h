#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/controls/units/GAXUnitCtrl.h>
#include <OrvelUI/controls/values/GAXBuddy.h>

#include <vector>

class GAXUnitSpin;

/// What a unit edit tells its parent, as WM_NOTIFY with a bare NMHDR. The parent's answer to the first three and the
/// last says whether the key is used up; a dialog then does not see it.
enum : UINT
{
    /// The typed value has been taken.
    NM_UNITEDIT_ENTER = 513,
    NM_UNITEDIT_TAB = 514,
    NM_UNITEDIT_SHIFTTAB = 515,
    /// A key or the wheel stepped the value, or it was set with notification.
    NM_UNITEDIT_STEP = 516,
    /// The edit lost the focus or the mouse capture.
    NM_UNITEDIT_KILLFOCUS = 517,
    /// A sliding edit's value was set while its slider had the focus.
    NM_UNITEDIT_SETVALUE = 518,
    NM_UNITEDIT_ESCAPE = 519
};

/// An edit that holds a measurement. The user types it with or without a unit; it is read in the output unit, wrapped
/// or clamped into the range, and shown back in the output unit on Enter and when the edit loses the focus. Up, Down
/// and the wheel step it.
///
/// A GAXUnitSpin that follows the edit among its siblings, as one that a dialog template places after it, is kept in
/// step: it takes over every committed value, the range, the output unit and the indeterminate state. Two further
/// windows can lie over the edit's ends; those that are unit spins also follow the typing. An inner unit control that a
/// deriving edit names with `KeepInStep` takes over the edit's settings at each `Initialise`, and its range and output
/// unit after them.
class ORVELUI_API GAXUnitEdit : public CEdit, public GAXUnitCtrl, public GAXBuddiableControl
{
    DECLARE_DYNAMIC(GAXUnitEdit)

public:
    enum OutputRepresentation : int
    {
        Formatted = 0,
        /// Whole numbers show in upper-case hexadecimal of at least two digits: 10 as 0A.
        Hexadecimal = 1
    };

    GAXUnitEdit() = default;
    ~GAXUnitEdit() override;

    /// The text as it is shown, translated from the decimal form for the hexadecimal representation.
    virtual void SetWindowTextW(const wchar_t* pszText);
    using CEdit::GetWindowTextW;
    /// The text in decimal form, whatever the representation.
    void GetWindowTextW(CString& text) const;

    /// Makes the edit indeterminate and empties it.
    virtual void SetNoValue();
    /// Shows a new value; with `bNotify` the parent hears NM_UNITEDIT_STEP. An equal value changes nothing.
    virtual void SetValue(KTUnit value, bool bNotify);

    /// The value that the text stands for, held to the range. False while indeterminate and empty; text that is no
    /// value stands for the last value that was stored.
    bool GetWindowValue(KTUnit& value) const;
    /// Whether the text is a value within the range.
    bool IsValidString() const;
    /// Whether the text is exactly the current value's.
    bool IsCommited() const;

    void SetOutputRepresentation(OutputRepresentation representation) { m_eRepresentation = representation; }
    /// Whether Up, Down and the wheel step the value, as they do at first.
    void EnableValueScroll(int bEnable) { m_bValueScroll = bEnable; }
    /// Whether a typed value is shown back in formatted form, as it is at first.
    void EnableWindowUpdateOnSave(bool bEnable) { m_bWindowUpdateOnSave = bEnable; }
    /// Whether a wheel step sends NM_UNITEDIT_STEP too.
    void EnableNotifyMouseWheel(bool bEnable) { m_bNotifyMouseWheel = bEnable; }
    /// Lays a window over the left end (`bLeft`) or the right end, so many pixels wide. The edit does not own it.
    void SetBuddyAlign(CWnd* pWnd, unsigned int nWidth, bool bLeft);

    using GAXUnitCtrl::Initialise;
    void Initialise(KTUnit::UnitId outputUnit) override;
    void Initialise(KTUnit value, KTUnit::UnitId outputUnit) override;
    void Initialise(KTUnit minimum, KTUnit maximum, KTUnit value, KTUnit::UnitId outputUnit) override;
    void SetRange(const KTUnit& minimum, const KTUnit& maximum) override;
    void SetOutputUnitType(KTUnit::UnitId unit, BOOL bRefresh) override;
    void SetIndeterminate(bool bIndeterminate) override;
    void Update(BOOL bFromWindow, bool bNotify) override;
    bool IsWrap() const override;

    void UpdateValueFromController(KTUnit value) override;
    KTUnit RequestValue() const override { return m_value; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// The next sibling if it is a unit spin, else null.
    GAXUnitSpin* GetBuddiedSpinCtrl() const;
    /// Keeps an inner unit control in step with the edit, in the order named. The edit does not own it; a member of the
    /// deriving edit, named in its constructor, lives as long as the edit's settings can change.
    void KeepInStep(GAXUnitCtrl& inner) { m_inner.push_back(&inner); }

    BOOL OnValueChange();
    void OnCaptureChanged(CWnd* pNewOwner);
    void OnKillFocus(CWnd* pNewFocus);
    void OnKeyDown(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepeats, UINT nFlags);
    BOOL OnMouseWheel(UINT nFlags, short nDelta, CPoint pt);
    void OnEnable(BOOL bEnable);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    void OnNcPaint();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    int OnCreate(CREATESTRUCT* pCreate);
    LRESULT OnPrint(WPARAM hDC, LPARAM dwFlags);
    void OnSize(UINT nType, int cx, int cy);

    BOOL m_bValueScroll = TRUE;
    bool m_bWindowUpdateOnSave = true;
    int m_nRightBuddyWidth = 20;
    int m_nLeftBuddyWidth = 20;
    CWnd* m_pRightBuddy = nullptr;
    CWnd* m_pLeftBuddy = nullptr;
    /// The text or the value has changed since the edit last lost the focus.
    BOOL m_bModified = FALSE;
    bool m_bNotifyMouseWheel = false;
    /// Clear while the text is rewritten without telling the parent.
    bool m_bNotifyChange = true;
    OutputRepresentation m_eRepresentation = Formatted;

    DECLARE_MESSAGE_MAP()

private:
    long NotifyParent(unsigned int nCode);
    /// Reads a text in the output unit. False for text that is no value.
    bool Parse(const CString& text, KTUnit& value) const;
    /// After a key or the wheel: steps back by so many that went beyond the end. Only a range in force has ends.
    void HoldToRange(unsigned long nSteps, bool bUp);
    void ShowText(const CString& text);
    void BringSpinsIntoStep();
    void CopyIntoInner();
    CRect InnerWindowRect(bool bLeft) const;
    void PlaceInnerWindow(CWnd* pWnd, bool bLeft);
    int ClientInset(const CWnd* pWnd, int nWidth) const;

    /// Set while the edit writes its own text, so that only the user's changes mark it modified.
    bool m_bWriting = false;
    /// Set by each EN_CHANGE, which tells the buddy group of the value.
    bool m_bToldGroup = false;
    std::vector<GAXUnitCtrl*> m_inner;
};
