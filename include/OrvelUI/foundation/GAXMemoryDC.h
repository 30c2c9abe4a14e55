#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelUI/Export.h>

/// An off-screen stand-in for a rectangle of another device context, for painting without flicker. It has the target's
/// coordinates, but neither its pixels nor its font and colours: paint the whole rectangle.
///
///     CPaintDC paint(this);
///     GAXMemoryDC dc(&paint, paint.m_ps.rcPaint, true);
class ORVELUI_API GAXMemoryDC : public CDC
{
public:
    /// With `bCopyBack` the destructor copies the image to the target, which must live until then.
    GAXMemoryDC(CDC* pTarget, const CRect& rc, bool bCopyBack);
    GAXMemoryDC(CDC* pTarget, int nWidth, int nHeight, bool bCopyBack);
    ~GAXMemoryDC() override;

private:
    void Construct();

    CDC* m_pTarget;
    CRect m_rect;
    bool m_bCopyBack;
    CBitmap m_bitmap;
    HGDIOBJ m_hPreviousBitmap = nullptr;
};
