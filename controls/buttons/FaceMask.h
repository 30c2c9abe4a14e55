#pragma once

#include <OrvelFramework/DC.h>

/// Tells a drawn button's ink, which is its image and text, from its face, so that each can be painted over: embossed
/// for a disabled button, dithered for a checked one. Pixels of the face and the highlight colour are face.
class FaceMask
{
public:
    /// Reads an area of a device context, which must outlive the mask, and later paints on the same.
    FaceMask(CDC& dc, const CRect& rcArea, COLORREF face, COLORREF highlight);

    void PaintInk(COLORREF colour, CSize shift = CSize());
    /// Paints the face as a chequerboard of the two colours.
    void DitherFace();
    /// Leaves only the ink, in relief, on a plain or a dithered face.
    void Emboss(COLORREF shadow, bool bDithered);

private:
    void CreateMask();
    void PaintThrough(HBRUSH hBrush, CSize shift, DWORD dwOperation);

    CDC& m_dc;
    CRect m_rcArea;
    COLORREF m_face;
    COLORREF m_highlight;
    /// White for face and black for ink. It is declared first so that its context goes before it.
    CBitmap m_mask;
    CDC m_dcMask;
};
