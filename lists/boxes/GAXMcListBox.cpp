/*
 * Two multi-column list boxes that paint their own cells and trim their windows to whole cells. In
 * the first, DrawSample paints a cell's sample into a cached bitmap, which DrawItem copies to the
 * screen, with an optional label, until ClearCache drops it. That cache runs parallel to the
 * items, so both must grow and empty together. The second shows the images of one bitmap resource,
 * loaded by Init, and draws nothing before that.
 */
#include <OrvelUI/lists/boxes/GAXMcListBox.h>

#include <OrvelCommon/KTDrawing.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/GdiObjects.h>

#include <algorithm>

namespace
{
/// The sunken client edge takes two pixels on each side.
constexpr int kClientEdge = 4;
/// What the labels take from a cell's height when the columns are worked out.
constexpr int kLabelAllowance = 15;

int ClientEdgeOf(HWND hWnd)
{
    return (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ? kClientEdge : 0;
}
} // namespace

// ---- Cells of samples

IMPLEMENT_DYNCREATE(GAXMcListBox, CListBox)

BEGIN_MESSAGE_MAP(GAXMcListBox, CListBox)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

GAXMcListBox::GAXMcListBox() = default;

GAXMcListBox::~GAXMcListBox()
{
    ResetContent();
}

CSize GAXMcListBox::GetBaseWindowSize()
{
    // The size is read once, at first use, and kept. AdjustWindowSize trims from it, so repeated
    // calls do not shrink the window step by step: from a base width of 200, cells of 30 give 180,
    // and later cells of 50 give 200 again.
    if (m_nBaseWidth < 0 || m_nBaseHeight < 0)
    {
        const CRect rc = GetWindowRect();
        m_nBaseWidth = rc.Width();
        m_nBaseHeight = rc.Height();
    }
    return CSize(m_nBaseWidth, m_nBaseHeight);
}

void GAXMcListBox::SetArraySize(int nRows, int nColumns)
{
    if (!KT_VERIFY(m_hWnd && nRows >= 1))
        return;
    CSize base = GetBaseWindowSize();
    if (ClientEdgeOf(m_hWnd))
        base -= CSize(kClientEdge, kClientEdge);
    const int nScrollBar = ::GetSystemMetrics(SM_CYHSCROLL);
    const int nItemHeight = (base.cy - nScrollBar) / nRows;
    if (!KT_VERIFY(nItemHeight >= 1))
        return;

    // With no column count given, one is worked out. For 300 by 117 inside the edge, a scroll bar
    // of 17 and 2 rows, cells are 50 high, and without labels that makes 300 / 50 = 6 columns.
    if (nColumns < 1)
    {
        // Cells about square, not counting the labels.
        const int nCell = m_bShowLabels ? (base.cy - nScrollBar - kLabelAllowance) / nRows : nItemHeight;
        if (!KT_VERIFY(nCell >= 1))
            return;
        nColumns = std::max(static_cast<int>(base.cx / nCell), 1);
    }
    const int nItemWidth = static_cast<int>(base.cx / nColumns);
    if (!KT_VERIFY(nItemWidth >= 1))
        return;
    // Stored only after all the checks, so a refused call keeps the former cell size.
    m_nItemWidth = nItemWidth;
    m_nItemHeight = nItemHeight;
    SetColumnWidth(m_nItemWidth);
    SetItemHeight(0, m_nItemHeight);
    AdjustWindowSize();
}

void GAXMcListBox::SetItemSize(CSize size)
{
    if (!KT_VERIFY(size.cx >= 1 && size.cy >= 1))
        return;
    m_nItemWidth = size.cx;
    m_nItemHeight = size.cy;
    if (m_hWnd)
    {
        SetColumnWidth(m_nItemWidth);
        SetItemHeight(0, m_nItemHeight);
    }
    AdjustWindowSize();
}

void GAXMcListBox::AdjustWindowSize()
{
    // Until the cells have a size there is nothing to fit.
    if (!m_hWnd || m_nItemWidth < 1 || m_nItemHeight < 1)
        return;
    const CSize base = GetBaseWindowSize();
    const int nEdge = ClientEdgeOf(m_hWnd);
    const int nScrollBar = ::GetSystemMetrics(SM_CYHSCROLL);
    // Rounds the inside down to whole cells. A base of 204 by 121 with an edge of 4, a scroll bar
    // of 17 and cells of 30 by 30 gives 200 / 30 * 30 + 4 = 184 wide and 100 / 30 * 30 + 4 = 94
    // high, or 111 when the window has the scroll bar.
    const int nWidth = (base.cx - nEdge) / m_nItemWidth * m_nItemWidth + nEdge;
    int nHeight = (base.cy - nEdge - nScrollBar) / m_nItemHeight * m_nItemHeight + nEdge;
    if (GetStyle() & WS_HSCROLL)
        nHeight += nScrollBar;
    SetWindowPos(nullptr, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int GAXMcListBox::AddItem()
{
    // The cache entry comes first, so that no item stands without one; DrawInner looks it up by
    // item index.
    m_cache.emplace_back();
    if (m_hWnd)
        SendToControl(LB_ADDSTRING, 0, 0);
    AdjustWindowSize();
    return GetSize() - 1;
}

int GAXMcListBox::CacheIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        AfxThrowInvalidArgException();
    return nIndex;
}

void GAXMcListBox::ClearCache(int nIndex)
{
    // Only the bitmap goes. The window is not invalidated, so a new sample appears at the next
    // paint.
    m_cache[CacheIndex(nIndex)].reset();
}

int GAXMcListBox::IsCacheClear(int nIndex) const
{
    return m_cache[CacheIndex(nIndex)] == nullptr;
}

void GAXMcListBox::SetLabel(int nIndex, const wchar_t* pszLabel)
{
    // A label can be set before its item exists: the array grows, and the places between stay
    // empty.
    if (nIndex >= 0)
        m_labels.SetAtGrow(nIndex, pszLabel ? pszLabel : L"");
}

CString GAXMcListBox::GetLabel(int nIndex) const
{
    // A negative index means the current selection; with none, the answer is an empty string.
    if (nIndex < 0)
        nIndex = m_hWnd ? GetCurSel() : -1;
    if (nIndex < 0 || nIndex >= m_labels.GetSize())
        return CString();
    return m_labels[nIndex];
}

void GAXMcListBox::ResetContent()
{
    if (m_hWnd)
        CListBox::ResetContent();
    m_cache.clear();
    m_labels.RemoveAll();
    AdjustWindowSize();
}

HBRUSH GAXMcListBox::CtlColor(CDC*, UINT)
{
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

// ---- Drawing cells of samples

void GAXMcListBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    if (pItem->itemAction == ODA_FOCUS || pItem->itemID == static_cast<UINT>(-1))
        return;
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    const int nIndex = static_cast<int>(pItem->itemID);
    const bool bSelected = (pItem->itemState & ODS_SELECTED) != 0;

    CRect rcInner = pItem->rcItem;
    if (bSelected)
    {
        for (const int nColour : {COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW})
        {
            KTDraw3dRect(pDC, rcInner, nColour, nColour);
            rcInner.DeflateRect(1, 1);
        }
    }
    else
    {
        KTDraw3dRect(pDC, rcInner, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT);
        rcInner.DeflateRect(1, 1);
        KTDraw3dRect(pDC, rcInner, COLOR_BTNSHADOW, COLOR_BTNFACE);
        rcInner.DeflateRect(1, 1);
    }

    const int nLabelHeight = m_bShowLabels ? GetLabelHeight(pDC, pItem) + 2 : 0;
    DrawInner(pDC, rcInner, nIndex);
    if (m_bShowLabels)
    {
        CRect rcBand = pItem->rcItem;
        // Drawn after the sample, the band covers its bottom rows and the lower frame. For text 13
        // pixels high it takes 15 pixels in a selected cell and 16 in another.
        rcBand.top = rcBand.bottom - nLabelHeight - (bSelected ? 0 : 1);
        DrawLabel(pDC, rcBand, nIndex, pItem);
    }
}

void GAXMcListBox::DrawInner(CDC* pDC, const CRect& rect, int nIndex)
{
    std::unique_ptr<KTBmpWrite>& pCached = m_cache[CacheIndex(nIndex)];
    // The entry is made even when its bitmap cannot be. The cell is then painted directly each
    // time, and no bitmap is tried again until ClearCache. DrawSample must therefore work both at
    // (0, 0) and at the cell's own place.
    if (!pCached)
    {
        pCached = std::make_unique<KTBmpWrite>();
        if (CDC* pSample = pCached->CreateScreen(pDC, rect.Size()))
        {
            DrawSample(pSample, CRect(CPoint(0, 0), rect.Size()), nIndex);
            pCached->Close();
        }
    }
    if (pCached->GetBitmap().m_hObject)
    {
        CDC memory;
        memory.CreateCompatibleDC(pDC);
        const ScopedSelect bitmap(memory, pCached->GetBitmap());
        pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    }
    else
        DrawSample(pDC, rect, nIndex);
}

void GAXMcListBox::DrawSample(CDC*, const CRect&, int)
{
    // A derived class paints its samples.
    KT_VERIFY(false);
}

int GAXMcListBox::GetLabelHeight(CDC* pDC, LPDRAWITEMSTRUCT)
{
    const ScopedSelect font(pDC->m_hAttribDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    SIZE size{};
    ::GetTextExtentPoint32W(pDC->m_hAttribDC, L"Q", 1, &size);
    return size.cy;
}

void GAXMcListBox::DrawLabel(CDC* pDC, const CRect& rect, int nIndex, LPDRAWITEMSTRUCT pItem)
{
    const bool bSelected = (pItem->itemState & ODS_SELECTED) != 0;
    const CString label = GetLabel(nIndex);
    const UINT nOldAlign = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const ScopedSelect font(pDC->m_hDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    const COLORREF clrOldText = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    const COLORREF clrOldBack = pDC->SetBkColor(::GetSysColor(COLOR_BTNFACE));

    const CSize text = pDC->GetTextExtent(label);
    // Centred, and one pixel further right when selected: text of 30 in a band of 50 starts at 10
    // or 11. Wider text is clipped at both sides. ETO_OPAQUE fills the whole band, even for an
    // empty label.
    const int x = rect.left + (rect.Width() - text.cx) / 2 + (bSelected ? 1 : 0);
    pDC->ExtTextOut(x, rect.top + 1, ETO_OPAQUE | ETO_CLIPPED, rect, label, nullptr);

    pDC->SetBkColor(clrOldBack);
    pDC->SetTextColor(clrOldText);
    pDC->SetTextAlign(nOldAlign);
}

// ---- Cells of images

IMPLEMENT_DYNCREATE(GAXMcBmpListBox, CListBox)

BEGIN_MESSAGE_MAP(GAXMcBmpListBox, CListBox)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

GAXMcBmpListBox::GAXMcBmpListBox() = default;

GAXMcBmpListBox::~GAXMcBmpListBox() = default;

void GAXMcBmpListBox::Init(UINT nBitmapID, int nColumns, int nRows, int nGap)
{
    auto pImages = std::make_unique<KTMultiBitmap>(nBitmapID, nColumns, nRows, nGap);
    const CSize image = pImages->GetImageSize();
    // Checked before the old items go, so a refused call leaves the list as it was.
    if (!KT_VERIFY(m_hWnd && pImages->GetImageCount() > 0 && image.cx >= 1 && image.cy >= 1))
        return;

    // Another call starts afresh.
    CListBox::ResetContent();
    m_pImages = std::move(pImages);
    // DrawItem picks the image by the item's place, not by its data, so item n shows image n.
    for (int nImage = 0; nImage < m_pImages->GetImageCount(); ++nImage)
        SendToControl(LB_ADDSTRING, 0, nImage);
    SetItemHeight(0, image.cy);
    SetColumnWidth(image.cx);

    const CRect rc = GetWindowRect();
    const int nScrollBar = (GetStyle() & WS_HSCROLL) ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    // Trims the window from its present size, not from a kept one: a width of 100 with images of
    // 32 becomes 96.
    SetWindowPos(nullptr, 0, 0, rc.Width() / image.cx * image.cx,
                 (rc.Height() - nScrollBar) / image.cy * image.cy + nScrollBar,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Nothing to answer, as Init sets one height for all the items.
void GAXMcBmpListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void GAXMcBmpListBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    if (pItem->itemAction == ODA_FOCUS || pItem->itemID == static_cast<UINT>(-1) || !m_pImages)
        return;
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    const int nSaved = pDC->SaveDC();
    pDC->SetBkColor(::GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    CRect rc = pItem->rcItem;
    m_pImages->Draw(pDC, static_cast<int>(pItem->itemID), rc.TopLeft(), SRCCOPY);
    KTDraw3dRect(pDC, rc, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    rc.DeflateRect(1, 1);
    KTDraw3dRect(pDC, rc, COLOR_BTNTEXT, COLOR_BTNFACE);
    rc.DeflateRect(1, 1);
    if (pItem->itemState & ODS_SELECTED)
    {
        // Solid, and wholly inside the frames.
        CPen pen(PS_INSIDEFRAME, 2, RGB(0, 0, 0));
        const ScopedSelect keepPen(*pDC, pen);
        // The null brush leaves the image showing inside the selection frame.
        const ScopedSelect keepBrush(*pDC, ::GetStockObject(NULL_BRUSH));
        pDC->Rectangle(rc);
    }
    pDC->RestoreDC(nSaved);
}

HBRUSH GAXMcBmpListBox::CtlColor(CDC*, UINT)
{
    return ::GetSysColorBrush(COLOR_BTNFACE);
}
