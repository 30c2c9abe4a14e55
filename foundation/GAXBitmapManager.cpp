/*
 * Finds, prepares and caches the images that belong to command IDs. GetBitmap looks in the cache
 * of the variant, then in the skin, then among the registered bitmaps and toolbars. What comes
 * from a resource is copied into a slot of a shared strip, greyed if the variant asks for it, and
 * multiplied by its alpha. An ImagePair names a bitmap and the corner of the image in it, so that
 * many images can share one handle. Commands have to be registered before their resources can be
 * found, and m_size sets the size of the slots.
 */
#include <OrvelUI/foundation/GAXBitmapManager.h>

#include "BitmapResource.h"

#include <OrvelCommon/KTImageDecoder.h>
#include <OrvelCommon/KTLock.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Module.h>
#include <OrvelUI/foundation/GAXAlphaBlend.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXToolBarResource.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
constexpr LPCWSTR kPngType = L"PNG";
constexpr int kSlotsPerSide = 8;
constexpr int kSlotsPerStrip = kSlotsPerSide * kSlotsPerSide;
constexpr int kDarkestGrey = 92;
constexpr WORD kSixteenColourDepth = 4;
constexpr WORD kAlphaDepth = 32;

GAXPixelView PixelsOf(const GAXBitmapManager::ImagePair& image, CSize size)
{
    return GAXPixelView(image.first).Part(CRect(image.second, size));
}

/// Skins name commands in English, so that one skin serves every language.
CString EnglishNameOf(UINT nCommandID)
{
    const CString strText = GAXLoadStringFrom(nCommandID, KTStyleClass::GetEnglishResourceHandle());
    // Keeps what follows the first line break. Find answers -1 when there is none, and Mid(0) then
    // keeps the whole text.
    return strText.Mid(strText.Find(L'\n') + 1);
}

/// Bitmap resources are built from the bottom up, so one of another height keeps its bottom edge.
void CopyAlignedAtBottom(const GAXPixelView& slot, const GAXPixelView& source)
{
    // With a slot of 16 rows, a source of 15 fills rows 1 to 15 and leaves row 0 as it was, while
    // a source of 20 gives its rows 4 to 19.
    const int nRows = std::min(slot.GetSize().cy, source.GetSize().cy);
    const auto LowestRows = [nRows](const GAXPixelView& pixels) {
        const CSize size = pixels.GetSize();
        return pixels.Part(CRect(0, size.cy - nRows, size.cx, size.cy));
    };
    LowestRows(slot).CopyFrom(LowestRows(source));
}

/// The pixels of a 32-bit resource.
GAXDibSection ImageOf(const BitmapResource& resource)
{
    GAXDibSection image(resource.GetSize());
    const GAXPixelView pixels = image.Pixels();
    const int nHeight = pixels.GetSize().cy;
    for (int nStored = 0; nStored < nHeight; ++nStored)
    {
        // A bottom-up resource stores its lowest row first: of 16 rows, stored row 0 becomes row
        // 15. Rows of 32-bit pixels have no padding, so the offset below is a plain product.
        const auto row = pixels.Row(resource.IsTopDown() ? nStored : nHeight - 1 - nStored);
        std::memcpy(row.data(), resource.bits.data() + nStored * row.size_bytes(), row.size_bytes());
    }
    return image;
}

/// In a sixteen-colour toolbar, light grey is the background and dark grey a shadow on it.
void SetAlphaFromColour(GAXPixel& pixel)
{
    constexpr BYTE kHalfOpaque = 128;
    if (pixel.Colour() == RGB(192, 192, 192))
        pixel.nAlpha = 0;
    else
        pixel.nAlpha = pixel.Colour() == RGB(128, 128, 128) ? kHalfOpaque : GAXPixel::kOpaque;
}
} // namespace

void GAXBitmapManager::AddBitmap(UINT nCommandID, UINT nBitmapID)
{
    AddBitmap(nCommandID, nBitmapID, AfxFindResourceHandle(MAKEINTRESOURCEW(nBitmapID), RT_BITMAP));
}

void GAXBitmapManager::AddBitmap(UINT nCommandID, UINT nBitmapID, HINSTANCE hModule)
{
    // Registering a command again replaces its entry, but an image already cached stays in use
    // until TearDownCaches.
    m_bitmaps[nCommandID] = {nBitmapID, hModule};
}

void GAXBitmapManager::AddToolbarBitmaps(UINT nToolbarID)
{
    AddToolbarBitmaps(nToolbarID, GAXToolBarResource::FindModule(MAKEINTRESOURCEW(nToolbarID)));
}

void GAXBitmapManager::AddToolbarBitmaps(UINT nToolbarID, HINSTANCE hModule)
{
    const auto toolbar = GAXToolBarResource::Read(hModule, MAKEINTRESOURCEW(nToolbarID));
    if (!toolbar)
        return;
    // The first toolbar settles the size if it is still unknown; later ones do not change it.
    if (m_size == kUnknownSize)
        m_size = toolbar->imageSize;

    int nImage = 0;
    for (const UINT nCommandID : toolbar->items)
    {
        // Separators have no image of their own and are not counted: button, separator, button
        // gives images 0 and 1.
        if (nCommandID != GAXToolBarResource::kSeparator)
            m_toolbarButtons[nCommandID] = {nToolbarID, nImage++, hModule};
    }
}

UINT GAXBitmapManager::GetBitmapID(UINT nCommandID) const
{
    // The answer is 0 also for a command that is known only from a toolbar.
    const auto it = m_bitmaps.find(nCommandID);
    return it == m_bitmaps.end() ? 0 : it->second.nBitmapID;
}

bool GAXBitmapManager::IsSkinBitmap(UINT nCommandID) const
{
    return FindSkinBitmap(nCommandID, Enabled) != nullptr;
}

void GAXBitmapManager::TearDownCaches()
{
    // Only the lookups go. The strips stay, so pairs already handed out keep pointing at their
    // pixels.
    for (auto& cache : m_caches)
        cache.clear();
}

GAXBitmapManager::ImagePair GAXBitmapManager::GetBitmap(UINT nCommandID, Variant variant)
{
    auto& cache = m_caches[variant];
    if (const auto it = cache.find(nCommandID); it != cache.end())
        return it->second;

    // A skin's image is used as it comes, from its corner and without Convert.
    ImagePair image(FindSkinBitmap(nCommandID, variant), CPoint());
    if (!image.first)
        image = Convert(LoadBitmapForCommandID(nCommandID), variant);
    // A miss is not cached, so a command that is registered later can still be found.
    if (image.first)
        cache.emplace(nCommandID, image);
    return image;
}

HBITMAP GAXBitmapManager::FindSkinBitmap(UINT nCommandID, Variant variant) const
{
    const CString strName = m_bAllowSkinLookups ? EnglishNameOf(nCommandID) : CString();
    if (strName.IsEmpty())
        return nullptr;

    const CStringA strSize(CString::Formatted(L"%dx%d", m_size.cx, m_size.cy));
    // The path is icon, then a size such as 16x16, then the English name; the other variants lie
    // one level deeper.
    KTStyleClass* pStyle = &KTStyleClass::GetInstance()["icon"][strSize][CStringA(strName)];
    if (variant != Enabled)
        pStyle = &(*pStyle)[variant == Disabled ? "disabled" : "indeterminate"];

    const auto pBitmap = pStyle->foreground_bitmap();
    // Null also for a variant that the skin lacks, even if it has the enabled image. GetBitmap
    // then derives the variant from the resource.
    return pBitmap ? pBitmap->GetHBITMAP() : nullptr;
}

GAXBitmapManager::ImagePair GAXBitmapManager::LoadBitmapForCommandID(UINT nCommandID)
{
    // A bitmap registered for the command itself goes before a toolbar image.
    if (const auto it = m_bitmaps.find(nCommandID); it != m_bitmaps.end())
        return LoadBitmapResource(it->second.hModule, MAKEINTRESOURCEW(it->second.nBitmapID));
    if (const auto it = m_toolbarButtons.find(nCommandID); it != m_toolbarButtons.end())
        return LoadBitmapFromToolbar(it->second);
    return {};
}

GAXBitmapManager::ImagePair GAXBitmapManager::LoadBitmapResource(HINSTANCE hModule, LPCWSTR pszName)
{
    // Where both kinds exist under one name, the PNG wins.
    if (::FindResourceW(hModule, pszName, kPngType))
        return LoadBitmapResourcePNG(hModule, pszName);
    if (::FindResourceW(hModule, pszName, RT_BITMAP))
        return LoadBitmapResourceBMP(hModule, pszName);
    return {};
}

GAXBitmapManager::ImagePair GAXBitmapManager::LoadBitmapResourcePNG(HINSTANCE hModule, LPCWSTR pszName)
{
    const KTRecursiveLock lock(GetLeadToolsCriticalSection());
    const ImagePair image = AllocateBitmap();
    // The decoded bytes are read as GAXPixel, so they need its size and channel order.
    if (auto decoded = KTDecodeImage(ResourceBytes(hModule, pszName, kPngType)))
        PixelsOf(image, m_size).CopyFrom({reinterpret_cast<GAXPixel*>(decoded->pixels.data()), decoded->size});
    return image;
}

GAXBitmapManager::ImagePair GAXBitmapManager::LoadBitmapResourceBMP(HINSTANCE hModule, LPCWSTR pszName)
{
    const ImagePair image = AllocateBitmap();
    const auto resource = BitmapResource::Read(hModule, pszName);
    // ImageOf copies rows of whole GAXPixels, which needs a 32-bit resource.
    if (resource && resource->header.biBitCount == kAlphaDepth)
        CopyAlignedAtBottom(PixelsOf(image, m_size), ImageOf(*resource).Pixels());
    return image;
}

GAXBitmapManager::ImagePair GAXBitmapManager::LoadBitmapFromToolbar(const ToolbarButtonData& button)
{
    const ImagePair image = AllocateBitmap();
    CBitmap toolbar;
    // LR_CREATEDIBSECTION keeps the resource's own colour depth, which is tested next; without it
    // the bitmap would take on that of the screen.
    if (!image.first || !toolbar.Attach(::LoadImageW(button.hModule, MAKEINTRESOURCEW(button.nToolbarID), IMAGE_BITMAP,
                                                     0, 0, LR_CREATEDIBSECTION)))
        return image;

    const BITMAP format = GetDibSection(toolbar).dsBm;
    if (!KT_VERIFY(format.bmBitsPixel == kSixteenColourDepth || format.bmBitsPixel == kAlphaDepth))
        return image;

    // Alpha is written into a copy, because four-bit pixels have no room for it.
    const GAXDibSection copy = GAXDibSection::CopyOf(toolbar);
    // The images lie side by side: with a width of 16, image 3 covers x from 48 to 64.
    const CRect rcImage(CPoint(button.nImage * m_size.cx, 0), CSize(m_size.cx, format.bmHeight));
    const GAXPixelView source = copy.Pixels().Part(rcImage);
    if (format.bmBitsPixel == kSixteenColourDepth)
        source.ForEach(SetAlphaFromColour);
    CopyAlignedAtBottom(PixelsOf(image, m_size), source);
    return image;
}

GAXBitmapManager::ImagePair GAXBitmapManager::AllocateBitmap()
{
    // The upper limit keeps the side of a strip, eight times that of an image, within an int.
    if (m_size.cx <= 0 || m_size.cy <= 0 || std::max(m_size.cx, m_size.cy) > INT_MAX / kSlotsPerSide)
        return {};

    const int nSlot = m_nSlotsTaken % kSlotsPerStrip;
    if (nSlot == 0)
    {
        GAXDibSection strip(CSize(m_size.cx * kSlotsPerSide, m_size.cy * kSlotsPerSide));
        // On failure the count has not moved, so the next call tries to make the strip again.
        if (!strip.m_hObject)
            return {};
        m_strips.push_back(std::move(strip));
    }
    ++m_nSlotsTaken;
    // Slots fill row by row: with images of 16 by 16, slot 10 is column 2 of row 1, at (32, 16).
    // The size must therefore not change while a strip is being filled.
    return {m_strips.back(), CPoint(nSlot % kSlotsPerSide * m_size.cx, nSlot / kSlotsPerSide * m_size.cy)};
}

GAXBitmapManager::ImagePair GAXBitmapManager::Convert(ImagePair image, Variant variant) const
{
    // Greying and halving the alpha come first, because the multiplication has to work from full
    // colours and the final alpha.
    if (variant != Enabled)
        ConvertToGreyscale(image, variant == Disabled);
    PreMultiplyAlpha(image, m_size);
    return image;
}

void GAXBitmapManager::ConvertToGreyscale(ImagePair image, bool bHalveAlpha) const
{
    PixelsOf(image, m_size).ForEach([bHalveAlpha](GAXPixel& pixel) {
        // Squeezes 0 to 255 into 92 to 219, so that black turns to a middle grey and nothing
        // overflows.
        pixel.SetGrey(pixel.Grey() / 2 + kDarkestGrey);
        if (bHalveAlpha)
            pixel.nAlpha /= 2;
    });
}

void GAXBitmapManager::PreMultiplyAlpha(ImagePair image, CSize size)
{
    PixelsOf(image, size).ForEach([](GAXPixel& pixel) {
        // The product is worked out in int, and the division brings it back into a byte. A second
        // pass would darken the image again, so an image goes through here once.
        for (BYTE* pChannel : {&pixel.nBlue, &pixel.nGreen, &pixel.nRed})
            *pChannel = static_cast<BYTE>(*pChannel * pixel.nAlpha / GAXPixel::kOpaque);
    });
}

DIBSECTION GAXBitmapManager::GetDibSection(HBITMAP hBitmap)
{
    // For a bitmap that is not a DIB section, Windows fills in only dsBm and the rest stays zero.
    DIBSECTION section{};
    ::GetObjectW(hBitmap, sizeof section, &section);
    return section;
}

void GAXBitmapManager::DrawImage(HDC hDC, CPoint pt, ImagePair image, CSize size)
{
    // A skin's image may be smaller than its key says, and nothing at all is drawn from a source that overhangs.
    const BITMAP bitmap = GetDibSection(image.first).dsBm;
    // A bitmap of 16 by 16 asked for as 24 by 24 gives a source of 16 by 16. The target below
    // takes that clipped size too, so the image is not scaled.
    const CRect rcSource = CRect(image.second, size) & CRect(0, 0, bitmap.bmWidth, bitmap.bmHeight);
    GAXAlphaBlendBitmap(hDC, CRect(pt, rcSource.Size()), image.first, rcSource);
}
