#include <OrvelUI/dock/DockAccordionBitmapWindow.h>

#include "DockDrawing.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/foundation/AnimatedWindow.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <algorithm>

namespace GAX::Dock
{
namespace
{

constexpr UINT_PTR kSlideTimer = 1;
constexpr UINT kTickMilliseconds = 10;
constexpr int kAutomaticTicks = 20;

constexpr COLORREF kMissingImagePaper = RGB(255, 255, 255);
constexpr COLORREF kMissingOldImage = RGB(0, 255, 0);
constexpr COLORREF kMissingNewImage = RGB(0, 0, 255);

/// Copies a part of a picture to its own place, or beside that.
void CopyPart(CDC& dc, const CBitmap& image, const CRect& part, CSize displacement = {})
{
    CDC source;
    source.CreateCompatibleDC(&dc);
    const ScopedSelect bitmap(source, image);
    const CRect target = part + displacement;
    dc.BitBlt(target.left, target.top, target.Width(), target.Height(), &source, part.left, part.top, SRCCOPY);
}

} // namespace

IMPLEMENT_DYNAMIC(AccordionBitmapWindow, CWnd)

BEGIN_MESSAGE_MAP(AccordionBitmapWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void AccordionBitmapWindow::Image::Set(CBitmap* pNew, bool bOwned)
{
    if (pOwned.get() == pNew)
        static_cast<void>(pOwned.release());
    pOwned.reset(bOwned ? pNew : nullptr);
    pBitmap = pNew;
}

int AccordionBitmapWindow::GetDistance() const
{
    return (m_orientation == Accordion::SideBySide ? m_area.Width() : m_area.Height()) - m_nOffset;
}

CSize AccordionBitmapWindow::Along(int nPixels) const
{
    return m_orientation == Accordion::SideBySide ? CSize(nPixels, 0) : CSize(0, nPixels);
}

int AccordionBitmapWindow::OnCreate(CREATESTRUCT* pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;

    // Without a timer the window would cover the shed for good.
    m_nPosition = 0;
    return SetTimer(kSlideTimer, kTickMilliseconds) ? 0 : -1;
}

// The last position is shown for one tick.
void AccordionBitmapWindow::OnTimer(UINT_PTR nTimer)
{
    if (nTimer != kSlideTimer)
    {
        CWnd::OnTimer(nTimer);
        return;
    }

    const int nDistance = GetDistance();
    if (std::abs(m_nPosition) >= nDistance || !KT_VERIFY(!(m_dwStyle & AW_NOANIMATION)))
    {
        DestroyWindow();
        return;
    }

    const int nStep = std::clamp(m_nStep == kAutomaticStep ? nDistance / kAutomaticTicks : m_nStep, 1, nDistance);
    const int nTravelled = std::min(std::abs(m_nPosition) + nStep, nDistance);
    m_nPosition = m_direction == Accordion::TowardsFarEnd ? nTravelled : -nTravelled;
    InvalidateRect(m_area);
}

void AccordionBitmapWindow::OnPaint()
{
    CPaintDC paint(this);
    const CRect rectUpdate = paint.m_ps.rcPaint;
    const CRect clip = rectUpdate.IsRectEmpty() ? GetClientRect() : rectUpdate;

    GAXMemoryDC dc(&paint, clip, true);
    if (m_oldImage.pBitmap && m_newImage.pBitmap)
        DrawSlide(dc, clip);
    else
        DrawMissingImage(dc, clip);
}

void AccordionBitmapWindow::DrawSlide(CDC& dc, const CRect& clip) const
{
    CopyPart(dc, *m_oldImage.pBitmap, clip);

    const ScopedSaveDC state(dc);
    dc.IntersectClipRect(m_area);

    // The new content starts one whole distance behind its place. What of its picture is not content lies outside the
    // area or under the old picture's headers.
    const int nEnd = m_direction == Accordion::TowardsFarEnd ? GetDistance() : -GetDistance();
    CopyPart(dc, *m_newImage.pBitmap, m_area, Along(m_dwStyle ? m_nPosition - nEnd : 0));
    CopyPart(dc, *m_oldImage.pBitmap, m_area, Along(m_nPosition));
}

void AccordionBitmapWindow::DrawMissingImage(CDC& dc, const CRect& rect) const
{
    const COLORREF colour = m_oldImage.pBitmap ? kMissingNewImage : kMissingOldImage;
    dc.FillSolidRect(rect, kMissingImagePaper);
    DrawLine(dc, {rect.TopLeft(), rect.BottomRight()}, colour);
    DrawLine(dc, {{rect.right, rect.top}, {rect.left, rect.bottom}}, colour);
}

} // namespace GAX::Dock
