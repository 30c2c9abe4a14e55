#include <OrvelUI/bars/studio/GAXStudio.h>

#include <OrvelCommon/KTBinaryMarshall.h>
#include <OrvelCommon/KTClassPropertySession.h>
#include <OrvelCommon/KTCompressionArchive.h>
#include <OrvelCommon/KTFF.h>
#include <OrvelCommon/KTFileName.h>
#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/Archive.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/File.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/foundation/GAXMonitors.h>
#include <OrvelUI/foundation/GAXProperties.h>

IMPLEMENT_SERIAL_AS(GAXStudio::Manager, KTObject, VERSIONABLE_SCHEMA | 10, "Manager")

namespace GAXStudio
{
namespace
{
constexpr LPCWSTR kSection = L"Studio";
constexpr LPCWSTR kValue = L"Data";
constexpr LPCWSTR kPagePool = L"PagePool";
constexpr LPCWSTR kBarlet = L"Barlet";
constexpr UINT kSaveGrowth = 512;
constexpr UINT kLoadGrowth = 4096;
constexpr int kMonitorMargin = 50;
constexpr int kSchema = 10;
constexpr int kBarletSchema = 11;
constexpr BYTE kFloating = 0;
constexpr BYTE kDockedLeft = 1;
constexpr BYTE kDockedRight = 2;

/// Window coordinates are 16-bit: a stored place or size beyond them was never written by a studio.
constexpr int kLargestExtent = 0x7FFF;

bool IsStoredHeight(int nHeight)
{
    return nHeight >= -1 && nHeight <= kLargestExtent;
}

bool IsStoredPlace(CPoint ptTopLeft, CSize sizePage)
{
    const auto inRange = [](int n, int nLeast) { return n >= nLeast && n <= kLargestExtent; };
    return inRange(ptTopLeft.x, -kLargestExtent) && inRange(ptTopLeft.y, -kLargestExtent) && inRange(sizePage.cx, 0) &&
           inRange(sizePage.cy, 0);
}
} // namespace

// ---- The page

bool Page::GetProperties(IClassProperty* pNode) const
{
    GAXSetPropertyInt(pNode, L"floatingHeight", m_nFloatingHeight, -1);
    return true;
}

bool Page::SetProperties(IClassProperty* pNode)
{
    int nHeight = -1;
    if (GAXGetPropertyInt(pNode, L"floatingHeight", nHeight))
    {
        if (!IsStoredHeight(nHeight))
            return false;
        m_nFloatingHeight = nHeight;
    }
    else if (pNode->ResetsMissingValues())
    {
        m_nFloatingHeight = -1;
    }
    return true;
}

void Page::Serialize(CArchive& ar)
{
    KTFF::SerializeSchema(ar, kSchema, kSchema);
    if (ar.IsStoring())
    {
        KTFF::SerializeAsDWord(ar, m_nFloatingHeight);
        return;
    }
    int nHeight = -1;
    KTFF::SerializeAsDWord(ar, nHeight);
    if (!IsStoredHeight(nHeight))
        AfxThrowArchiveException(CArchiveException::genericException);
    m_nFloatingHeight = nHeight;
}

// ---- The barlet's record

void Barlet::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        KTFF::SerializeSchema(ar, kSchema, kBarletSchema);
        ar << static_cast<int32_t>(GetNumPages()) << static_cast<int32_t>(GetCurSel());
        for (int i = 0; i < GetNumPages(); ++i)
            ar << static_cast<int32_t>(GetIDFromIndex(i)) << static_cast<BYTE>(IsPageVisible(i) ? 0 : 1);
        ar << static_cast<int32_t>(m_bDragShowContent);
        return;
    }
    const int nSchema = KTFF::SerializeSchema(ar, kSchema, kBarletSchema);
    int32_t nCount = 0, nCurrent = -1;
    ar >> nCount >> nCurrent;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nID = 0;
        BYTE nHidden = 0;
        ar >> nID >> nHidden;
        // A page that the pool lacks, or that another barlet holds already, is left out.
        Page* pPage = m_pManager->GetPage(nID);
        if (!pPage || m_pManager->GetBarletFromPage(nID))
            continue;
        const int nIndex = AddPage(pPage, true);
        ShowPageByIndex(nIndex, nHidden ? 0 : 1, true);
    }
    if (nSchema >= kBarletSchema)
    {
        int32_t nFullDrag = 0;
        ar >> nFullDrag;
        m_bDragShowContent = nFullDrag != 0;
    }
    DoSize();
    SetCurSel(nCurrent >= 0 && nCurrent < GetNumPages() ? nCurrent : (GetNumPages() > 0 ? 0 : -1));
}

// ---- The manager

BYTE Manager::StatusOf(const Barlet& barlet) const
{
    if (!barlet.GetDockedSide())
        return kFloating;
    if (barlet.m_dwStyle & CBRS_ALIGN_LEFT)
        return kDockedLeft;
    if (barlet.m_dwStyle & CBRS_ALIGN_RIGHT)
        return kDockedRight;
    return kFloating;
}

CPoint Manager::TopLeftOf(const Barlet& barlet) const
{
    if (barlet.GetDockedSide())
        return {0, 0};
    CRect rect;
    barlet.GetRect(rect);
    return rect.TopLeft();
}

void Manager::PlaceRestored(Barlet* pBarlet, BYTE nStatus, CPoint ptTopLeft, CSize sizePage)
{
    if (!m_pFrame || !pBarlet->m_hWnd)
        return;
    if (nStatus & kDockedLeft)
    {
        m_pFrame->DockControlBar(pBarlet, AFX_IDW_DOCKBAR_LEFT);
    }
    else if (nStatus & kDockedRight)
    {
        m_pFrame->DockControlBar(pBarlet, AFX_IDW_DOCKBAR_RIGHT);
    }
    else
    {
        CRect rect(ptTopLeft, sizePage);
        if (!GAXIsOnScreen(rect))
            GAXMoveToMonitor(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &rect, kMonitorMargin, false);
        const auto skips = pBarlet->SkipLayouts(1);
        pBarlet->FloatControlBar(m_pFrame, rect.TopLeft(), CBRS_ALIGN_TOP);
    }
    // The docking layer sends as many sizes as it likes: the stored page size holds.
    pBarlet->SetPageSize(sizePage);
}

bool Manager::GetProperties(IClassProperty* pNode) const
{
    if (!m_pages.empty())
    {
        IClassProperty* pPool = pNode->CreateChild(kPagePool);
        for (const Page* pPage : m_pages)
        {
            IClassProperty* pItem = IClassProperty::ITEM_TAG ? pPool->CreateChild(IClassProperty::ITEM_TAG) : pPool;
            pPage->GetProperties(pItem);
        }
    }
    GAXSetPropertyInt(pNode, kPagePool, GetNumPages(), GetNumPages());
    GAXSetPropertyByte(pNode, L"IsVisible", m_bVisible ? 1 : 0, 1);
    for (const Barlet* pBarlet : m_barlets)
    {
        IClassProperty* pEntry = pNode->CreateChild(kBarlet);
        if (!pBarlet->GetDockedSide())
            GAXSetPropertyTopLeft(pEntry, TopLeftOf(*pBarlet));
        GAXSetPropertySize(pEntry, L"PageSize", pBarlet->GetPageSize());
        GAXSetPropertyStatus(pEntry, StatusOf(*pBarlet), 0);
        pBarlet->GetProperties(pEntry->CreateChild(kBarlet));
    }
    return true;
}

bool Manager::SetProperties(IClassProperty* pNode)
{
    // The pool stays as the host built it: stored entries go to as many pages as both hold.
    if (const IClassProperty* pPool = pNode->GetChild(kPagePool))
    {
        const std::vector<IClassProperty*> items = pPool->GetChildren(IClassProperty::ITEM_TAG);
        for (size_t i = 0; i < items.size() && i < m_pages.size(); ++i)
        {
            if (!m_pages[i]->SetProperties(items[i]))
                return false;
        }
    }
    bool bVisible = true;
    GAXGetPropertyBool(pNode, L"IsVisible", bVisible);
    m_bVisible = bVisible;
    for (IClassProperty* pEntry : pNode->GetChildren(kBarlet))
    {
        CPoint ptTopLeft(0, 0);
        CSize sizePage(0, 0);
        BYTE nStatus = 0;
        GAXGetPropertyTopLeft(pEntry, ptTopLeft);
        GAXGetPropertySize(pEntry, L"PageSize", sizePage);
        GAXGetPropertyStatus(pEntry, nStatus);
        if (!IsStoredPlace(ptTopLeft, sizePage))
            return false;
        Barlet* pBarlet = AddBarlet(&sizePage, false);
        PlaceRestored(pBarlet, nStatus, ptTopLeft, sizePage);
        if (IClassProperty* pOwn = pEntry->GetChild(kBarlet))
            pBarlet->SetProperties(pOwn);
    }
    return true;
}

void Manager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        KTFF::SerializeSchema(ar, kSchema, kSchema);
        ar << static_cast<int32_t>(GetNumPages()) << static_cast<int32_t>(GetNumBarlets())
           << static_cast<BYTE>(m_bVisible ? 1 : 0);
        for (Page* pPage : m_pages)
            pPage->Serialize(ar);
        for (Barlet* pBarlet : m_barlets)
        {
            const CPoint pt = TopLeftOf(*pBarlet);
            const CSize size = pBarlet->GetPageSize();
            ar << static_cast<int32_t>(pt.x) << static_cast<int32_t>(pt.y) << static_cast<int32_t>(size.cx)
               << static_cast<int32_t>(size.cy) << StatusOf(*pBarlet);
            pBarlet->Serialize(ar);
        }
        return;
    }
    KTFF::SerializeSchema(ar, kSchema, kSchema);
    RemoveAllBarlets();
    int32_t nPages = 0, nBarlets = 0;
    BYTE nVisible = 1;
    ar >> nPages >> nBarlets >> nVisible;
    // Surplus page records are read and dropped, so that what follows them is read as it was written.
    for (int32_t i = 0; i < nPages; ++i)
    {
        if (i < GetNumPages())
        {
            m_pages[static_cast<size_t>(i)]->Serialize(ar);
        }
        else
        {
            Page spare(0);
            spare.Serialize(ar);
        }
    }
    for (int32_t i = 0; i < nBarlets; ++i)
    {
        int32_t nCoordinates[4] = {};
        if (ar.Read(nCoordinates, sizeof nCoordinates) != sizeof nCoordinates)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        BYTE nStatus = 0;
        ar >> nStatus;
        const CSize sizePage(nCoordinates[2], nCoordinates[3]);
        if (!IsStoredPlace(CPoint(nCoordinates[0], nCoordinates[1]), sizePage))
            AfxThrowArchiveException(CArchiveException::genericException);
        Barlet* pBarlet = AddBarlet(&sizePage, false);
        PlaceRestored(pBarlet, nStatus, CPoint(nCoordinates[0], nCoordinates[1]), sizePage);
        pBarlet->Serialize(ar);
    }
    // Once, after the last barlet: a page stored as hidden stays hidden.
    CheckIfAllPagesHidden();
    m_bVisible = nVisible != 0;
    ShowBarlets(m_bVisible);
}

void Manager::SaveState() const
{
    CSharedFile file(GMEM_MOVEABLE, kSaveGrowth);
    KTCompressionArchive archive;
    if (!archive.NewArchive(&file))
        return;
    const KTBinaryMarshall marshall(archive);
    const auto pSession = KTClassPropertySession::Create();
    pSession->AttachMarshall(&marshall);
    pSession->SetMode(KTClassPropertySession::Mode::Saving);
    pSession->SetWritesAllValues(false);
    IClassProperty* pRoot = pSession->GetRoot(L"document", GetFork());
    if (GetOutputRuntimeClassName().IsEmpty() || !pSession->WriteObject(pRoot, *this))
        return;
    if (XMLSaveAllUsedForksToArchive(*pSession, archive) < 0 || !archive.CloseArchive(false))
        return;
    KTAppRegistry::GetAppUser()->Set(kSection, kValue, file);
}

bool Manager::LoadState()
{
    CSharedFile file(GMEM_MOVEABLE, kLoadGrowth);
    if (!KTAppRegistry::GetAppUser()->Get(kSection, kValue, file))
        return false;
    file.SeekToBegin();
    if (!KTFileName::IsCompressionArchiveFile(file))
        return KTFileName::LoadLegacy(file, *this);
    try
    {
        KTCompressionArchive archive;
        if (!archive.OpenArchive(&file))
            return false;
        const KTBinaryMarshall marshall(archive);
        const auto pSession = KTClassPropertySession::Create();
        pSession->AttachMarshall(&marshall);
        if (XMLLoadAllForksFromArchive(*pSession, archive) < 0)
            return false;
        pSession->SetMode(KTClassPropertySession::Mode::Loading);
        const IClassProperty* pRoot = pSession->GetRoot(L"document", GetFork());
        return pRoot && pSession->ReadObject(pRoot, *this);
    }
    catch (const CException&)
    {
        return false;
    }
}
} // namespace GAXStudio
