#include <OrvelUI/foundation/GAXToolTip.h>

#include <OrvelFramework/ToolTipCtrl.h>

namespace
{
// In milliseconds.
constexpr int kThrottleTime = 50;
constexpr int kThrottledShowTime = 34464;
} // namespace

GAXToolTip::GAXToolTip(CWnd& owner, bool bThrottled, DWORD dwStyle)
    : m_pOwner(&owner), m_bThrottled(bThrottled), m_dwStyle(dwStyle)
{
}

GAXToolTip::GAXToolTip(const GAXToolTip& other)
{
    *this = other;
}

GAXToolTip& GAXToolTip::operator=(const GAXToolTip& other)
{
    if (this != &other)
    {
        Hide();
        m_pOwner = other.m_pOwner;
        m_bThrottled = other.m_bThrottled;
        m_strText = other.m_strText;
        m_dwStyle = other.m_dwStyle;
        m_nWidth = other.m_nWidth;
    }
    return *this;
}

GAXToolTip::~GAXToolTip() = default;

void GAXToolTip::SetWidth(int nWidth)
{
    m_nWidth = nWidth;
    if (m_pControl)
        m_pControl->SetMaxTipWidth(nWidth);
}

void GAXToolTip::Show(CPoint pt)
{
    if (!HandleOf(m_pControl.get()) && !CreateControl())
        return;

    const ULONGLONG nNow = ::GetTickCount64();
    if (nNow < m_nNextTime)
        return;
    RelayMouseMove(pt);
    m_pControl->UpdateTipText(m_strText, m_pOwner);
    if (m_bThrottled)
        m_nNextTime = nNow + kThrottleTime;
}

void GAXToolTip::Hide()
{
    m_pControl.reset();
    m_nNextTime = 0;
}

bool GAXToolTip::CreateControl()
{
    Hide();
    m_pControl = std::make_unique<CToolTipCtrl>();
    if (!m_pControl->Create(m_pOwner, m_dwStyle))
        return false;

    m_pControl->SetMaxTipWidth(m_nWidth);
    if (m_bThrottled)
    {
        m_pControl->SetDelayTime(TTDT_INITIAL, 0);
        m_pControl->SetDelayTime(TTDT_AUTOPOP, kThrottledShowTime);
    }
    m_pControl->AddTool(m_pOwner, m_strText);
    m_pControl->Activate(TRUE);
    return true;
}

void GAXToolTip::RelayMouseMove(CPoint pt)
{
    if (m_pOwner)
        m_pOwner->ClientToScreen(&pt);
    const MSG move{.hwnd = HandleOf(m_pOwner), .message = WM_MOUSEMOVE, .lParam = MAKELPARAM(pt.x, pt.y)};
    m_pControl->RelayEvent(&move);
}
