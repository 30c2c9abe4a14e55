#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Object.h>
#include <OrvelFramework/String.h>

#include <memory>
#include <unordered_map>
#include <vector>

/// The process's cache of toolbar images, kept as horizontal strips, one for each registration, in a small and a
/// large size. A host registers toolbar resources, bitmap resources with their commands, or bitmaps of its own, and
/// then asks where a command's image lies in the size in use. A large strip comes from a resource of its own or is the
/// small one stretched. Palette bitmaps can be shown in the user's button colours.
///
/// Callers draw from a strip at image index x image width; the images are never cut out. A registration stays even
/// when its strip could not be loaded: GetButton then answers a null strip. UI thread only.
class ORVELUI_API GAXToolBarBmpMgr : public CObject
{
    DECLARE_DYNAMIC(GAXToolBarBmpMgr)

public:
    /// Where a resource is: an integer identifier or a name, which is copied.
    class ResourceName
    {
    public:
        ResourceName() = default;
        /// Null stays null.
        ResourceName(LPCWSTR pszName);

        bool IsNull() const { return !m_nID && m_strName.IsEmpty(); }
        LPCWSTR Get() const
        {
            return m_nID ? MAKEINTRESOURCEW(m_nID) : m_strName.IsEmpty() ? nullptr : m_strName.GetString();
        }

    private:
        WORD m_nID = 0;
        CString m_strName;
    };

    /// One registered strip.
    struct BmpInfo
    {
        ResourceName small;       ///< Null for a caller's bitmap.
        ResourceName large;       ///< Null: the large strip is the small one stretched.
        HBITMAP hSmall = nullptr; ///< Null while not loaded.
        int nSmallDepth = 0;      ///< Bits per pixel.
        int bSmallIsCallers = 0;  ///< Never loaded, freed or replaced here.
        HBITMAP hLarge = nullptr;
        int nLargeDepth = 0;
        int bLargeIsCallers = 0;
        UINT nImages = 0;
        int bMapSysColours = 0; ///< Load in the user's button colours.
    };

    /// Where one command's image is.
    struct BmpItem
    {
        int nStrip;
        int nImage;
    };

    GAXToolBarBmpMgr(const GAXToolBarBmpMgr&) = delete;
    GAXToolBarBmpMgr& operator=(const GAXToolBarBmpMgr&) = delete;
    ~GAXToolBarBmpMgr() override;

    /// The one cache, made at the first call and ended when the library unloads.
    static GAXToolBarBmpMgr* Instance();

    /// A toolbar resource, whose images are in the bitmap of the same name, with its large form or null. The first
    /// registration also takes the image sizes from the resources. 0 when a resource cannot be read or its strip
    /// loaded.
    int AddToolbarResource(LPCWSTR pszSmall, LPCWSTR pszLarge, int bMapSysColours);
    int AddToolbarResource(UINT nSmall, UINT nLarge, int bMapSysColours);
    /// A bitmap whose images are for the commands, in order. 0 when its strip cannot be loaded.
    int AddBitmapResource(LPCWSTR pszSmall, LPCWSTR pszLarge, const UINT* pIDs, int nCount, int bMapSysColours);
    int AddBitmapResource(UINT nSmall, UINT nLarge, const UINT* pIDs, int nCount, int bMapSysColours);
    /// Bitmaps that stay the caller's, either of them null.
    int AddBitmap(HBITMAP hSmall, HBITMAP hLarge, const UINT* pIDs, int nCount);

    /// 0, with the outputs untouched, for a command never registered. Else the strip, which may be null while not
    /// loaded, the image's index in it and its bits per pixel: the large strip in large mode unless `bSmall`.
    int GetButton(UINT nID, HBITMAP& hBitmap, int& nIndex, int& nDepth, int bSmall) const;

    /// Reloads every strip when the mode changes.
    void ChangeMode(int bSmallMode);
    int IsSmallMode() const { return m_bSmallMode; }
    /// Whether the small strips stay loaded in large mode.
    void SetKeepSmall(int bKeepSmall);
    int IsKeepSmall() const { return m_bKeepSmall; }
    /// Strips already made keep their sizes.
    void SetSmallSize(int nWidth, int nHeight);
    void SetLargeSize(int nWidth, int nHeight);
    int GetSmallWidth() const { return m_nSmallWidth; }
    int GetSmallHeight() const { return m_nSmallHeight; }
    int GetLargeWidth() const { return m_nLargeWidth; }
    int GetLargeHeight() const { return m_nLargeHeight; }
    /// The size in use.
    int GetImgWidth() const { return m_bSmallMode ? m_nSmallWidth : m_nLargeWidth; }
    int GetImgHeight() const { return m_bSmallMode ? m_nSmallHeight : m_nLargeHeight; }

    /// Loads what the mode needs of every strip, afresh with `bReload`. Always 1.
    int LoadBitmaps(int bReload);

    /// The commands of a toolbar resource, in a new array that the caller frees with delete[], and its image size.
    /// Separators are left out unless `bKeepSeparators`. 0 when the resource is missing; one cut short gives the
    /// items that it holds.
    int LoadToolbarInfo(LPCWSTR pszName, UINT*& pIDs, int& nCount, int& nWidth, int& nHeight, int bKeepSeparators);

protected:
    int LoadSmall(BmpInfo& info);
    int LoadLarge(BmpInfo& info);
    int LoadBitmap(BmpInfo& info, int bReload);
    void AddBmpInfo(std::unique_ptr<BmpInfo> pInfo, const UINT* pIDs, int nCount);
    /// In the user's button colours when the bitmap has a colour table; a deeper one as it is.
    int LoadSysColorBitmap(CBitmap& bitmap, LPCWSTR pszName, int& nDepth);

private:
    GAXToolBarBmpMgr() = default;

    /// Loads what a new registration needs in the present mode.
    int LoadNew(BmpInfo& info);
    /// Loads a resource as a strip, in button colours or as it is.
    HBITMAP LoadStrip(const BmpInfo& info, LPCWSTR pszName, int& nDepth);
    static void FreeSmall(BmpInfo& info);
    static void FreeLarge(BmpInfo& info);

    std::unordered_map<UINT, BmpItem> m_commands;
    std::vector<std::unique_ptr<BmpInfo>> m_strips;
    int m_nSmallWidth = 16;
    int m_nSmallHeight = 15;
    int m_nLargeWidth = 22;
    int m_nLargeHeight = 24;
    int m_bSmallMode = 1;
    int m_bKeepSmall = 0;
};
