#pragma once

// Translucent drawing. An alpha of 255 is full strength, and a source with per-pixel alpha is pre-multiplied. Each
// function answers whether it could draw.

#include <OrvelFramework/Geometry.h>
#include <OrvelUI/Export.h>

class CDC;
class Q2DPolyPolygon;

/// The system's `AlphaBlend`, made to work from any source position on the Windows 95 family too.
ORVELUI_API BOOL GAXAlphaBlend(HDC hTarget, int x, int y, int cx, int cy, HDC hSource, int xSource, int ySource,
                               int cxSource, int cySource, BLENDFUNCTION blend);
ORVELUI_API BOOL GAXAlphaBlend(HDC hTarget, int x, int y, int cx, int cy, HDC hSource, int xSource, int ySource,
                               int cxSource, int cySource, bool bPerPixelAlpha, BYTE nAlpha);
ORVELUI_API BOOL GAXAlphaBlend(HDC hTarget, const CRect& rcTarget, HDC hSource, const CRect& rcSource,
                               bool bPerPixelAlpha, BYTE nAlpha);

/// The same from a bitmap that is not selected into a device context.
ORVELUI_API BOOL GAXAlphaBlendBitmap(HDC hTarget, const CRect& rcTarget, HBITMAP hSource, const CRect& rcSource,
                                     bool bPerPixelAlpha = true, BYTE nAlpha = 255);

/// Lays a colour over a rectangle.
ORVELUI_API BOOL GAXAlphaBlendColour(CDC& dc, const CRect& rc, COLORREF colour, BYTE nAlpha);

/// Lays a colour over a shape, once also where its polygons overlap. Throws the invalid-argument exception for a shape
/// without points.
ORVELUI_API BOOL GAXAlphaBlendColour(CDC& dc, const Q2DPolyPolygon& shape, COLORREF colour, BYTE nAlpha);
