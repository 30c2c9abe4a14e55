#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/Geometry.h>

#include <optional>
#include <span>
#include <vector>

/// A decoded image: 0xAARRGGBB pixels with straight alpha, top row first.
struct KTImage
{
    CSize size;
    std::vector<DWORD> pixels;
};

/// Decodes one frame of a PNG or GIF image, told apart by content. Nothing when the bytes are neither, are damaged, or
/// describe an image too large to hold. The thread need not have initialised COM.
ORVELCOMMON_API std::optional<KTImage> KTDecodeImage(std::span<const BYTE> bytes, int nFrame = 0);
