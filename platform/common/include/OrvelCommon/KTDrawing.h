#pragma once

#include <OrvelCommon/Base.h>

class CBitmap;
class CDC;
class CPalette;
class CWnd;

/// A frame of one pixel in two system colours, given by their COLOR_ indexes.
ORVELCOMMON_API void KTDraw3dRect(CDC* pDC, const RECT& rect, int nTopLeftColour, int nBottomRightColour);

namespace KTAfxHelper
{
/// A picture of the whole window as it is on the screen, with its frame and its children. The caller owns the result,
/// which is null when there is no window or it has no area.
ORVELCOMMON_API CBitmap* GetBitmapFromWindow(CWnd& wnd);
} // namespace KTAfxHelper

namespace KTStandardObjects
{
/// The halftone palette that drawing shares on a display with 256 colours. It belongs to the library.
ORVELCOMMON_API CPalette* GetStdPalette();
} // namespace KTStandardObjects
