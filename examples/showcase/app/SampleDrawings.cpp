/*
 * Paints simple landscapes in memory, writes each as a drawing into a folder below the user's
 * temporary one, adds a text file and answers the folder's path.
 */
#include <app/SampleDrawings.h>

#include <OrvelCommon/KTFFDocument.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Showcase
{
namespace
{
constexpr COLORREF kSun = RGB(255, 240, 120);

std::vector<std::uint32_t> Landscape(const SampleDrawing& drawing)
{
    const int w = drawing.extent.cx, h = drawing.extent.cy;
    std::vector<std::uint32_t> pixels(size_t(w) * h);
    // A COLORREF has red in its lowest byte, while these pixels have blue there: kSun becomes
    // 0xFFF078.
    const auto pack = [](COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    const double dRadius = std::min(w, h) / 6.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // In a drawing of 300 by 200 the sun has a radius of 33.3 round (210, 60), and the
            // ground starts at row 133.
            const bool bSun = std::hypot(x - w * 0.7, y - h * 0.3) < dRadius;
            pixels[size_t(y) * w + x] = pack(bSun ? kSun : y < h * 2 / 3 ? drawing.sky : drawing.ground);
        }
    return pixels;
}
} // namespace

CString WriteSampleDrawings(LPCWSTR pszFolder, std::span<const SampleDrawing> drawings, LPCWSTR pszTextFile,
                            const char* pszText)
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    // GetTempPathW ends its path with a backslash, so none is added here.
    const CString folder = CString(szTemp) + pszFolder;
    ::CreateDirectoryW(folder, nullptr);
    for (const SampleDrawing& drawing : drawings)
    {
        KTFFSummaryInfo summary;
        summary.strTitle = drawing.pszTitle;
        KTFFStorage::Write(folder + L"\\" + drawing.pszFile, summary, drawing.extent, Landscape(drawing));
    }
    const HANDLE hFile = ::CreateFileW(folder + L"\\" + pszTextFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    // If the text file cannot be created it is left out, and the folder is answered all the same.
    if (hFile != INVALID_HANDLE_VALUE)
    {
        DWORD nWritten = 0;
        ::WriteFile(hFile, pszText, static_cast<DWORD>(std::strlen(pszText)), &nWritten, nullptr);
        ::CloseHandle(hFile);
    }
    return folder + L"\\";
}
} // namespace Showcase
