#include <OrvelUI/bars/tabs/GAXFolderTabCtrl.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/Module.h>

IMPLEMENT_DYNAMIC(GAXFolderTabCtrl, CWnd)

namespace
{
constexpr LPCWSTR kClassName = L"GAXFolderTab";
// At 96 DPI. A tab is as high as a scroll bar, which grows with the screen's resolution, and so do these.
/// Added to the text's width.
constexpr int kTextMargin = 36;
/// How far the bottom edge lies inside the top edge, at the left and at the right.
constexpr int kLeftSlant = 8;
constexpr int kRightSlant = 9;
/// How far neighbouring tabs overlap.
constexpr int kOverlap = 12;
constexpr CSize kFontSize(7, 10);
constexpr int kNormalWeight = 100;
constexpr int kSelectedWeight = 700;

bool RegisterFolderTabClass()
{
    static bool bRegistered = false;
    if (bRegistered)
        return true;
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    bRegistered = ::RegisterClassW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return bRegistered;
}

void Line(CDC& dc, const CPen& pen, CPoint from, CPoint to)
{
    const ScopedSelect select(dc, pen);
    dc.MoveTo(from);
    dc.LineTo(to);
}
} // namespace

// ---- One tab

int GAXFolderTab::ComputeRgn(CDC& dc, int x)
{
    m_rgn.DeleteObject();
    CRect rcText;
    dc.DrawText(m_strText, rcText, DT_CALCRECT);
    m_rect.SetRect(x, 0, x + rcText.Width() + GAXUtil::ScaleToScreen(kTextMargin), ::GetSystemMetrics(SM_CYHSCROLL));
    const int nLeftSlant = GAXUtil::ScaleToScreen(kLeftSlant);
    const int nRightSlant = GAXUtil::ScaleToScreen(kRightSlant);
    const POINT points[] = {{m_rect.left, m_rect.top},
                            {m_rect.left + nLeftSlant, m_rect.bottom},
                            {m_rect.right - nRightSlant, m_rect.bottom},
                            {m_rect.right - 1, m_rect.top}};
    m_rgn.CreatePolygonRgn(points, 4, WINDING);
    return m_rect.Width();
}

int GAXFolderTab::Draw(CDC& dc, CFont& font, BOOL bSelected)
{
    const COLORREF crBack = ::GetSysColor(bSelected ? COLOR_WINDOW : COLOR_BTNFACE);
    const COLORREF crText = ::GetSysColor(bSelected ? COLOR_WINDOWTEXT : COLOR_BTNTEXT);
    dc.SetBkColor(crBack);
    dc.SetTextColor(crText);
    if (m_rgn.m_hObject)
    {
        CBrush brush(crBack);
        dc.FillRgn(&m_rgn, &brush);
    }

    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    const auto [L, T, R, B] = static_cast<RECT>(m_rect);
    const int nLeftSlant = GAXUtil::ScaleToScreen(kLeftSlant);
    const int nRightSlant = GAXUtil::ScaleToScreen(kRightSlant);
    Line(dc, black, CPoint(L, T), CPoint(L + nLeftSlant, B - 1));
    Line(dc, shadow, CPoint(L + nLeftSlant, B - 1), CPoint(R - nRightSlant, B - 1));
    Line(dc, black, CPoint(R - nRightSlant, B - 1), CPoint(R - 1, T - 1));
    if (!bSelected)
        Line(dc, shadow, CPoint(R - nRightSlant - 1, B - 1), CPoint(R - 2, T - 1));

    const ScopedSelect select(dc, font);
    CRect rcText = m_rect;
    dc.DrawText(m_strText, rcText, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return m_rect.right;
}

// ---- The control

BEGIN_MESSAGE_MAP(GAXFolderTabCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

GAXFolderTabCtrl::GAXFolderTabCtrl() = default;

GAXFolderTabCtrl::~GAXFolderTabCtrl()
{
    DestroyWindow();
    for (void* pTab : m_tabs)
        delete static_cast<GAXFolderTab*>(pTab);
    m_tabs.RemoveAll();
}

int GAXFolderTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, DWORD dwTabStyle)
{
    m_dwTabStyle = dwTabStyle;
    if (!RegisterFolderTabClass())
        return 0;
    if (!CWnd::CreateEx(0, kClassName, nullptr, dwStyle, rect, pParent, nID))
        return 0;
    LOGFONTW font;
    KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, GAXUtil::ScaleToScreen(kFontSize.cy),
                          GAXUtil::ScaleToScreen(kFontSize.cx), kNormalWeight, false, false, 0);
    m_fontNormal.DeleteObject();
    m_fontNormal.CreateFontIndirect(&font);
    font.lfWeight = kSelectedWeight;
    m_fontSelected.DeleteObject();
    m_fontSelected.CreateFontIndirect(&font);
    return 1;
}

int GAXFolderTabCtrl::CreateFromStatic(UINT nID, CWnd* pParent)
{
    CWnd* pStatic = pParent ? pParent->GetDlgItem(nID) : nullptr;
    if (!pStatic)
        return 0;
    CRect rect = pStatic->GetWindowRect();
    pParent->ScreenToClient(&rect);
    pStatic->DestroyWindow();
    rect.bottom = rect.top + ::GetSystemMetrics(SM_CYHSCROLL);
    return Create(WS_CHILD | WS_VISIBLE, rect, pParent, nID, 0);
}

int GAXFolderTabCtrl::Load(UINT nStringID)
{
    CString strTabs;
    if (!strTabs.LoadString(nStringID))
        return 0;
    CString strTab;
    for (int n = 0; AfxExtractSubString(strTab, strTabs, n, L'\n'); ++n)
        AddItem(strTab);
    RecomputeLayout();
    return 1;
}

int GAXFolderTabCtrl::AddItem(LPCWSTR pszText)
{
    m_tabs.AddTail(new GAXFolderTab(pszText));
    return m_tabs.GetCount() - 1;
}

int GAXFolderTabCtrl::RemoveItem(int nIndex)
{
    const POSITION pos = m_tabs.FindIndex(nIndex);
    if (!pos)
        return 0;
    delete static_cast<GAXFolderTab*>(m_tabs.GetAt(pos));
    m_tabs.RemoveAt(pos);
    return 1;
}

GAXFolderTab* GAXFolderTabCtrl::GetTab(int nIndex) const
{
    const POSITION pos = m_tabs.FindIndex(nIndex);
    return pos ? static_cast<GAXFolderTab*>(m_tabs.GetAt(pos)) : nullptr;
}

int GAXFolderTabCtrl::SelectItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return -1;
    if (nIndex == m_nSelectedTab)
        return nIndex;
    InvalidateTab(m_nSelectedTab);
    m_nSelectedTab = nIndex;
    InvalidateTab(m_nSelectedTab);
    return nIndex;
}

int GAXFolderTabCtrl::HitTest(CPoint point) const
{
    if (!m_hWnd || !GetClientRect().PtInRect(point))
        return -1;
    int nIndex = 0;
    for (const void* pTab : m_tabs)
    {
        const CRgn& rgn = static_cast<const GAXFolderTab*>(pTab)->GetRgn();
        if (rgn.m_hObject && rgn.PtInRegion(point))
            return nIndex;
        ++nIndex;
    }
    return -1;
}

void GAXFolderTabCtrl::SetFonts(CFont& normal, CFont& selected)
{
    LOGFONTW font;
    normal.GetLogFont(&font);
    m_fontNormal.DeleteObject();
    m_fontNormal.CreateFontIndirect(&font);
    selected.GetLogFont(&font);
    m_fontSelected.DeleteObject();
    m_fontSelected.CreateFontIndirect(&font);
}

void GAXFolderTabCtrl::RecomputeLayout()
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    const ScopedSelect font(dc, m_fontNormal);
    int x = 0;
    for (void* pTab : m_tabs)
        x += static_cast<GAXFolderTab*>(pTab)->ComputeRgn(dc, x) - GAXUtil::ScaleToScreen(kOverlap);
    m_nDesiredWidth = m_tabs.IsEmpty() ? 0 : static_cast<const GAXFolderTab*>(m_tabs.GetTail())->GetRect().right;
}

void GAXFolderTabCtrl::InvalidateTab(int nIndex, BOOL bErase)
{
    if (const GAXFolderTab* pTab = GetTab(nIndex))
        InvalidateRect(pTab->GetRect(), bErase);
}

void GAXFolderTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    const CRect rcClient = GetClientRect();
    int nIndex = 0;
    for (void* pTab : m_tabs)
    {
        auto* pFolderTab = static_cast<GAXFolderTab*>(pTab);
        if (pFolderTab->GetRect().right > rcClient.right)
            break;
        if (nIndex++ != m_nSelectedTab)
            pFolderTab->Draw(dc, m_fontNormal, FALSE);
    }
    GAXFolderTab* pSelected = GetTab(m_nSelectedTab);
    if (pSelected)
        pSelected->Draw(dc, m_fontSelected, TRUE);

    const CRect S = pSelected ? pSelected->GetRect() : CRect();
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    const ScopedSelect pen(dc, black);
    dc.MoveTo(S.right, S.top);
    dc.LineTo(rcClient.right, rcClient.top);
    if (m_dwTabStyle & FTS_FULLBORDER)
    {
        dc.MoveTo(rcClient.right - 1, rcClient.top);
        dc.LineTo(rcClient.right - 1, rcClient.bottom - 1);
        dc.LineTo(rcClient.left, rcClient.bottom - 1);
        dc.LineTo(rcClient.left, rcClient.top);
    }
    else
    {
        dc.MoveTo(rcClient.left, rcClient.top);
    }
    dc.LineTo(S.left, S.top);
}

void GAXFolderTabCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nHit = HitTest(point);
    if (nHit >= 0 && nHit != m_nSelectedTab)
    {
        SelectItem(nHit);
        NMFOLDERTAB notice{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), NM_FOLDERTAB_SELCHANGE}, nHit, GetTab(nHit)};
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notice));
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void GAXFolderTabCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_hWnd)
        RecomputeLayout();
}

void GAXFolderTabCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    Invalidate(TRUE);
}

BOOL GAXFolderTabCtrl::OnEraseBkgnd(CDC* pDC)
{
    pDC->FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}
