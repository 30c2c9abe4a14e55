#pragma once

#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/String.h>

#include <windows.h>

#include <span>

namespace Showcase
{
/// A drawing that the sample writes for the scenes that show documents: a landscape of sky, ground and sun, so that a
/// squashed preview would show.
struct SampleDrawing
{
    const wchar_t* pszFile;
    const wchar_t* pszTitle;
    CSize extent;
    COLORREF sky;
    COLORREF ground;
};

/// Writes the drawings and a text file that is no drawing into a folder of that name in the temporary folder, and
/// answers the folder, which ends in a backslash.
CString WriteSampleDrawings(LPCWSTR pszFolder, std::span<const SampleDrawing> drawings, LPCWSTR pszTextFile,
                            const char* pszText);
} // namespace Showcase
