#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/DC.h>

/// An off-screen bitmap that is drawn once and then kept.
///
///     if (CDC* pSample = cached.CreateScreen(pDC, size))
///         DrawSample(pSample);
///     cached.Close();
class ORVELCOMMON_API KTBmpWrite
{
public:
    /// Starts a new bitmap with the colours of a context, or of the screen for null, and answers the context that draws
    /// into it until Close. Null, leaving no bitmap, for a size without area or when there is no room.
    CDC* CreateScreen(const CDC* pLike, CSize size);

    /// Ends the drawing and keeps the bitmap, which can then be selected elsewhere.
    void Close() { m_dc.DeleteDC(); }

    /// It has no handle unless CreateScreen has succeeded.
    const CBitmap& GetBitmap() const { return m_bitmap; }

private:
    // In this order, so that the context lets go of the bitmap before that is deleted.
    CBitmap m_bitmap;
    CDC m_dc;
};
