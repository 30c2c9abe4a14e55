#include <OrvelUI/controls/values/GAXBuddy.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Wnd.h>

#include <algorithm>

/// Marks the controller busy until the end of the scope, which a host's control may leave by an exception or after
/// deleting the controller.
class GAXBuddyController::ScopedBusy
{
public:
    explicit ScopedBusy(GAXBuddyController& controller) : m_controller(controller) { m_controller.m_bBusy = true; }
    ~ScopedBusy()
    {
        if (IsAlive(&m_controller))
            m_controller.m_bBusy = false;
    }
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;

private:
    GAXBuddyController& m_controller;
};

GAXBuddiableControl::~GAXBuddiableControl()
{
    if (GAXBuddyController::IsAlive(m_pController))
        m_pController->RemoveControl(this);
}

void GAXBuddiableControl::ReportToController(KTUnit value) const
{
    if (m_pController)
        m_pController->ValueChanged(value, this);
}

std::map<UINT_PTR, GAXBuddyController*> GAXBuddyController::s_objectMap;

std::set<const GAXBuddyController*>& GAXBuddyController::Living()
{
    // Never destroyed, so that controls that are static objects too can still ask at the end.
    static auto* const pLiving = new std::set<const GAXBuddyController*>;
    return *pLiving;
}

GAXBuddyController::GAXBuddyController(CWnd* pOwner) : m_pOwner(pOwner)
{
    Living().insert(this);
}

GAXBuddyController::~GAXBuddyController()
{
    Living().erase(this);
    KillGraceTimer(m_nGraceTimer);
    while (!m_controls.empty())
        RemoveControl(m_controls.back());
}

bool GAXBuddyController::AddControl(GAXBuddiableControl* pControl)
{
    if (!KT_VERIFY(pControl) || std::ranges::count(m_controls, pControl) > 0)
        return false;

    if (IsAlive(pControl->m_pController))
        pControl->m_pController->RemoveControl(pControl);
    m_controls.push_back(pControl);
    pControl->SetController(this);
    return true;
}

bool GAXBuddyController::RemoveControl(GAXBuddiableControl* pControl)
{
    if (pControl == m_pPending)
        KillGraceTimer(m_nGraceTimer);
    if (std::erase(m_controls, pControl) == 0)
        return false;

    pControl->SetController(nullptr);
    return true;
}

void GAXBuddyController::ValueChanged(KTUnit value, const GAXBuddiableControl* pSource)
{
    if (m_bBusy)
        return;

    const std::optional<KTUnit> bound = CalcRange().BoundPassedBy(value);
    const int nGracePeriod = bound && pSource ? pSource->GetGracePeriod() : 0;
    KillGraceTimer(m_nGraceTimer);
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
        if (KTUnit minimum; pControl->GetMinValue(minimum) && (!range.minimum || minimum > *range.minimum))
            range.minimum = minimum;
        if (KTUnit maximum; pControl->GetMaxValue(maximum) && (!range.maximum || maximum < *range.maximum))
            range.maximum = maximum;
    }

    const bool bCrossed = range.minimum && range.maximum && *range.minimum > *range.maximum;
    return KT_VERIFY(!bCrossed) ? range : Range();
}

void GAXBuddyController::StartGracePeriod(const GAXBuddiableControl& control, int nMilliseconds)
{
    m_nGraceTimer = ::SetTimer(nullptr, 0, nMilliseconds, BuddyTimerProc);
    if (m_nGraceTimer == 0)
        return;

    m_pPending = &control;
    s_objectMap[m_nGraceTimer] = this;
}

void GAXBuddyController::UpdateControlsFromValue(KTUnit value, const GAXBuddiableControl* pSpared)
{
    {
        const ScopedBusy busy(*this);

        // Showing a value runs the host's handlers, which may take controls out of the group or delete the controller.
        for (GAXBuddiableControl* pControl : std::vector(m_controls))
        {
            if (pControl != pSpared && std::ranges::count(m_controls, pControl) > 0)
                pControl->UpdateValueFromController(value);
            if (!IsAlive(this))
                return;
        }
    }

    if (const HWND hOwner = HandleOf(m_pOwner))
        ::SendMessage(hOwner, WM_BUDDYVALUECHANGED, 0, 0);
}
