#pragma once

#include <OrvelFramework/Base.h>
#include <OrvelUI/Export.h>

/// The colours of the optional theme library "OrvelXTPU.dll", which a host may install beside this one. It exports
/// `DWORD GetXTPTheme()` and `COLORREF GetXTPColour(int nIndex)` with C linkage.
///
///     COLORREF frame = ::GetSysColor(COLOR_BTNSHADOW);
///     GAXXTPMetrics::GetXTPColour(GAXXTPMetrics::HighlightBorder, &frame);
class ORVELUI_API GAXXTPMetrics
{
public:
    /// The theme number with which the theme library declines to be used.
    static constexpr DWORD kNoTheme = 1000;

    /// The indexes of the colours of highlights.
    enum Colour : int
    {
        GlassLower = 1017,
        GlassMiddle = 1019,
        HighlightFill = 1020,
        HighlightBorder = 1066
    };

    GAXXTPMetrics() = delete;

    /// The theme library when it is in use, else null. The first call decides that for the life of the process.
    static HINSTANCE LoadXTPLibrary();

    /// These answer FALSE, and leave the value as it is, when the theme library is not in use or lacks the function.
    static BOOL GetXTPTheme(DWORD* pdwTheme);
    static BOOL GetXTPColour(int nIndex, COLORREF* pColour);
};
