#include <OrvelFramework/DC.h>

#include <OrvelFramework/HandleMap.h>

#include <cstdlib>
#include <utility>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace
{
auto& Contexts()
{
    static auto& map = HandleMap<HDC, CDC>::Make([](CDC& dc, HDC hDC) { dc.m_hDC = dc.m_hAttribDC = hDC; });
    return map;
}

void Scale(SIZE& size, CSize to, CSize from)
{
    size.cx = MulDiv(size.cx, std::abs(to.cx), std::abs(from.cx));
    size.cy = MulDiv(size.cy, std::abs(to.cy), std::abs(from.cy));
}

CBrush MakeHalftoneBrush()
{
    // The rows of a monochrome bitmap are padded to words.
    constexpr WORD ROWS[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    constexpr int SIDE = std::size(ROWS);
    CBitmap pattern;
    pattern.CreateBitmap(SIDE, SIDE, 1, 1, ROWS);
    return CBrush(&pattern);
}

/// The band just inside a rectangle's edge; the whole rectangle when it is too small to have a hole.
CRgn FrameRegion(const RECT& outer, SIZE thickness)
{
    CRgn frame;
    frame.CreateRectRgnIndirect(&outer);

    CRect hole = outer;
    hole.DeflateRect(thickness.cx, thickness.cy);
    if (!hole.IsRectEmpty())
    {
        CRgn inside;
        inside.CreateRectRgnIndirect(&hole);
        frame.CombineRgn(&frame, &inside, RGN_DIFF);
    }
    return frame;
}

/// Inverts through a brush what a region covers. The region is in logical units, like the rest of the drawing.
void InvertThrough(CDC& dc, const CRgn& region, const CBrush& brush)
{
    const int nPreviousMode = dc.SetROP2(R2_XORPEN);
    dc.FillRgn(&region, &brush);
    dc.SetROP2(nPreviousMode);
}

BOOL DrawInState(HDC hDC, CPoint pt, CSize size, const void* pWhat, int nLength, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawState(hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(pWhat), nLength, pt.x, pt.y, size.cx, size.cy,
                       nFlags);
}
} // namespace

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC)
{
    return Contexts().FromHandle(hDC);
}

BOOL CDC::Attach(HDC hDC)
{
    if (!hDC)
        return FALSE;
    if (hDC != m_hDC)
        DeleteDC();
    m_hDC = m_hAttribDC = hDC;
    Contexts().Add(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    if (m_hDC)
        Contexts().Remove(m_hDC, this);
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::DeleteDC()
{
    return m_hDC && ::DeleteDC(Detach());
}

void CDC::DPtoLP(LPSIZE pSize) const
{
    Scale(*pSize, GetWindowExt(), GetViewportExt());
}

void CDC::LPtoDP(LPSIZE pSize) const
{
    Scale(*pSize, GetViewportExt(), GetWindowExt());
}

void CDC::FillSolidRect(LPCRECT pRect, COLORREF colour)
{
    // Opaque empty text is the quickest fill there is: no brush is made, and none selected.
    SetBkColor(colour);
    ExtTextOut(0, 0, ETO_OPAQUE, pRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, colour);
}

void CDC::Draw3dRect(LPCRECT pRect, COLORREF topLeft, COLORREF bottomRight)
{
    const auto [left, top, right, bottom] = *pRect;
    const RECT lit[] = {{left, top, left + 1, bottom - 1}, {left, top, right - 1, top + 1}};
    const RECT shaded[] = {{left, bottom - 1, right, bottom}, {right - 1, top, right, bottom}};
    for (const RECT& side : lit)
        FillSolidRect(&side, topLeft);
    for (const RECT& side : shaded)
        FillSolidRect(&side, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    const RECT rect{x, y, x + cx, y + cy};
    Draw3dRect(&rect, topLeft, bottomRight);
}

CBrush* CDC::GetHalftoneBrush()
{
    static CBrush brush = MakeHalftoneBrush();
    return &brush;
}

void CDC::DrawDragRect(LPCRECT pRect, SIZE thickness, LPCRECT pLastRect, SIZE lastThickness, const CBrush* pBrush,
                       const CBrush* pLastBrush)
{
    const CBrush& brush = pBrush ? *pBrush : *GetHalftoneBrush();
    const CBrush& lastBrush = pLastBrush ? *pLastBrush : brush;

    CRgn changed = FrameRegion(*pRect, thickness);
    if (pLastRect)
    {
        const CRgn last = FrameRegion(*pLastRect, lastThickness);
        if (lastBrush.m_hObject == brush.m_hObject)
            changed.CombineRgn(&changed, &last, RGN_XOR);
        else
            InvertThrough(*this, last, lastBrush);
    }
    InvertThrough(*this, changed, brush);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    return DrawInState(m_hDC, pt, size, hBitmap, 0, nFlags | DST_BITMAP, hBrush);
}

BOOL CDC::DrawState(CPoint pt, CSize size, const CBitmap* pBitmap, UINT nFlags, const CBrush* pBrush)
{
    return DrawState(pt, size, As<HBITMAP>(pBitmap), nFlags, As<HBRUSH>(pBrush));
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return DrawInState(m_hDC, pt, size, hIcon, 0, nFlags | DST_ICON, hBrush);
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCWSTR pszText, UINT nFlags, BOOL bPrefixText, int nLength, HBRUSH hBrush)
{
    return DrawInState(m_hDC, pt, size, pszText, nLength, nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT), hBrush);
}

CSize CDC::GetTextExtent(LPCWSTR pszText, int nLength) const
{
    CSize size(0, 0);
    ::GetTextExtentPoint32(m_hAttribDC, pszText, nLength, &size);
    return size;
}
