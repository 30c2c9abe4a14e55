/*
 * Keeps a group of controls at one common value. A control's report reaches ValueChanged, which
 * tests it against the narrowest range of the group and passes it on at once, or starts a grace
 * timer if it is out of bounds and its source allows a delay. Each update ends with
 * WM_BUDDYVALUECHANGED to the owner. Controls and controller can be destroyed in either order,
 * since each side detaches from the other.
 */
#include <OrvelUI/controls/values/GAXBuddy.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Wnd.h>

#include <algorithm>

GAXBuddiableControl::~GAXBuddiableControl()
{
    LeaveController();
}

void GAXBuddiableControl::LeaveController()
{
    if (ControllerIsAlive())
        m_pController->RemoveControl(this);
}

void GAXBuddiableControl::SetController(GAXBuddyController* pController)
{
    // The pointer and the watch on the controller's life change together, so a deleted controller
    // is noticed before the pointer is used.
    m_pController = pController;
    m_controllerLife.reset();
    if (pController)
        m_controllerLife.emplace(pController->m_life);
}

void GAXBuddiableControl::ReportToController(KTUnit value) const
{
    if (ControllerIsAlive())
        m_pController->ValueChanged(value, this);
}

// The timer callback receives only the timer's ID, and this leads it back to the controller.
std::map<UINT_PTR, GAXBuddyController*> GAXBuddyController::s_objectMap;

GAXBuddyController::~GAXBuddyController()
{
    // Done first, so that no entry in the map points to a deleted controller.
    KillGraceTimer(m_nGraceTimer);
    while (!m_controls.empty())
        RemoveControl(m_controls.back());
}

bool GAXBuddyController::AddControl(GAXBuddiableControl* pControl)
{
    if (!KT_VERIFY(pControl) || std::ranges::count(m_controls, pControl) > 0)
        return false;

    // A control is in one group at a time; joining another leaves the first.
    if (pControl->ControllerIsAlive())
        pControl->m_pController->RemoveControl(pControl);
    m_controls.push_back(pControl);
    pControl->SetController(this);
    return true;
}

bool GAXBuddyController::RemoveControl(GAXBuddiableControl* pControl)
{
    // The pending pointer must not outlast the control's membership.
    if (pControl == m_pPending)
        KillGraceTimer(m_nGraceTimer);
    if (std::erase(m_controls, pControl) == 0)
        return false;

    pControl->SetController(nullptr);
    return true;
}

void GAXBuddyController::ValueChanged(KTUnit value, const GAXBuddiableControl* pSource)
{
    // Showing a value can make controls report again, and such echoes end here.
    if (m_bBusy)
        return;

    const std::optional<KTUnit> bound = CalcRange().BoundPassedBy(value);
    const int nGracePeriod = bound && pSource ? pSource->GetGracePeriod() : 0;
    KillGraceTimer(m_nGraceTimer);
    // With a range of 0 to 100, a value of 50 goes to all but its source. A value of 150 waits out
    // the grace period; without one, 100 goes to every control, the source included, so that it is
    // corrected too.
    if (nGracePeriod != 0)
        StartGracePeriod(*pSource, nGracePeriod);
    else
        UpdateControlsFromValue(bound.value_or(value), bound ? nullptr : pSource);
}

void GAXBuddyController::OnGraceTimeExpired()
{
    // The timer goes first, or it would fire again under any message box that the owner shows.
    const GAXBuddiableControl* pPending = m_pPending;
    KillGraceTimer(m_nGraceTimer);
    if (!pPending || m_bBusy)
        return;

    // Asked anew, as the value may have changed since the timer started.
    const KTUnit value = pPending->RequestValue();
    const std::optional<KTUnit> bound = CalcRange().BoundPassedBy(value);
    UpdateControlsFromValue(bound.value_or(value), bound ? nullptr : pPending);
}

bool GAXBuddyController::KillGraceTimer(UINT_PTR nTimer)
{
    if (nTimer == 0 || nTimer != m_nGraceTimer)
        return false;

    const bool bKilled = ::KillTimer(nullptr, nTimer);
    const bool bWasKnown = s_objectMap.erase(nTimer) > 0;
    m_nGraceTimer = 0;
    m_pPending = nullptr;
    return bKilled && bWasKnown;
}

std::optional<KTUnit> GAXBuddyController::Range::BoundPassedBy(const KTUnit& value) const
{
    if (minimum && value < *minimum)
        return minimum;
    if (maximum && value > *maximum)
        return maximum;
    return std::nullopt;
}

void CALLBACK GAXBuddyController::BuddyTimerProc(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    // Exceptions must not pass through the system's timer callback.
    CatchAtBoundary("GAXBuddyController::BuddyTimerProc", [&] {
        const auto entry = s_objectMap.find(nTimer);
        if (KT_VERIFY(entry != s_objectMap.end()))
            entry->second->OnGraceTimeExpired();
    });
}

GAXBuddyController::Range GAXBuddyController::CalcRange() const
{
    Range range;
    for (const GAXBuddiableControl* pControl : m_controls)
    {
        // The largest minimum and the smallest maximum win: 0 to 100 and 20 to 200 give 20 to 100.
        if (KTUnit minimum; pControl->GetMinValue(minimum) && (!range.minimum || minimum > *range.minimum))
            range.minimum = minimum;
        if (KTUnit maximum; pControl->GetMaxValue(maximum) && (!range.maximum || maximum < *range.maximum))
            range.maximum = maximum;
    }

    // Ranges such as 0 to 10 and 20 to 30 have nothing in common; the group then counts as
    // unbounded.
    const bool bCrossed = range.minimum && range.maximum && *range.minimum > *range.maximum;
    return KT_VERIFY(!bCrossed) ? range : Range();
}

void GAXBuddyController::StartGracePeriod(const GAXBuddiableControl& control, int nMilliseconds)
{
    // Without a window the system picks the ID and returns it, or 0 on failure.
    m_nGraceTimer = ::SetTimer(nullptr, 0, nMilliseconds, BuddyTimerProc);
    if (m_nGraceTimer == 0)
        return;

    m_pPending = &control;
    s_objectMap[m_nGraceTimer] = this;
}

void GAXBuddyController::UpdateControlsFromValue(KTUnit value, const GAXBuddiableControl* pSpared)
{
    {
        const ObjectWatch watch(m_life);
        const ScopedRestore busy(m_bBusy, true, watch);

        // Showing a value runs the host's handlers, which may take controls out of the group or delete the controller.
        for (GAXBuddiableControl* pControl : std::vector(m_controls))
        {
            // The loop runs over a copy, so a control is looked up in the live list before its
            // pointer is used.
            if (pControl != pSpared && std::ranges::count(m_controls, pControl) > 0)
                pControl->UpdateValueFromController(value);
            if (!watch.IsAlive())
                return;
        }
    }

    // Sent after the block has ended and m_bBusy is restored, so the owner's handler may start
    // another change.
    if (const HWND hOwner = HandleOf(m_pOwner))
        ::SendMessage(hOwner, WM_BUDDYVALUECHANGED, 0, 0);
}
