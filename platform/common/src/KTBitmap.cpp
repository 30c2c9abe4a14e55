/*
 * Fills a bitmap from an image held in a module's resources or in memory, by way of the image
 * decoder.
 */
#include <OrvelCommon/KTBitmap.h>

#include <OrvelCommon/KTImageDecoder.h>
#include <OrvelFramework/Module.h>

KTBitmap::KTBitmap(Kernel::ColourOrder, Kernel::BitmapOrigin) {}

Kernel::CPtr<KTBitmap> KTBitmap::FromResource(UINT nID, LPCWSTR pszType)
{
    // The pointer is returned whether or not Create succeeds, so it does not show that an image
    // was loaded.
    auto pBitmap = Kernel::MakePtr<KTBitmap>();
    pBitmap->Create(AfxFindResourceHandle(MAKEINTRESOURCE(nID), pszType), static_cast<WORD>(nID), pszType);
    return pBitmap;
}

bool KTBitmap::Create(HINSTANCE hModule, WORD nID, LPCWSTR pszType, int nFrame)
{
    return CreateFromBytes(ResourceBytes(hModule, MAKEINTRESOURCE(nID), pszType), nFrame);
}

bool KTBitmap::CreateFromBytes(std::span<const BYTE> bytes, int nFrame)
{
    Clear();
    const std::optional<KTImage> image = KTDecodeImage(bytes, nFrame == kDefaultFrame ? 0 : nFrame);
    return image && SetPixels(image->size, image->pixels);
}
