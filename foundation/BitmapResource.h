#pragma once

#include <OrvelFramework/Geometry.h>

#include <optional>
#include <span>
#include <vector>

/// The three parts of a bitmap resource, each checked to lie inside it.
struct BitmapResource
{
    /// The deepest bitmap whose pixels are indexes into a colour table.
    static constexpr WORD kMaxPaletteDepth = 8;

    /// Nothing when the resource is missing, or shorter than its header says.
    static std::optional<BitmapResource> Read(HINSTANCE hModule, LPCWSTR pszName);

    CSize GetSize() const { return {header.biWidth, std::abs(header.biHeight)}; }
    bool IsTopDown() const { return header.biHeight < 0; }

    /// In the plain form, also where the resource has one of the longer ones.
    BITMAPINFOHEADER header;
    std::vector<RGBQUAD> colours;
    std::span<const BYTE> bits;
};
