#include <OrvelUI/foundation/GAXMessageHelper.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(GAXMessageHelper, CWnd)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_WM_INITMENUPOPUP()
    ON_WM_DEVICECHANGE()
END_MESSAGE_MAP()

GAXMessageHelper::~GAXMessageHelper()
{
    if (m_pListener)
        m_pListener->OnSourceDestroyed();
    RemoveAllRanges();
}

void GAXMessageHelper::RemoveAllRanges()
{
    for (const SRange* pRange : m_ranges)
        delete pRange;
    m_ranges.RemoveAll();
}

BOOL GAXMessageHelper::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const bool bInRange = std::ranges::any_of(
        m_ranges, [nID](const SRange* pRange) { return nID >= pRange->nFirst && nID <= pRange->nLast; });
    if (bInRange && m_pListener && m_pListener->OnCommand(wParam, lParam))
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

void GAXMessageHelper::OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem)
{
    if (m_pListener)
        m_pListener->OnMeasureItem(nIDCtl, pItem);
}

void GAXMessageHelper::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem)
{
    if (m_pListener)
        m_pListener->OnDrawItem(nIDCtl, pItem);
}

void GAXMessageHelper::OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu)
{
    if (m_pListener)
        m_pListener->OnInitMenuPopup(pMenu, nIndex, bSysMenu);
}

BOOL GAXMessageHelper::OnDeviceChange(UINT nEventType, DWORD_PTR dwData)
{
    return m_pListener ? m_pListener->OnDeviceChange(nEventType, dwData) : CWnd::OnDeviceChange(nEventType, dwData);
}
