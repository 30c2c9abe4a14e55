#include <OrvelUI/foundation/GAXResizeDlgUtils.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelKernel/Rounding.h>

namespace
{
/// Each group of flags holds the same four rules, and a vertical group follows its horizontal one.
constexpr int kWhole = RZ_MOVE_X;
constexpr int kHalf = RZ_MOVE_X_HALF;
constexpr int kThird = RZ_MOVE_X_THIRD;
constexpr int kRules = RZ_MOVE_X | RZ_MOVE_X_HALF | RZ_MOVE_X_THIRD | RZ_MOVE_X_TWO_THIRDS;
constexpr int kVerticalShift = 4;
constexpr int kSizeShift = 8;

/// A value's distance from the anchor line, and equally the value for such a distance.
int FromAnchor(int nRules, int nClient, int nValue)
{
    if (nRules == 0)
        return nValue;
    if (nRules & kWhole)
        return nClient - nValue;
    if (nRules & kHalf)
        return nClient / 2 - nValue;
    if (nRules & kThird)
        return nClient / 3 - nValue;
    return 2 * nClient / 3 - nValue;
}

CRect GripRect(CSize client)
{
    const CSize size(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    return {CPoint(client - size), size};
}

/// Copied pixels could be those of a neighbour that has just moved onto the old place.
HDWP Defer(HDWP hBatch, HWND hWnd, const CRect& rc)
{
    return ::DeferWindowPos(hBatch, hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

template <class Record, class Matches>
void EraseFirst(std::vector<Record>& records, Matches matches)
{
    if (const auto it = std::ranges::find_if(records, matches); it != records.end())
        records.erase(it);
}
} // namespace

// ---- The grip

BEGIN_MESSAGE_MAP(CMyScrollBar, CScrollBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CMyScrollBar::OnPaint()
{
    if (!m_pImage)
        return CScrollBar::OnPaint();

    CPaintDC dc(this);
    const CRect rc = GetClientRect();
    const COLORREF* pBackground = KTStyleClass::GetInstance()["dialog"].background_colour();
    dc.FillSolidRect(rc, pBackground ? *pBackground : ::GetSysColor(COLOR_BTNFACE));
    // The grip can be a pixel wider than the system's square, which the image fills in its corner.
    m_pImage->StretchToDevice(&dc, GripRect(rc.Size()));
}

// ---- Anchoring along one axis

GAXResizeDlgUtils::Axis GAXResizeDlgUtils::Axis::Measure(int nFlags, int nClient, int nStart, int nLength,
                                                         int nThreshold)
{
    const int nMoveRules = nFlags & kRules;
    const int nSizeRules = (nFlags >> kSizeShift) & kRules;
    return {nMoveRules, nSizeRules, FromAnchor(nMoveRules, nClient, nStart), FromAnchor(nSizeRules, nClient, nLength),
            nThreshold};
}

int GAXResizeDlgUtils::Axis::Start(int nClient) const
{
    const bool bHeldBack = nThreshold != 0 && nClient - nStartOffset <= nThreshold;
    return FromAnchor(bHeldBack ? nMoveRules & ~kWhole : nMoveRules, nClient, nStartOffset);
}

int GAXResizeDlgUtils::Axis::Length(int nClient) const
{
    const bool bHeldBack = nThreshold != 0 && nClient - nStartOffset > nThreshold;
    return FromAnchor(bHeldBack ? nSizeRules & ~kWhole : nSizeRules, nClient, nLengthOffset);
}

// ---- Registering

void GAXResizeDlgUtils::RzInit(CWnd* pWnd, bool bSizeGrip)
{
    m_pResized = pWnd;
    m_leastSize = pWnd->GetWindowRect().Size();
    if (bSizeGrip && m_grip.Create(WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN,
                                   pWnd->GetClientRect(), pWnd, kGripID))
        m_grip.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void GAXResizeDlgUtils::RzAddControl(UINT nID, int nFlags)
{
    if (const HWND hCtrl = ::GetDlgItem(HandleOf(m_pResized), nID))
        Anchor(m_anchored.emplace_back(CtrlPosInfo{.nID = nID, .hCtrl = hCtrl}), WindowRectIn(hCtrl, nullptr), {},
               nFlags);
}

void GAXResizeDlgUtils::RzAddControl(CWnd* pCtrl, int nFlags)
{
    RzAddControl(pCtrl, CPoint(), nFlags);
}

void GAXResizeDlgUtils::RzAddControl(CWnd* pCtrl, const CRect& rcScreen, int nFlags)
{
    Add(pCtrl, rcScreen, {}, nFlags);
}

void GAXResizeDlgUtils::RzAddControl(CWnd* pCtrl, const CPoint& threshold, int nFlags)
{
    Add(pCtrl, WindowRectIn(HandleOf(pCtrl), nullptr), threshold, nFlags);
}

void GAXResizeDlgUtils::Add(CWnd* pCtrl, const CRect& rcScreen, CPoint threshold, int nFlags)
{
    if (!pCtrl || !KT_VERIFY(m_pResized))
        return;
    CtrlPosInfo& info = m_anchored.emplace_back();
    if (pCtrl->m_hWnd && CWnd::FromHandlePermanent(pCtrl->m_hWnd) != pCtrl)
        info.hCtrl = pCtrl->m_hWnd;
    else
        info.pCtrl = pCtrl;
    Anchor(info, rcScreen, threshold, nFlags);
}

void GAXResizeDlgUtils::Anchor(CtrlPosInfo& info, CRect rc, CPoint threshold, int nFlags) const
{
    const CSize client = m_pResized->GetClientRect().Size();
    m_pResized->ScreenToClient(&rc);
    info.nFlags = nFlags;
    info.x = Axis::Measure(nFlags, client.cx, rc.left, rc.Width(), threshold.x);
    info.y = Axis::Measure(nFlags >> kVerticalShift, client.cy, rc.top, rc.Height(), threshold.y);
}

void GAXResizeDlgUtils::RzUpdateControl(UINT nID, int nFlags)
{
    if (!KT_VERIFY(nID != 0))
        return;
    const auto it = std::ranges::find(m_anchored, nID, &CtrlPosInfo::nID);
    if (const HWND hCtrl = it == m_anchored.end() ? nullptr : WindowOf(*it))
        Anchor(*it, WindowRectIn(hCtrl, nullptr), {}, nFlags ? nFlags : it->nFlags);
}

void GAXResizeDlgUtils::RzRemoveControl(UINT nID)
{
    EraseFirst(m_anchored, [nID](const CtrlPosInfo& info) { return info.nID == nID; });
}

void GAXResizeDlgUtils::RzRemoveControl(CWnd* pCtrl)
{
    if (!pCtrl)
        return;
    EraseFirst(m_anchored, [pCtrl](const CtrlPosInfo& info) {
        return info.pCtrl == pCtrl || (info.hCtrl && info.hCtrl == pCtrl->m_hWnd);
    });
}

// ---- Layout

HWND GAXResizeDlgUtils::WindowOf(CtrlPosInfo& info) const
{
    if (info.nID == 0)
    {
        const HWND hCtrl = info.pCtrl ? info.pCtrl->m_hWnd : info.hCtrl;
        return ::IsWindow(hCtrl) ? hCtrl : nullptr;
    }
    // Searching the children for every control would make the layout quadratic.
    if (static_cast<UINT>(::GetDlgCtrlID(info.hCtrl)) != info.nID || ::GetParent(info.hCtrl) != m_pResized->m_hWnd)
        info.hCtrl = ::GetDlgItem(*m_pResized, info.nID);
    return info.hCtrl;
}

void GAXResizeDlgUtils::RzManageCtrl(int cx, int cy)
{
    if (!HandleOf(m_pResized) || cx < 1 || cy < 1)
        return;

    HDWP hBatch = ::BeginDeferWindowPos(static_cast<int>(m_anchored.size()) + 1);
    if (hBatch && m_grip.m_hWnd)
        hBatch = Defer(hBatch, m_grip, GripRect(CSize(cx, cy)));
    for (CtrlPosInfo& info : m_anchored)
    {
        if (const HWND hCtrl = hBatch ? WindowOf(info) : nullptr)
        {
            const CRect rc(CPoint(info.x.Start(cx), info.y.Start(cy)), CSize(info.x.Length(cx), info.y.Length(cy)));
            hBatch = Defer(hBatch, hCtrl, rc);
        }
    }
    // The system has freed a batch that failed.
    if (hBatch)
        ::EndDeferWindowPos(hBatch);
}

void GAXResizeDlgUtils::RzMinMaxInfo(MINMAXINFO* pInfo)
{
    pInfo->ptMinTrackSize = CPoint(m_leastSize);
}

void GAXResizeDlgUtils::RzLoadPosition(CRect& rc, double dGrowX, double dGrowY)
{
    if (!KT_VERIFY(m_pResized))
        return;
    if (rc.IsRectEmpty())
    {
        if (dGrowX == 0 && dGrowY == 0)
            return;
        rc = m_pResized->GetWindowRect();
        rc.InflateRect(0, 0, Kernel::RoundToInt(rc.Width() * dGrowX), Kernel::RoundToInt(rc.Height() * dGrowY));
    }
    m_pResized->MoveWindow(rc);
}

CRect GAXResizeDlgUtils::RzSavePosition()
{
    return WindowRectIn(HandleOf(m_pResized), nullptr);
}
