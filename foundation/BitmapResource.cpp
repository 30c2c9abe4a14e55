/*
 * Reads a bitmap resource in the order it is stored: header, channel masks, colour table, pixels.
 * Sizes are worked out from the header, which is therefore checked first, and a failed read is
 * noticed by one test at the end.
 */
#include "BitmapResource.h"

#include <OrvelFramework/Module.h>

#include <climits>

namespace
{
constexpr size_t kChannelMaskBytes = 3 * sizeof(DWORD);
constexpr WORD kMaxDepth = 32;

bool IsPlausible(const BITMAPINFOHEADER& header)
{
    // Beyond this width the bits of a row could not be counted in 32 bits.
    constexpr LONG kMaxExtent = INT_MAX / kMaxDepth;
    // A negative height means rows from the top down. Its lower limit also keeps std::abs in
    // GetSize from overflowing.
    return header.biSize >= sizeof header && header.biBitCount > 0 && header.biBitCount <= kMaxDepth &&
           header.biWidth > 0 && header.biWidth <= kMaxExtent && header.biHeight != 0 &&
           header.biHeight >= -kMaxExtent && header.biHeight <= kMaxExtent;
}

size_t ColourCount(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0 || header.biBitCount > BitmapResource::kMaxPaletteDepth)
        return header.biClrUsed;
    return size_t(1) << header.biBitCount;
}

/// Rows are padded to whole 32-bit words.
size_t RowBytes(const BITMAPINFOHEADER& header)
{
    // Five pixels of 24 bits are 120 bits, which take 4 words or 16 bytes.
    return (static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32 * sizeof(DWORD);
}
} // namespace

std::optional<BitmapResource> BitmapResource::Read(HINSTANCE hModule, LPCWSTR pszName)
{
    ResourceReader reader(hModule, pszName, RT_BITMAP);
    BitmapResource bitmap{reader.Read<BITMAPINFOHEADER>()};
    BITMAPINFOHEADER& header = bitmap.header;
    if (!IsPlausible(header))
        return std::nullopt;

    // Channel masks follow a plain header, and are inside a longer one.
    const bool bMasksFollow = header.biCompression == BI_BITFIELDS && header.biSize == sizeof header;
    // Needs the stored biSize, so the header is cut to its plain form only afterwards.
    reader.Skip(bMasksFollow ? kChannelMaskBytes : header.biSize - sizeof header);
    header.biSize = sizeof header;

    const auto table = reader.ReadBytes(ColourCount(header), sizeof(RGBQUAD));
    const bool bRunLength = header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8;
    // Run-length rows have no fixed length, so their size comes from the header.
    bitmap.bits =
        bRunLength ? reader.ReadBytes(header.biSizeImage) : reader.ReadBytes(bitmap.GetSize().cy, RowBytes(header));
    if (!reader.IsGood())
        return std::nullopt;

    bitmap.colours.resize(table.size() / sizeof(RGBQUAD));
    std::ranges::copy(table, reinterpret_cast<BYTE*>(bitmap.colours.data()));
    return bitmap;
}
