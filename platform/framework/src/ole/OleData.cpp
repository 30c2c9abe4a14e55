#include <OrvelFramework/OleData.h>

#include <algorithm>
#include <cstring>

namespace
{
FORMATETC GlobalFormat(CLIPFORMAT nFormat)
{
    return {nFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

HGLOBAL CopyGlobal(HGLOBAL hSource)
{
    const SIZE_T nSize = ::GlobalSize(hSource);
    const HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nSize);
    if (!hCopy)
        return nullptr;
    const void* pFrom = ::GlobalLock(hSource);
    void* pTo = ::GlobalLock(hCopy);
    if (pFrom && pTo)
        std::memcpy(pTo, pFrom, nSize);
    ::GlobalUnlock(hCopy);
    ::GlobalUnlock(hSource);
    return hCopy;
}

/// What a COM object with one interface besides IUnknown shares with all others: it counts its references, and goes
/// with the last.
template <class Object, class Interface, const IID& kInterfaceID>
class RefCounted : public Interface
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == kInterfaceID)
        {
            *ppv = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_nRefs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG nRefs = --m_nRefs;
        if (!nRefs)
            delete static_cast<Object*>(this);
        return nRefs;
    }

private:
    ULONG m_nRefs = 0;
};

/// Hands out the formats of a snapshot, one by one.
class FormatEnumerator final : public RefCounted<FormatEnumerator, IEnumFORMATETC, IID_IEnumFORMATETC>
{
public:
    explicit FormatEnumerator(std::vector<FORMATETC> formats, ULONG nNext = 0)
        : m_formats(std::move(formats)), m_nNext(nNext)
    {
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG nWanted, FORMATETC* pFormats, ULONG* pnFetched) override
    {
        ULONG nFetched = 0;
        while (nFetched < nWanted && m_nNext < m_formats.size())
            pFormats[nFetched++] = m_formats[m_nNext++];
        if (pnFetched)
            *pnFetched = nFetched;
        return nFetched == nWanted ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG nCount) override
    {
        m_nNext = std::min<ULONG>(m_nNext + nCount, static_cast<ULONG>(m_formats.size()));
        return m_nNext < m_formats.size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        m_nNext = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** ppClone) override
    {
        *ppClone = new FormatEnumerator(m_formats, m_nNext);
        (*ppClone)->AddRef();
        return S_OK;
    }

private:
    std::vector<FORMATETC> m_formats;
    ULONG m_nNext;
};
} // namespace

/// The cache, as OLE sees it. The source holds one reference and lets go of it when it goes.
class COleDataSource::DataObject final : public RefCounted<COleDataSource::DataObject, IDataObject, IID_IDataObject>
{
public:
    ~DataObject() { Empty(); }

    void Cache(CLIPFORMAT nFormat, HGLOBAL hGlobal)
    {
        for (Entry& entry : m_entries)
            if (entry.nFormat == nFormat)
            {
                ::GlobalFree(entry.hGlobal);
                entry.hGlobal = hGlobal;
                return;
            }
        m_entries.push_back({nFormat, hGlobal});
    }

    void Empty()
    {
        for (const Entry& entry : m_entries)
            ::GlobalFree(entry.hGlobal);
        m_entries.clear();
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) override
    {
        const Entry* pEntry = Find(pFormat);
        if (!pEntry)
            return DV_E_FORMATETC;
        const HGLOBAL hCopy = CopyGlobal(pEntry->hGlobal);
        if (!hCopy)
            return E_OUTOFMEMORY;
        pMedium->tymed = TYMED_HGLOBAL;
        pMedium->hGlobal = hCopy;
        pMedium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFormat) override
    {
        return Find(pFormat) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override
    {
        pOut->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override
    {
        if (dwDirection != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> formats;
        for (const Entry& entry : m_entries)
            formats.push_back(GlobalFormat(entry.nFormat));
        *ppEnum = new FormatEnumerator(std::move(formats));
        (*ppEnum)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    struct Entry
    {
        CLIPFORMAT nFormat;
        HGLOBAL hGlobal;
    };

    const Entry* Find(const FORMATETC* pFormat) const
    {
        if (!pFormat || !(pFormat->tymed & TYMED_HGLOBAL) || pFormat->dwAspect != DVASPECT_CONTENT)
            return nullptr;
        for (const Entry& entry : m_entries)
            if (entry.nFormat == pFormat->cfFormat)
                return &entry;
        return nullptr;
    }

    std::vector<Entry> m_entries;
};

COleDataSource::COleDataSource() : m_pDataObject(new DataObject)
{
    m_pDataObject->AddRef();
}

COleDataSource::~COleDataSource()
{
    m_pDataObject->Release();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT nFormat, HGLOBAL hGlobal)
{
    m_pDataObject->Cache(nFormat, hGlobal);
}

void COleDataSource::Empty()
{
    m_pDataObject->Empty();
}

IDataObject* COleDataSource::GetDataObject() const
{
    return m_pDataObject;
}

// ---- Received data

void COleDataObject::Attach(IDataObject* pDataObject, BOOL bAutoRelease)
{
    Release();
    m_pDataObject = pDataObject;
    m_bAutoRelease = bAutoRelease != FALSE;
}

IDataObject* COleDataObject::Detach()
{
    IDataObject* pDataObject = m_pDataObject;
    m_pDataObject = nullptr;
    m_bAutoRelease = false;
    return pDataObject;
}

void COleDataObject::Release()
{
    if (m_pDataObject && m_bAutoRelease)
        m_pDataObject->Release();
    m_pDataObject = nullptr;
    m_bAutoRelease = false;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT nFormat) const
{
    FORMATETC format = GlobalFormat(nFormat);
    return m_pDataObject && m_pDataObject->QueryGetData(&format) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT nFormat) const
{
    if (!m_pDataObject)
        return nullptr;
    FORMATETC format = GlobalFormat(nFormat);
    STGMEDIUM medium{};
    if (FAILED(m_pDataObject->GetData(&format, &medium)))
        return nullptr;
    if (medium.tymed == TYMED_HGLOBAL && !medium.pUnkForRelease)
        return medium.hGlobal;
    // A block that another object still owns is copied, and the medium given back.
    const HGLOBAL hCopy = medium.tymed == TYMED_HGLOBAL ? CopyGlobal(medium.hGlobal) : nullptr;
    ::ReleaseStgMedium(&medium);
    return hCopy;
}
