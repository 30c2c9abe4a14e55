// The process's cache of toolbar image strips.

#include <OrvelUI/toolbars/core/GAXToolBarBmpMgr.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Module.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>
#include <OrvelUI/foundation/GAXToolBarResource.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(GAXToolBarBmpMgr, CObject)

namespace
{
/// The bits per pixel of a bitmap, or 0.
int DepthOf(HBITMAP hBitmap)
{
    BITMAP info{};
    return hBitmap && ::GetObjectW(hBitmap, sizeof(info), &info) ? info.bmBitsPixel : 0;
}
} // namespace

GAXToolBarBmpMgr::ResourceName::ResourceName(LPCWSTR pszName)
{
    if (!pszName)
        return;
    if (IS_INTRESOURCE(pszName))
        m_nID = LOWORD(reinterpret_cast<ULONG_PTR>(pszName));
    else
        m_strName = pszName;
}

GAXToolBarBmpMgr* GAXToolBarBmpMgr::Instance()
{
    static GAXToolBarBmpMgr s_instance;
    return &s_instance;
}

GAXToolBarBmpMgr::~GAXToolBarBmpMgr()
{
    for (const auto& pInfo : m_strips)
    {
        FreeSmall(*pInfo);
        FreeLarge(*pInfo);
    }
}

void GAXToolBarBmpMgr::FreeSmall(BmpInfo& info)
{
    if (info.hSmall && !info.bSmallIsCallers)
        ::DeleteObject(std::exchange(info.hSmall, nullptr));
}

void GAXToolBarBmpMgr::FreeLarge(BmpInfo& info)
{
    if (info.hLarge && !info.bLargeIsCallers)
        ::DeleteObject(std::exchange(info.hLarge, nullptr));
}

// ---- Registering

void GAXToolBarBmpMgr::AddBmpInfo(std::unique_ptr<BmpInfo> pInfo, const UINT* pIDs, int nCount)
{
    const int nStrip = static_cast<int>(m_strips.size());
    m_strips.push_back(std::move(pInfo));
    for (int i = 0; pIDs && i < nCount; ++i)
        m_commands.try_emplace(pIDs[i], BmpItem{nStrip, i});
}

int GAXToolBarBmpMgr::AddToolbarResource(LPCWSTR pszSmall, LPCWSTR pszLarge, int bMapSysColours)
{
    UINT* pIDs = nullptr;
    int nCount = 0;
    int nWidth = 0;
    int nHeight = 0;
    if (!LoadToolbarInfo(pszSmall, pIDs, nCount, nWidth, nHeight, FALSE))
        return 0;
    const std::unique_ptr<UINT[]> ids(pIDs);
    if (m_strips.empty())
    {
        SetSmallSize(nWidth, nHeight);
        if (pszLarge)
        {
            UINT* pLargeIDs = nullptr;
            int nLargeCount = 0;
            if (!LoadToolbarInfo(pszLarge, pLargeIDs, nLargeCount, nWidth, nHeight, FALSE))
                return 0;
            delete[] pLargeIDs;
            SetLargeSize(nWidth, nHeight);
        }
    }
    return AddBitmapResource(pszSmall, pszLarge, ids.get(), nCount, bMapSysColours);
}

int GAXToolBarBmpMgr::AddToolbarResource(UINT nSmall, UINT nLarge, int bMapSysColours)
{
    return AddToolbarResource(MAKEINTRESOURCEW(LOWORD(nSmall)), nLarge ? MAKEINTRESOURCEW(LOWORD(nLarge)) : nullptr,
                              bMapSysColours);
}

int GAXToolBarBmpMgr::AddBitmapResource(LPCWSTR pszSmall, LPCWSTR pszLarge, const UINT* pIDs, int nCount,
                                        int bMapSysColours)
{
    auto pInfo = std::make_unique<BmpInfo>();
    pInfo->small = ResourceName(pszSmall);
    pInfo->large = ResourceName(pszLarge);
    pInfo->nImages = static_cast<UINT>(std::max(nCount, 0));
    pInfo->bMapSysColours = bMapSysColours;
    BmpInfo& info = *pInfo;
    AddBmpInfo(std::move(pInfo), pIDs, nCount);
    return LoadNew(info);
}

int GAXToolBarBmpMgr::AddBitmapResource(UINT nSmall, UINT nLarge, const UINT* pIDs, int nCount, int bMapSysColours)
{
    return AddBitmapResource(MAKEINTRESOURCEW(LOWORD(nSmall)), nLarge ? MAKEINTRESOURCEW(LOWORD(nLarge)) : nullptr,
                             pIDs, nCount, bMapSysColours);
}

int GAXToolBarBmpMgr::AddBitmap(HBITMAP hSmall, HBITMAP hLarge, const UINT* pIDs, int nCount)
{
    auto pInfo = std::make_unique<BmpInfo>();
    pInfo->hSmall = hSmall;
    pInfo->nSmallDepth = DepthOf(hSmall);
    pInfo->bSmallIsCallers = hSmall != nullptr;
    pInfo->hLarge = hLarge;
    pInfo->nLargeDepth = DepthOf(hLarge);
    pInfo->bLargeIsCallers = hLarge != nullptr;
    pInfo->nImages = static_cast<UINT>(std::max(nCount, 0));
    BmpInfo& info = *pInfo;
    AddBmpInfo(std::move(pInfo), pIDs, nCount);
    return LoadNew(info);
}

int GAXToolBarBmpMgr::LoadNew(BmpInfo& info)
{
    if (info.bLargeIsCallers)
        return 1;
    if ((m_bSmallMode || m_bKeepSmall) && !LoadSmall(info))
        return 0;
    if (m_bSmallMode)
        return 1;
    if (!m_bKeepSmall)
        FreeSmall(info);
    return LoadLarge(info);
}

// ---- Asking

int GAXToolBarBmpMgr::GetButton(UINT nID, HBITMAP& hBitmap, int& nIndex, int& nDepth, int bSmall) const
{
    const auto it = m_commands.find(nID);
    if (it == m_commands.end())
        return 0;
    const BmpInfo& info = *m_strips[it->second.nStrip];
    const bool bLarge = !bSmall && !m_bSmallMode;
    hBitmap = bLarge ? info.hLarge : info.hSmall;
    nDepth = bLarge ? info.nLargeDepth : info.nSmallDepth;
    nIndex = it->second.nImage;
    return 1;
}

// ---- Modes

void GAXToolBarBmpMgr::ChangeMode(int bSmallMode)
{
    if ((bSmallMode != 0) == (m_bSmallMode != 0))
        return;
    m_bSmallMode = bSmallMode ? 1 : 0;
    LoadBitmaps(TRUE);
}

void GAXToolBarBmpMgr::SetKeepSmall(int bKeepSmall)
{
    if ((bKeepSmall != 0) == (m_bKeepSmall != 0))
        return;
    m_bKeepSmall = bKeepSmall ? 1 : 0;
    LoadBitmaps(FALSE);
}

void GAXToolBarBmpMgr::SetSmallSize(int nWidth, int nHeight)
{
    m_nSmallWidth = nWidth;
    m_nSmallHeight = nHeight;
}

void GAXToolBarBmpMgr::SetLargeSize(int nWidth, int nHeight)
{
    m_nLargeWidth = nWidth;
    m_nLargeHeight = nHeight;
}

int GAXToolBarBmpMgr::LoadBitmaps(int bReload)
{
    for (const auto& pInfo : m_strips)
        LoadBitmap(*pInfo, bReload);
    return 1;
}

int GAXToolBarBmpMgr::LoadBitmap(BmpInfo& info, int bReload)
{
    if (info.bLargeIsCallers)
        return 1;
    if (m_bSmallMode || m_bKeepSmall)
    {
        if (m_bSmallMode && !m_bKeepSmall)
            FreeLarge(info);
        // A caller's strip is neither freed nor replaced.
        if (bReload)
            FreeSmall(info);
        if (!info.hSmall && !LoadSmall(info))
            return 0;
    }
    if (!m_bSmallMode)
    {
        if (!m_bKeepSmall)
            FreeSmall(info);
        if (bReload)
            FreeLarge(info);
        if (!info.hLarge && !LoadLarge(info))
            return 0;
    }
    return 1;
}

// ---- Loading

HBITMAP GAXToolBarBmpMgr::LoadStrip(const BmpInfo& info, LPCWSTR pszName, int& nDepth)
{
    if (!pszName)
        return nullptr;
    if (info.bMapSysColours)
    {
        CBitmap bitmap;
        return LoadSysColorBitmap(bitmap, pszName, nDepth) ? static_cast<HBITMAP>(bitmap.Detach()) : nullptr;
    }
    const HINSTANCE hModule = AfxFindResourceHandle(pszName, RT_BITMAP);
    const auto hBitmap = static_cast<HBITMAP>(::LoadImageW(hModule, pszName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    nDepth = DepthOf(hBitmap);
    return hBitmap;
}

int GAXToolBarBmpMgr::LoadSmall(BmpInfo& info)
{
    if (info.bSmallIsCallers)
        return 1;
    FreeSmall(info);
    info.hSmall = LoadStrip(info, info.small.Get(), info.nSmallDepth);
    return info.hSmall ? 1 : 0;
}

int GAXToolBarBmpMgr::LoadLarge(BmpInfo& info)
{
    if (info.bLargeIsCallers)
        return 1;
    FreeLarge(info);
    if (!info.large.IsNull())
    {
        info.hLarge = LoadStrip(info, info.large.Get(), info.nLargeDepth);
        return info.hLarge ? 1 : 0;
    }

    const bool bLoadedForThis = !info.hSmall;
    if (bLoadedForThis && !LoadSmall(info))
        return 0;
    const CClientDC screen(nullptr);
    CDC source;
    CDC target;
    CBitmap large;
    const int nImages = static_cast<int>(info.nImages);
    if (!source.CreateCompatibleDC(&screen) || !target.CreateCompatibleDC(&screen) ||
        !large.CreateCompatibleBitmap(&screen, std::max(nImages * m_nLargeWidth, 1), m_nLargeHeight))
    {
        if (bLoadedForThis)
            FreeSmall(info);
        return 0;
    }
    {
        const ScopedSelect from(source, static_cast<HGDIOBJ>(info.hSmall));
        const ScopedSelect to(target, large);
        for (int i = 0; i < nImages; ++i)
            target.StretchBlt(i * m_nLargeWidth, 0, m_nLargeWidth, m_nLargeHeight, &source, i * m_nSmallWidth, 0,
                              m_nSmallWidth, m_nSmallHeight, SRCCOPY);
    }
    info.hLarge = static_cast<HBITMAP>(large.Detach());
    info.nLargeDepth = info.nSmallDepth;
    if (bLoadedForThis)
        FreeSmall(info);
    return 1;
}

int GAXToolBarBmpMgr::LoadSysColorBitmap(CBitmap& bitmap, LPCWSTR pszName, int& nDepth)
{
    return GAXLoadSysColourBitmap(bitmap, pszName, {}, &nDepth);
}

int GAXToolBarBmpMgr::LoadToolbarInfo(LPCWSTR pszName, UINT*& pIDs, int& nCount, int& nWidth, int& nHeight,
                                      int bKeepSeparators)
{
    const HINSTANCE hModule =
        pszName ? AfxFindResourceHandle(pszName, MAKEINTRESOURCEW(GAXToolBarResource::kType)) : nullptr;
    const auto resource = hModule ? GAXToolBarResource::Read(hModule, pszName) : std::nullopt;
    if (!resource)
        return 0;
    nWidth = resource->imageSize.cx;
    nHeight = resource->imageSize.cy;
    pIDs = new UINT[std::max<size_t>(resource->items.size(), 1)];
    nCount = 0;
    for (const UINT nID : resource->items)
        if (nID != GAXToolBarResource::kSeparator || bKeepSeparators)
            pIDs[nCount++] = nID;
    return 1;
}
