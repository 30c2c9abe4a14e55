#include <OrvelUI/foundation/GAXSysColourBitmap.h>

#include "BitmapResource.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Module.h>

#include <algorithm>

namespace
{
/// A BITMAPINFO with room for the largest colour table.
struct PaletteFormat
{
    BITMAPINFOHEADER header;
    RGBQUAD colours[1 << BitmapResource::kMaxPaletteDepth];
};

RGBQUAD Mapped(RGBQUAD entry, std::span<const COLORMAP> map)
{
    const auto it = std::ranges::find(map, RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), &COLORMAP::from);
    return it == map.end() ? entry : RGBQUAD{GetBValue(it->to), GetGValue(it->to), GetRValue(it->to), 0};
}

PaletteFormat MappedFormat(const BitmapResource& resource, std::span<const COLORMAP> further)
{
    const auto buttonColours = GAXGetButtonColourMap();
    std::vector<COLORMAP> map(buttonColours.begin(), buttonColours.end());
    map.insert(map.end(), further.begin(), further.end());

    PaletteFormat format{resource.header};
    format.header.biClrUsed = static_cast<DWORD>(std::min(resource.colours.size(), std::size(format.colours)));
    for (DWORD n = 0; n < format.header.biClrUsed; ++n)
        format.colours[n] = Mapped(resource.colours[n], map);
    return format;
}

BOOL CreateMapped(CBitmap& bitmap, const BitmapResource& resource, std::span<const COLORMAP> further)
{
    const CSize size = resource.GetSize();
    const CClientDC screen(nullptr);
    CDC dc;
    if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy))
        return FALSE;

    const PaletteFormat format = MappedFormat(resource, further);
    const ScopedSelect target(dc, bitmap);
    dc.SetStretchBltMode(COLORONCOLOR);
    ::StretchDIBits(dc, 0, 0, size.cx, size.cy, 0, 0, size.cx, size.cy, resource.bits.data(),
                    reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}
} // namespace

std::array<COLORMAP, 4> GAXGetButtonColourMap()
{
    return {{{RGB(192, 192, 192), ::GetSysColor(COLOR_BTNFACE)},
             {RGB(128, 128, 128), ::GetSysColor(COLOR_BTNSHADOW)},
             {RGB(255, 255, 255), ::GetSysColor(COLOR_BTNHIGHLIGHT)},
             {RGB(0, 0, 0), ::GetSysColor(COLOR_BTNTEXT)}}};
}

BOOL GAXLoadSysColourBitmap(CBitmap& bitmap, LPCWSTR pszName, std::span<const COLORMAP> further, int* pnDepth)
{
    return pszName &&
           GAXLoadSysColourBitmap(bitmap, AfxFindResourceHandle(pszName, RT_BITMAP), pszName, further, pnDepth);
}

BOOL GAXLoadSysColourBitmap(CBitmap& bitmap, HINSTANCE hModule, LPCWSTR pszName, std::span<const COLORMAP> further,
                            int* pnDepth)
{
    const auto resource = pszName ? BitmapResource::Read(hModule, pszName) : std::nullopt;
    if (!resource)
        return FALSE;
    if (pnDepth)
        *pnDepth = resource->header.biBitCount;
    if (resource->header.biBitCount > BitmapResource::kMaxPaletteDepth)
        return bitmap.Attach(::LoadBitmapW(hModule, pszName));
    return CreateMapped(bitmap, *resource, further);
}
