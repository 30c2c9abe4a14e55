#include <OrvelFramework/ScreenOutline.h>

namespace
{
const CBrush* BrushOf(const ScreenOutline::Shape& shape)
{
    return shape.bHalftone ? CDC::GetHalftoneBrush()
                           : CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
}
} // namespace

ScreenOutline::ScreenOutline() : m_bLocked(::LockWindowUpdate(::GetDesktopWindow()))
{
    const DWORD dwFlags = DCX_WINDOW | DCX_CACHE | (m_bLocked ? DCX_LOCKWINDOWUPDATE : 0);
    m_dc.Attach(::GetDCEx(::GetDesktopWindow(), nullptr, dwFlags));
}

void ScreenOutline::Show(const Shape& shape)
{
    if (!m_dc.m_hDC)
        return;
    m_dc.DrawDragRect(shape.rect, shape.thickness, m_shown.rect, m_shown.thickness, BrushOf(shape), BrushOf(m_shown));
    m_shown = shape;
}

void ScreenOutline::OnEnd()
{
    Show({});
    if (const HDC hDC = m_dc.Detach())
        ::ReleaseDC(::GetDesktopWindow(), hDC);
    if (std::exchange(m_bLocked, false))
        ::LockWindowUpdate(nullptr);
}
