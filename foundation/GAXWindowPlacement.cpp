#include <OrvelUI/foundation/GAXWindowPlacement.h>

#include <OrvelUI/foundation/GAXMonitors.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/Wnd.h>

#include <algorithm>
#include <initializer_list>

static_assert(sizeof(WINDOWPLACEMENT) == 44, "the stored form");

namespace
{
/// Beyond any screen, and small enough that sums of coordinates cannot overflow.
constexpr LONG kFarthest = 1 << 20;

/// Only damage stores a window hidden, inside out, far beyond any screen, or off every monitor. A window off them all
/// is brought onto the nearest, as the system does on its own elsewhere. The system cuts a window down to the largest
/// size that it tracks, keeping its top left corner, so it is cut first and then looked for on the monitors.
bool MakeReachable(WINDOWPLACEMENT& placement)
{
    CRect& rect = static_cast<CRect&>(placement.rcNormalPosition);
    const auto isNear = [](LONG n) { return n >= -kFarthest && n <= kFarthest; };
    if (placement.showCmd == SW_HIDE || placement.showCmd > SW_MAX ||
        !std::ranges::all_of(std::initializer_list<LONG>{rect.left, rect.top, rect.right, rect.bottom}, isNear) ||
        rect.Width() <= 0 || rect.Height() <= 0)
        return false;
    rect.right = rect.left + std::min<LONG>(rect.Width(), ::GetSystemMetrics(SM_CXMAXTRACK));
    rect.bottom = rect.top + std::min<LONG>(rect.Height(), ::GetSystemMetrics(SM_CYMAXTRACK));
    if (!GAXMonitorFromRect(&rect, MONITOR_DEFAULTTONULL))
        GAXMoveToNearestMonitor(&rect, 0, true);
    return true;
}
} // namespace

bool GAXWindowPlacement::SaveWindowPlacement(CWnd* pWnd, LPCWSTR pszValueName)
{
    if (pWnd->IsIconic())
        return true;
    WINDOWPLACEMENT placement{.length = sizeof placement};
    return pWnd->GetWindowPlacement(&placement) &&
           KTAppRegistry::GetAppUser()->Set(nullptr, pszValueName, &placement, sizeof placement);
}

bool GAXWindowPlacement::LoadWindowPlacement(CWnd* pWnd, LPCWSTR pszValueName)
{
    std::vector<BYTE> bytes;
    if (!KTAppRegistry::GetAppUser()->Get(nullptr, pszValueName, bytes) || bytes.size() != sizeof(WINDOWPLACEMENT))
        return false;
    auto placement = ResourceReader(bytes).Read<WINDOWPLACEMENT>();
    return placement.length == sizeof placement && MakeReachable(placement) && pWnd->SetWindowPlacement(&placement);
}

bool GAXWindowPlacement::DefaultWindowPlacement(CWnd* pWnd)
{
    const int nWidth = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int nHeight = ::GetSystemMetrics(SM_CYFULLSCREEN) + ::GetSystemMetrics(SM_CYCAPTION);
    const WINDOWPLACEMENT placement{.length = sizeof placement,
                                    .showCmd = SW_SHOW,
                                    .rcNormalPosition = {nWidth / 8, nHeight / 8, 7 * nWidth / 8, 7 * nHeight / 8}};
    pWnd->SetWindowPlacement(&placement);
    return true;
}
