#pragma once

#include <OrvelUI/foundation/GAXDibSection.h>

#include <array>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

/// The images of a host's commands, in one size. The host says where they are, hands the manager to its toolbars and
/// menus, and keeps it alive for as long as they hold it.
///
/// An image is made at the first request. It comes from the first of: the skin's style
/// `["icon"]["16x16"][name]`, or its child "disabled" or "indeterminate", where the name is what follows the "\n" in
/// the command's English string; the PNG or 32-bit bitmap resource given to `AddBitmap`; the command's toolbar
/// resource.
class ORVELUI_API GAXBitmapManager
{
public:
    /// A bitmap with pre-multiplied alpha, and the top-left corner of the image in it. The bitmap is null when there is
    /// no image, and otherwise stays the manager's or the skin's.
    using ImagePair = std::pair<HBITMAP, CPoint>;

    /// Where a command's image lies in the bitmap of a toolbar resource.
    struct ToolbarButtonData
    {
        UINT nToolbarID;
        int nImage;
        HINSTANCE hModule;
    };

    /// Takes its image size from the first toolbar that is added, and makes no images until then.
    GAXBitmapManager() = default;
    GAXBitmapManager(int nWidth, int nHeight) : m_size(nWidth, nHeight) {}
    GAXBitmapManager(const GAXBitmapManager&) = delete;
    GAXBitmapManager& operator=(const GAXBitmapManager&) = delete;

    /// (-1, -1) while it is not known.
    CSize GetBitmapSize() const { return m_size; }

    void SetAllowSkinLookups(bool bAllow) { m_bAllowSkinLookups = bAllow; }

    /// Names the PNG or bitmap resource of a command. Without a module the resource chain is searched for a bitmap, so
    /// a PNG is then found only in the application's own resources.
    void AddBitmap(UINT nCommandID, UINT nBitmapID);
    void AddBitmap(UINT nCommandID, UINT nBitmapID, HINSTANCE hModule);

    /// Names the images of all the buttons of a toolbar resource. Its bitmap has 32 bits per pixel, or 4: then light
    /// grey is transparent and dark grey half so.
    void AddToolbarBitmaps(UINT nToolbarID);
    void AddToolbarBitmaps(UINT nToolbarID, HINSTANCE hModule);

    /// The resource given to `AddBitmap`, or 0.
    UINT GetBitmapID(UINT nCommandID) const;

    /// Whether the enabled image comes from the skin. Such an image fills its own bitmap, whatever size that is.
    bool IsSkinBitmap(UINT nCommandID) const;

    /// A resource that is there but cannot be read gives a transparent image.
    ImagePair GetEnabledBitmap(UINT nCommandID) { return GetBitmap(nCommandID, Enabled); }
    /// Light grey at half opacity, unless the skin has its own.
    ImagePair GetDisabledBitmap(UINT nCommandID) { return GetBitmap(nCommandID, Disabled); }
    /// Light grey, unless the skin has its own.
    ImagePair GetIndeterminateBitmap(UINT nCommandID) { return GetBitmap(nCommandID, Indeterminate); }

    /// These make a further image from the command's resource at every call, without asking the skin or the cache.
    ImagePair CreateEnabledBitmap(UINT nCommandID) { return CreateEnabledBitmap(LoadBitmapForCommandID(nCommandID)); }
    ImagePair CreateDisabledBitmap(UINT nCommandID) { return CreateDisabledBitmap(LoadBitmapForCommandID(nCommandID)); }
    ImagePair CreateIndeterminateBitmap(UINT nCommandID)
    {
        return CreateIndeterminateBitmap(LoadBitmapForCommandID(nCommandID));
    }

    /// These convert an image with straight alpha in place, and answer it.
    ImagePair CreateEnabledBitmap(ImagePair image) const { return Convert(image, Enabled); }
    ImagePair CreateDisabledBitmap(ImagePair image) const { return Convert(image, Disabled); }
    ImagePair CreateIndeterminateBitmap(ImagePair image) const { return Convert(image, Indeterminate); }

    /// Forgets the images made so far, as is needed when the skin changes. Their room is not used again, so pairs from
    /// resources stay good.
    void TearDownCaches();

    /// Pre-multiplies a rectangle of a 32-bit DIB section, as far as it lies inside. Any other bitmap is left alone.
    static void PreMultiplyAlpha(ImagePair image, CSize size);

    /// What `GetObject` says; zero in every field that it does not fill.
    static DIBSECTION GetDibSection(HBITMAP hBitmap);

    /// Blends an image over what is there, with its top-left corner at the point.
    static void DrawImage(HDC hDC, CPoint pt, ImagePair image, CSize size);

private:
    enum Variant
    {
        Enabled,
        Disabled,
        Indeterminate,
        VariantCount
    };

    struct BitmapRegistration
    {
        UINT nBitmapID;
        HINSTANCE hModule;
    };

    static constexpr CSize kUnknownSize{-1, -1};

    ImagePair GetBitmap(UINT nCommandID, Variant variant);
    HBITMAP FindSkinBitmap(UINT nCommandID, Variant variant) const;

    ImagePair LoadBitmapForCommandID(UINT nCommandID);
    ImagePair LoadBitmapResource(HINSTANCE hModule, LPCWSTR pszName);
    ImagePair LoadBitmapResourcePNG(HINSTANCE hModule, LPCWSTR pszName);
    ImagePair LoadBitmapResourceBMP(HINSTANCE hModule, LPCWSTR pszName);
    ImagePair LoadBitmapFromToolbar(const ToolbarButtonData& button);
    ImagePair AllocateBitmap();

    ImagePair Convert(ImagePair image, Variant variant) const;
    void ConvertToGreyscale(ImagePair image, bool bHalveAlpha) const;

    CSize m_size = kUnknownSize;
    bool m_bAllowSkinLookups = true;
    std::unordered_map<UINT, BitmapRegistration> m_bitmaps;
    std::unordered_map<UINT, ToolbarButtonData> m_toolbarButtons;
    /// Keeps the caches' entries side by side, so that a look-up among thousands of commands costs about what one
    /// among a few does.
    std::pmr::unsynchronized_pool_resource m_cacheEntries;
    using Cache = std::pmr::unordered_map<UINT, ImagePair>;
    std::array<Cache, VariantCount> m_caches{Cache(&m_cacheEntries), Cache(&m_cacheEntries), Cache(&m_cacheEntries)};
    static_assert(VariantCount == 3, "a cache for each variant, each keeping its entries in the pool");

    /// Each holds a square grid of images, so that many commands cost few GDI objects.
    std::vector<GAXDibSection> m_strips;
    int m_nSlotsTaken = 0;
};
