#include <OrvelUI/bars/studio/GAXStudio.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/StockIds.h>

#include <commctrl.h>

namespace GAXStudio
{
BEGIN_MESSAGE_MAP(Page, GAXSplitterWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastChildID, OnToolTipNotify)
END_MESSAGE_MAP()

namespace
{
constexpr int kPageFontSize = 80; // tenths of a point
constexpr size_t kToolTipLength = 80;
} // namespace

Page::Page(int nID) : m_nID(nID) {}

Page::Page(int nID, const CString& strTitle) : m_strTitle(strTitle), m_nID(nID) {}

int Page::OnCreate(LPCREATESTRUCT /*pCreate*/)
{
    if (Default() == -1)
        return -1;
    LOGFONTW font{};
    KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, kPageFontSize, 0, FW_NORMAL, false, false, 0);
    m_font.CreatePointFontIndirect(&font);
    m_toolTip.Create(this, TTS_ALWAYSTIP);
    Init();
    return 0;
}

void Page::OnSize(UINT nType, int cx, int cy)
{
    GAXSplitterWnd::OnSize(nType, cx, cy);
    if (!m_bFirstSize && cx > 0 && cy > 0)
    {
        m_bFirstSize = true;
        OnFirstSize();
    }
}

void Page::SetFont()
{
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::SendMessageW(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), FALSE);
}

void Page::GetToolTipString(UINT nID, CString& strText) const
{
    strText.Empty();
    if (nID == 0)
        return;
    CString strResource;
    strResource.LoadString(nID);
    const int nNewLine = strResource.Find(L'\n');
    if (nNewLine < 0)
        strText = strResource;
    else if (nNewLine == strResource.GetLength() - 1)
        strText = strResource.Left(nNewLine);
    else
        strText = strResource.Mid(nNewLine + 1);
}

BOOL Page::OnToolTipNotify(UINT /*nID*/, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pText = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    UINT_PTR nControl = pNMHDR->idFrom;
    if (pNMHDR->code == TTN_NEEDTEXTW && (pText->uFlags & TTF_IDISHWND))
        nControl = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nControl)));
    CString strText;
    GetToolTipString(static_cast<UINT>(nControl), strText);
    lstrcpynW(pText->szText, strText.GetString(), static_cast<int>(std::min(kToolTipLength, std::size(pText->szText))));
    pText->lpszText = pText->szText;
    *pResult = 0;
    return TRUE;
}

// ---- The tab bar

BEGIN_MESSAGE_MAP(TabBar, GAXTabBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
constexpr int kDragThreshold = 10;
constexpr int kPageAboveTab = 5;
} // namespace

TabBar::TabBar(Manager* pManager) : m_dragger(pManager), m_pManager(pManager) {}

void TabBar::RemoveItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return;
    m_items.erase(m_items.begin() + nIndex);
    if (m_hWnd)
    {
        CalcTabLayout();
        Invalidate(TRUE);
    }
}

void TabBar::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    const int nTab = HitTest(point);
    if (nTab < 0)
        return;
    m_nDragState = Armed;
    m_ptPress = point;
    SetCapture();
    if (nTab != GetCurSel() && m_pBarlet)
    {
        m_pBarlet->SetCurSel(nTab);
        if (::GetCapture() != m_hWnd)
            m_nDragState = Idle;
    }
}

void TabBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!(nFlags & MK_LBUTTON))
    {
        if (m_nDragState == Armed)
            m_nDragState = Idle;
        return;
    }
    if (m_nDragState == Armed)
    {
        if (std::abs(point.x - m_ptPress.x) <= kDragThreshold && std::abs(point.y - m_ptPress.y) <= kDragThreshold)
            return;
        CRect rcTab;
        GetItemRect(GetCurSel(), rcTab);
        ClientToScreen(&rcTab);
        CRect rcPage = GetClientRect();
        ClientToScreen(&rcPage);
        if (m_pBarlet && m_pBarlet->IsBarletDocked())
            rcPage.bottom = rcPage.top + m_pBarlet->GetPageFloatingHeight(GetCurSel());
        rcPage.OffsetRect(0, rcTab.top - kPageAboveTab - rcPage.top);
        m_nDragState = Dragging;
        m_dragger.StartDrag(rcTab, rcPage, m_ptPress);
    }
    if (m_nDragState == Dragging)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        m_dragger.Move(point, m_pManager->BarletFromPoint(ptScreen) != nullptr);
    }
}

void TabBar::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    const int nState = std::exchange(m_nDragState, Idle);
    if (nState == Dragging)
    {
        const DWORD dwDock = m_dragger.IsDocking();
        const CPoint ptOutline = m_dragger.GetTotalRect().TopLeft();
        m_dragger.EndDrag();
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        // The drop may remove this tab bar's barlet; nothing of it is touched afterwards.
        m_pManager->DropTab(m_pBarlet, GetCurSel(), ptScreen, ptOutline, dwDock);
        return;
    }
    if (nState != Idle && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void TabBar::OnCaptureChanged(CWnd* pWnd)
{
    // A drag that loses the mouse ends without a drop.
    if (pWnd != this)
    {
        m_dragger.EndDrag();
        m_nDragState = Idle;
    }
}
} // namespace GAXStudio
