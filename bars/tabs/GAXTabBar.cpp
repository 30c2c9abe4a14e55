#include <OrvelUI/bars/tabs/GAXTabBar.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <algorithm>
#include <iterator>

namespace
{
/// Added to the text's extent: along the row, and across it.
constexpr CSize kTabPadding(14, 5);
/// Between an image and what follows it, and from a tab's start to its content.
constexpr int kImageGap = 5;
constexpr int kContentInset = 5;
/// Before the first tab, and what the row keeps free of the available length.
constexpr int kRowInset = 5;
/// How much longer the selected tab is at each end, and how far it reaches into the page.
constexpr int kSelectedGrowth = 2;
/// The text's distance from the band's edge.
constexpr int kTextOffset = 2;
constexpr int kChamfer = 2;
constexpr LPCWSTR kEllipsis = L"... ";

constexpr int kUpwardEscapement = 900;
constexpr int kDownwardEscapement = 2700;
constexpr LONG kTabFontWeight = 100;

void Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}
} // namespace

BEGIN_MESSAGE_MAP(GAXTabBar, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTabBar::OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

GAXTabBar::GAXTabBar()
{
    m_penLight.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    m_penShadow.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    m_penInner.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
}

GAXTabBar::~GAXTabBar()
{
    DestroyWindow();
}

BOOL GAXTabBar::Create(DWORD dwStyle, const CRect& rect, CWnd* pParent, UINT nID, CFont* pFont, int nPosition)
{
    m_nID = nID;
    m_dwStyle = dwStyle;
    m_hWndNotify = HandleOf(pParent);
    m_nPosition = nPosition;
    if (!CWnd::Create(nullptr, L"GAXTabBar", dwStyle | WS_CLIPCHILDREN, rect, pParent, nID))
        return FALSE;
    EnableToolTips(TRUE);
    CreateTabFont(pFont);
    return TRUE;
}

void GAXTabBar::CreateTabFont(CFont* pFont)
{
    LOGFONTW font{};
    if (HandleOf(pFont) != nullptr)
        pFont->GetLogFont(&font);
    font.lfWidth = 0;
    font.lfWeight = kTabFontWeight;
    font.lfItalic = font.lfUnderline = font.lfStrikeOut = font.lfCharSet = 0;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    font.lfQuality = font.lfPitchAndFamily = 0;
    font.lfEscapement = font.lfOrientation = m_nPosition == PosLeft    ? kUpwardEscapement
                                             : m_nPosition == PosRight ? kDownwardEscapement
                                                                       : 0;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);
}

// ---- Items

int GAXTabBar::InsertItem(CString strText, int nImage, long lData, bool bSorted)
{
    auto pTab = std::make_unique<Tab>();
    pTab->strText = strText;
    pTab->nImage = nImage;
    pTab->lData = lData;

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    {
        const ScopedSelect font(dc, m_font);
        const CSize text = dc.GetTextExtent(strText);
        pTab->size = CSize(text.cx + kTabPadding.cx, text.cy + kTabPadding.cy);
    }
    if (m_pImageList)
        pTab->size.cx += ImageSize().cx + kImageGap;

    auto place = m_items.end();
    if (bSorted)
        place = std::find_if(m_items.begin(), m_items.end(), [&](const auto& pItem) { return pItem->lData > lData; });
    const int nIndex = static_cast<int>(std::distance(m_items.begin(), place));
    m_items.insert(place, std::move(pTab));
    CalcTabLayout();
    // A tab added to a bar on show appears with the next painting.
    if (m_hWnd)
        Invalidate();
    return nIndex;
}

GAXTabBar::Tab* GAXTabBar::GetItem(int nIndex) const
{
    return IsValid(nIndex) ? m_items[nIndex].get() : nullptr;
}

CString GAXTabBar::GetItemText(int nIndex) const
{
    return IsValid(nIndex) ? m_items[nIndex]->strText : CString();
}

void GAXTabBar::GetItemRect(int nIndex, CRect& rect) const
{
    rect = IsValid(nIndex) ? CRect(m_items[nIndex]->rect) : CRect();
}

CSize GAXTabBar::GetItemSize(int nIndex) const
{
    return IsValid(nIndex) ? CSize(m_items[nIndex]->size) : CSize();
}

void GAXTabBar::SetItemData(int nIndex, long lData)
{
    if (IsValid(nIndex))
        m_items[nIndex]->lData = lData;
}

long GAXTabBar::GetItemData(int nIndex) const
{
    return IsValid(nIndex) ? m_items[nIndex]->lData : 0;
}

bool GAXTabBar::IsItemHidden(int nIndex) const
{
    return IsValid(nIndex) && m_items[nIndex]->bHidden;
}

void GAXTabBar::SetItemHidden(int nIndex, bool bHidden)
{
    if (!IsValid(nIndex))
        return;
    m_items[nIndex]->bHidden = bHidden;
    if (nIndex == m_nCurSel)
    {
        const auto first =
            std::find_if(m_items.begin(), m_items.end(), [](const auto& pItem) { return !pItem->bHidden; });
        const int nFirst = first == m_items.end() ? -1 : static_cast<int>(std::distance(m_items.begin(), first));
        if (!ChangeSelection(nFirst))
            return;
    }
    CalcTabLayout();
    Redraw();
}

void GAXTabBar::SetCurSel(int nIndex)
{
    if (nIndex == -1 || IsValid(nIndex))
        m_nCurSel = nIndex;
}

void GAXTabBar::SetPos(int nPosition)
{
    m_nPosition = nPosition;
    CFont current;
    LOGFONTW font{};
    if (m_font.m_hObject && m_font.GetLogFont(&font))
        current.CreateFontIndirect(&font);
    CreateTabFont(&current);
    CalcTabLayout();
    Redraw();
}

void GAXTabBar::SetImageList(CImageList* pImageList)
{
    m_pImageList = pImageList;
    Redraw();
}

void GAXTabBar::SendCommand(int nCode)
{
    if (m_hWndNotify && m_hWnd)
        ::SendMessage(m_hWndNotify, WM_COMMAND, MAKEWPARAM(m_nID, nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

bool GAXTabBar::ChangeSelection(int nIndex)
{
    const WindowWatch watch(*this);
    SendCommand(kSelChanging);
    if (!watch.IsAlive())
        return false;
    m_nCurSel = nIndex;
    SendCommand(kSelChanged);
    return watch.IsAlive();
}

void GAXTabBar::Redraw()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Geometry

int GAXTabBar::GetVisibleItemCount() const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const auto& pItem) { return !pItem->bHidden; }));
}

int GAXTabBar::GetTotalTabWidth() const
{
    int nTotal = 0;
    for (const auto& pItem : m_items)
        if (!pItem->bHidden)
            nTotal += pItem->size.cx;
    return nTotal;
}

int GAXTabBar::BandThickness() const
{
    return m_items.empty() ? 0 : m_items.front()->size.cy;
}

int GAXTabBar::GetBandThickness() const
{
    if (!m_items.empty())
        return BandThickness();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect font(dc, m_font);
    return dc.GetTextExtent(L"X").cy + kTabPadding.cy;
}

CRect GAXTabBar::PageRect() const
{
    CRect rcPage = m_hWnd ? GetClientRect() : CRect();
    const int nThickness = BandThickness();
    switch (m_nPosition)
    {
    case PosTop:
        rcPage.top += nThickness;
        break;
    case PosBottom:
        rcPage.bottom -= nThickness + 1;
        break;
    case PosLeft:
        rcPage.left += nThickness;
        break;
    case PosRight:
        rcPage.right -= nThickness + 1;
        break;
    }
    return rcPage;
}

CSize GAXTabBar::ImageSize() const
{
    IMAGEINFO info{};
    if (!m_pImageList || !m_pImageList->GetSafeHandle() || !m_pImageList->GetImageInfo(0, &info))
        return CSize();
    return CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
}

void GAXTabBar::CalcTabLayout()
{
    const int nVisible = GetVisibleItemCount();
    if (nVisible == 0)
        return;

    const CRect rcClient = m_hWnd ? GetClientRect() : CRect();
    const int nLength = IsVertical() ? rcClient.Height() : rcClient.Width();
    const int nAvailable = nLength - nVisible - kRowInset;
    const int nShare = nAvailable / nVisible;
    const bool bShorten = GetTotalTabWidth() > nAvailable;
    const CRect rcPage = PageRect();

    CPoint at;
    switch (m_nPosition)
    {
    case PosTop:
        at = CPoint(rcPage.left + kRowInset, 0);
        break;
    case PosBottom:
        at = CPoint(rcPage.left + kRowInset, rcPage.bottom);
        break;
    case PosLeft:
        at = CPoint(0, rcClient.bottom - kRowInset);
        break;
    case PosRight:
        at = CPoint(rcPage.right, rcClient.top + kRowInset);
        break;
    }

    for (const auto& pItem : m_items)
    {
        if (pItem->bHidden)
            continue;
        const int nTabLength = bShorten ? nShare : pItem->size.cx;
        const int nThick = pItem->size.cy;
        switch (m_nPosition)
        {
        case PosTop:
        case PosBottom:
            pItem->rect = CRect(at.x, at.y, at.x + nTabLength, at.y + nThick);
            at.x = pItem->rect.right + 1;
            break;
        case PosLeft:
            pItem->rect = CRect(at.x, at.y - nTabLength, at.x + nThick, at.y);
            at.y -= nTabLength;
            break;
        case PosRight:
            pItem->rect = CRect(at.x, at.y, at.x + nThick, at.y + nTabLength);
            at.y += nTabLength + 1;
            break;
        }
    }
}

int GAXTabBar::HitTest(CPoint point) const
{
    for (int n = 0; n < GetItemCount(); ++n)
        if (!m_items[n]->bHidden && ::PtInRect(&m_items[n]->rect, point))
            return n;
    return -1;
}

CString GAXTabBar::FormatText(CDC& dc, CString strText, int nMaxLength) const
{
    if (dc.GetTextExtent(strText).cx < nMaxLength)
        return strText;
    CString strCandidate;
    do
    {
        strText.Delete(strText.GetLength() - 1);
        strCandidate = strText + kEllipsis;
    } while (dc.GetTextExtent(strCandidate).cx >= nMaxLength && !strText.IsEmpty());
    return strCandidate;
}

// ---- Painting

void GAXTabBar::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT GAXTabBar::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(pDC);
    return 0;
}

void GAXTabBar::Paint(CDC* pDC)
{
    const CRect rcClient = GetClientRect();
    GAXMemoryDC dc(pDC, rcClient, true);
    dc.FillSolidRect(rcClient, ::GetSysColor(COLOR_BTNFACE));
    const ScopedSelect font(dc, m_font);
    const COLORREF crOldBack = dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    const COLORREF crOldText = dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));

    DrawBorder(dc, PageRect());
    for (int n = 0; n < GetItemCount(); ++n)
        if (n != m_nCurSel && !m_items[n]->bHidden)
            DrawTab(dc, n);
    if (IsValid(m_nCurSel) && !m_items[m_nCurSel]->bHidden)
        DrawTab(dc, m_nCurSel);

    dc.SetBkColor(crOldBack);
    dc.SetTextColor(crOldText);
}

void GAXTabBar::DrawBorder(CDC& dc, CRect rcPage)
{
    dc.Draw3dRect(rcPage, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void GAXTabBar::DrawTab(CDC& dc, int nIndex)
{
    if (!IsValid(nIndex))
        return;
    const Tab& tab = *m_items[nIndex];
    const bool bSelected = nIndex == m_nCurSel;
    CRect r = tab.rect;
    CRect rcFill = r;
    if (bSelected)
    {
        if (IsVertical())
            r.InflateRect(0, kSelectedGrowth);
        else
            r.InflateRect(kSelectedGrowth, 0);
        rcFill = r;
        switch (m_nPosition)
        {
        case PosTop:
            rcFill.bottom += kSelectedGrowth;
            break;
        case PosBottom:
            rcFill.top -= kSelectedGrowth;
            break;
        case PosLeft:
            rcFill.right += kSelectedGrowth;
            break;
        case PosRight:
            rcFill.left -= kSelectedGrowth;
            break;
        }
    }
    dc.FillSolidRect(rcFill, ::GetSysColor(COLOR_BTNFACE));

    const auto [L, T, R, B] = static_cast<RECT>(r);
    // The content runs from the row's start side: left along a horizontal row, up from the bottom on the left edge.
    int nContentLeft = L;
    int nContentTop = T;
    int nContentBottom = B;
    switch (m_nPosition)
    {
    case PosTop:
    case PosBottom:
        nContentLeft += kContentInset;
        break;
    case PosLeft:
        nContentBottom -= kContentInset;
        break;
    case PosRight:
        nContentTop += kContentInset;
        break;
    }
    if (m_pImageList && m_pImageList->GetSafeHandle())
    {
        const CSize image = ImageSize();
        CPoint at;
        switch (m_nPosition)
        {
        case PosTop:
        case PosBottom:
            at = CPoint(nContentLeft, T + (B - T - image.cx) / 2);
            nContentLeft += image.cx + kImageGap;
            break;
        case PosLeft:
            at = CPoint(L + (R - L - image.cy) / 2, nContentBottom - image.cy);
            nContentBottom -= image.cx + kImageGap;
            break;
        case PosRight:
            at = CPoint(L + (R - L - image.cy) / 2, nContentTop);
            nContentTop += image.cx + kImageGap;
            break;
        }
        ImageList_Draw(*m_pImageList, tab.nImage, dc, at.x, at.y, ILD_TRANSPARENT);
    }

    switch (m_nPosition)
    {
    case PosTop:
    case PosBottom:
        dc.TextOut(nContentLeft, nContentTop + kTextOffset, FormatText(dc, tab.strText, R - nContentLeft));
        break;
    case PosLeft:
        dc.TextOut(nContentLeft + kTextOffset, nContentBottom,
                   FormatText(dc, tab.strText, nContentBottom - nContentTop));
        break;
    case PosRight:
        dc.TextOut(R - kTextOffset, nContentTop, FormatText(dc, tab.strText, nContentBottom - nContentTop));
        break;
    }

    constexpr int c = kChamfer;
    switch (m_nPosition)
    {
    case PosTop: {
        const ScopedSelect light(dc, m_penLight);
        Line(dc, L, B, L, T + c);
        Line(dc, L, T + c, L + c, T);
        Line(dc, L + c, T, R - c, T);
        const ScopedSelect shadow(dc, m_penShadow);
        Line(dc, R - c, T, R, T + c);
        Line(dc, R, T + c, R, B);
        if (bSelected)
        {
            const ScopedSelect inner(dc, m_penInner);
            Line(dc, R - 1, T + c, R - 1, B + c);
        }
        break;
    }
    case PosBottom: {
        const ScopedSelect light(dc, m_penLight);
        Line(dc, L, T, L, B - c);
        Line(dc, L, B - c, L + c, B);
        const ScopedSelect shadow(dc, m_penShadow);
        Line(dc, L + c, B, R - c, B);
        Line(dc, R - c, B, R, B - c);
        Line(dc, R, B - c, R, T);
        if (bSelected)
        {
            const ScopedSelect inner(dc, m_penInner);
            Line(dc, R - 1, B - c, R - 1, T - c);
            Line(dc, L + c, B - 1, R - c, B - 1);
        }
        break;
    }
    case PosLeft: {
        const ScopedSelect light(dc, m_penLight);
        Line(dc, L, B - c, L, T + c);
        Line(dc, L, T + c, L + c, T + 1);
        Line(dc, L + c, T + 1, R, T + 1);
        const ScopedSelect shadow(dc, m_penShadow);
        Line(dc, R, B, L + c, B);
        Line(dc, L + c, B, L, B - c);
        if (bSelected)
        {
            const ScopedSelect inner(dc, m_penInner);
            Line(dc, R + c, B - 1, L + c, B - 1);
        }
        break;
    }
    case PosRight: {
        const ScopedSelect light(dc, m_penLight);
        Line(dc, L, T, R - c, T);
        Line(dc, R - c, T, R, T + c);
        const ScopedSelect shadow(dc, m_penShadow);
        Line(dc, R, T + c, R, B - c);
        Line(dc, R, B - c, R - c, B);
        Line(dc, R - c, B, L, B);
        if (bSelected)
        {
            const ScopedSelect inner(dc, m_penInner);
            Line(dc, R - 1, T + c, R - 1, B - c);
            Line(dc, R - c, B - 1, L - c, B - 1);
        }
        break;
    }
    }
}

// ---- Input and life

void GAXTabBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nHit = HitTest(point);
    if (nHit != -1 && nHit != m_nCurSel)
    {
        if (!ChangeSelection(nHit))
            return;
        Redraw();
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void GAXTabBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CalcTabLayout();
}

void GAXTabBar::OnDestroy()
{
    m_items.clear();
    m_nCurSel = -1;
    CWnd::OnDestroy();
}

INT_PTR GAXTabBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nHit = HitTest(point);
    if (nHit == -1 || !pTI)
        return -1;
    pTI->hwnd = m_hWnd;
    pTI->rect = m_items[nHit]->rect;
    pTI->uId = m_nID;
    pTI->uFlags = TTF_ALWAYSTIP;
    pTI->lpszText = AfxCopyToolTipText(m_items[nHit]->strText);
    return nHit;
}
