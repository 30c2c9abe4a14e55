#pragma once

// Keeping several controls, such as an edit, a slider and a dial, on one value.

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXMessages.h>

#include <map>
#include <optional>
#include <vector>

class CWnd;
class GAXBuddyController;

/// The mix-in of a control that can join a GAXBuddyController's group. It leaves the group when it is destroyed.
/// A control is a member of one group at most: joining another takes it out of the first.
class ORVELUI_API GAXBuddiableControl
{
public:
    GAXBuddiableControl() = default;
    /// The copy reports to the same controller, but is no member of its group.
    GAXBuddiableControl(const GAXBuddiableControl&) = default;
    /// Each side keeps the group that it has.
    GAXBuddiableControl& operator=(const GAXBuddiableControl&) { return *this; }
    virtual ~GAXBuddiableControl();

    /// Shows the group's value. Whatever the control reports meanwhile is ignored.
    virtual void UpdateValueFromController(KTUnit value) = 0;

    /// A control that has a bound of its own gives it and answers true.
    virtual bool GetMinValue(KTUnit& /*minimum*/) const { return false; }
    virtual bool GetMaxValue(KTUnit& /*maximum*/) const { return false; }

    /// For how many milliseconds this control's input may lie outside the range before it is corrected.
    virtual int GetGracePeriod() const { return 0; }

    /// The value that the control holds now.
    virtual KTUnit RequestValue() const = 0;

    /// Only stores the pointer. To join a group, use GAXBuddyController::AddControl.
    void SetController(GAXBuddyController* pController);

protected:
    /// Tells the controller, if there is one and it still exists, that the user has changed this control's value.
    void ReportToController(KTUnit value) const;
    /// Leaves the group, if the controller still exists. A control whose window goes before this base calls it
    /// first, so that no value is pushed to it while it dies.
    void LeaveController();

    GAXBuddyController* m_pController = nullptr;

private:
    friend class GAXBuddyController;

    /// Whether the controller still exists: a control may outlive the one that it points to.
    bool ControllerIsAlive() const { return m_pController && m_controllerLife && m_controllerLife->IsAlive(); }

    std::optional<ObjectWatch> m_controllerLife;
};

/// Passes a change of one control on to the others of its group, within the range that all of them accept, and then
/// sends its owner WM_BUDDYVALUECHANGED, without parameters. It owns neither the controls nor the owner.
class ORVELUI_API GAXBuddyController
{
public:
    /// The owner may be null.
    explicit GAXBuddyController(CWnd* pOwner = nullptr) : m_pOwner(pOwner) {}
    /// Clears the controller of every member. A control that only points here must not report again.
    ~GAXBuddyController();
    GAXBuddyController(const GAXBuddyController&) = delete;
    GAXBuddyController& operator=(const GAXBuddyController&) = delete;

    void SetParentDialog(CWnd* pOwner) { m_pOwner = pOwner; }

    /// False for a control that is a member already. A member of another group leaves it. The newcomer keeps its
    /// value until the next change.
    bool AddControl(GAXBuddiableControl* pControl);
    /// False for a control that is no member. Either way, a grace period that waits for the control ends.
    bool RemoveControl(GAXBuddiableControl* pControl);

    /// Shows a value in every member but the source, which may be null. A value outside the range is corrected, and
    /// then goes to the source too; if the source has a grace period, that happens only when the period is over.
    void ValueChanged(KTUnit value, const GAXBuddiableControl* pSource);

protected:
    void OnGraceTimeExpired();
    /// Ends the grace period. False when the timer is not the one that runs.
    bool KillGraceTimer(UINT_PTR nTimer);

private:
    friend class GAXBuddiableControl;

    struct Range
    {
        std::optional<KTUnit> minimum;
        std::optional<KTUnit> maximum;

        /// The bound that a value lies beyond, if any.
        std::optional<KTUnit> BoundPassedBy(const KTUnit& value) const;
    };

    static void CALLBACK BuddyTimerProc(HWND hWnd, UINT message, UINT_PTR nTimer, DWORD dwTime);

    Range CalcRange() const;
    void StartGracePeriod(const GAXBuddiableControl& control, int nMilliseconds);
    void UpdateControlsFromValue(KTUnit value, const GAXBuddiableControl* pSpared);

    /// The controller of each grace timer. The timers have no window that could tell.
    static std::map<UINT_PTR, GAXBuddyController*> s_objectMap;

    CWnd* m_pOwner;
    bool m_bBusy = false;
    std::vector<GAXBuddiableControl*> m_controls;
    const GAXBuddiableControl* m_pPending = nullptr;
    UINT_PTR m_nGraceTimer = 0;
    /// A member's handler may delete the controller that is pushing to it.
    ObjectLife m_life;
};
