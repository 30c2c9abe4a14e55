#include <OrvelFramework/Module.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace
{
/// The extension modules in the order of searching. Modules come and go on any thread, so searches work on a copy.
class ModuleChain
{
public:
    void Add(CDynLinkLibrary* pLibrary)
    {
        const std::scoped_lock lock(m_mutex);
        const auto itFirstOfKind = std::ranges::find_if(
            m_libraries, [&](const CDynLinkLibrary* pOther) { return pOther->m_bSystem || !pLibrary->m_bSystem; });
        m_libraries.insert(itFirstOfKind, pLibrary);
    }

    void Remove(CDynLinkLibrary* pLibrary)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase(m_libraries, pLibrary);
    }

    /// The first entry of that module, or of any module for null.
    CDynLinkLibrary* Find(HMODULE hModule)
    {
        const std::scoped_lock lock(m_mutex);
        for (CDynLinkLibrary* pLibrary : m_libraries)
            if (!hModule || pLibrary->m_hModule == hModule)
                return pLibrary;
        return nullptr;
    }

    /// The head, then the chosen handle of each entry, then the framework.
    std::vector<HINSTANCE> Handles(HINSTANCE hHead, const HMODULE CDynLinkLibrary::*pHandle)
    {
        const HINSTANCE hFramework = AfxGetFrameworkHandle();
        const std::scoped_lock lock(m_mutex);
        std::vector<HINSTANCE> handles;
        handles.reserve(m_libraries.size() + 2);
        handles.push_back(hHead);
        for (const CDynLinkLibrary* pLibrary : m_libraries)
            handles.push_back(pLibrary->*pHandle);
        handles.push_back(hFramework);
        return handles;
    }

private:
    std::mutex m_mutex;
    std::vector<CDynLinkLibrary*> m_libraries;
};

ModuleChain& Chain()
{
    static ModuleChain s_chain;
    return s_chain;
}

std::atomic<HINSTANCE> s_hApplicationResources;

template <class Predicate>
HINSTANCE FirstResourceModule(Predicate hasResource)
{
    const std::vector<HINSTANCE> modules = Chain().Handles(AfxGetResourceHandle(), &CDynLinkLibrary::m_hResource);
    const auto it = std::ranges::find_if(modules, hasResource);
    return it != modules.end() ? *it : modules.front();
}
} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE hModule)
{
    if (!module.bInitialized && hModule)
        module = {TRUE, hModule, hModule};
    return module.bInitialized;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL bAll)
{
    if (!module.bInitialized)
        return;
    while (const CDynLinkLibrary* pLibrary = Chain().Find(bAll ? nullptr : module.hModule))
        delete pLibrary;
    module.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& module, BOOL bSystem)
    : m_hModule(module.hModule), m_hResource(module.hResource), m_bSystem(bSystem)
{
    Chain().Add(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    Chain().Remove(this);
}

HINSTANCE AfxGetInstanceHandle()
{
    return GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    const HINSTANCE hResource = s_hApplicationResources;
    return hResource ? hResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hResource)
{
    s_hApplicationResources = hResource;
}

HINSTANCE AfxGetFrameworkHandle()
{
    static const HINSTANCE s_hFramework = ModuleAtAddress(&s_hApplicationResources);
    return s_hFramework;
}

std::vector<HINSTANCE> AfxGetCodeModules()
{
    return Chain().Handles(AfxGetInstanceHandle(), &CDynLinkLibrary::m_hModule);
}

HINSTANCE ModuleAtAddress(const void* pAddress)
{
    HMODULE hModule = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(pAddress), &hModule);
    return hModule;
}

HINSTANCE AfxFindResourceHandle(LPCWSTR pszName, LPCWSTR pszType)
{
    return FirstResourceModule([&](HINSTANCE hModule) { return FindResourceW(hModule, pszName, pszType) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT nID)
{
    return FirstResourceModule([&](HINSTANCE hModule) { return !StringResource(hModule, nID).empty(); });
}

std::span<const BYTE> ResourceBytes(HINSTANCE hModule, LPCWSTR pszName, LPCWSTR pszType)
{
    const HRSRC hFound = FindResourceW(hModule, pszName, pszType);
    const void* pBytes = hFound ? LockResource(LoadResource(hModule, hFound)) : nullptr;
    if (!pBytes)
        return {};
    return {static_cast<const BYTE*>(pBytes), SizeofResource(hModule, hFound)};
}

std::wstring_view StringResource(HINSTANCE hModule, UINT nID)
{
    // Strings are stored in blocks, numbered from 1, as a length and that many characters each.
    constexpr UINT kStringsPerBlock = 16;
    if (nID > MAXWORD)
        return {};

    ResourceReader block(hModule, MAKEINTRESOURCEW(nID / kStringsPerBlock + 1), RT_STRING);
    std::span<const BYTE> text;
    for (UINT nEntry = 0; nEntry <= nID % kStringsPerBlock; ++nEntry)
        text = block.ReadBytes(block.Read<WORD>(), sizeof(wchar_t));
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size() / sizeof(wchar_t)};
}

ResourceReader::ResourceReader(HINSTANCE hModule, LPCWSTR pszName, LPCWSTR pszType)
    : m_bytes(ResourceBytes(hModule, pszName, pszType))
{
}

std::span<const BYTE> ResourceReader::ReadBytes(size_t nCount, size_t nItemSize)
{
    if (nItemSize > 0 && nCount > Remaining() / nItemSize)
    {
        m_bGood = false;
        m_nOffset = m_bytes.size();
        return {};
    }
    const std::span<const BYTE> bytes = m_bytes.subspan(m_nOffset, nCount * nItemSize);
    m_nOffset += bytes.size();
    return bytes;
}

CString ResourceReader::ReadString()
{
    CString strText;
    while (const wchar_t ch = Read<wchar_t>())
        strText += ch;
    return m_bGood ? strText : CString();
}

ResourceReader::NameOrOrdinal ResourceReader::ReadNameOrOrdinal()
{
    constexpr WORD kOrdinalFollows = 0xFFFF;
    if (ResourceReader(*this).Read<WORD>() != kOrdinalFollows)
        return {ReadString()};
    Skip(sizeof kOrdinalFollows);
    return {{}, Read<WORD>()};
}

void ResourceReader::Align(size_t nBoundary)
{
    Skip(std::min((nBoundary - m_nOffset % nBoundary) % nBoundary, Remaining()));
}

void ResourceReader::CopyTo(void* pField, size_t nSize)
{
    if (const std::span<const BYTE> bytes = ReadBytes(nSize); !bytes.empty())
        std::memcpy(pField, bytes.data(), nSize);
}
