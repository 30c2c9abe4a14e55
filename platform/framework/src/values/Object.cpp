#include <OrvelFramework/Object.h>

#include <OrvelFramework/Module.h>
#include <OrvelFramework/String.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <vector>

namespace
{
struct RegisteredClass
{
    CRuntimeClass* pClass;
    HINSTANCE hModule;
};

struct ClassTable
{
    std::mutex mutex;
    std::vector<RegisteredClass> classes;
};

ClassTable& Table()
{
    static ClassTable s_table;
    return s_table;
}
} // namespace

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBase) const
{
    for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->m_pfnGetBaseClass())
        if (pClass == pBase)
            return true;
    return false;
}

bool CRuntimeClass::IsDerivedFrom(const char* pszName) const
{
    for (const CRuntimeClass* pClass = this; pClass && pszName; pClass = pClass->m_pfnGetBaseClass())
        if (std::string_view(pszName) == pClass->m_lpszClassName)
            return true;
    return false;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR pszName)
{
    if (!pszName)
        return nullptr;

    std::vector<RegisteredClass> namesakes;
    {
        const std::scoped_lock lock(Table().mutex);
        for (const RegisteredClass& entry : Table().classes)
            if (std::string_view(pszName) == entry.pClass->m_lpszClassName)
                namesakes.push_back(entry);
    }

    for (const HINSTANCE hModule : AfxGetCodeModules())
        if (const auto it = std::ranges::find(namesakes, hModule, &RegisteredClass::hModule); it != namesakes.end())
            return it->pClass;
    return namesakes.empty() ? nullptr : namesakes.front().pClass;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR pszName)
{
    return FromName(CStringA(pszName));
}

CObject::~CObject() = default;

CRuntimeClass* CObject::GetThisClass()
{
    static CRuntimeClass s_class{"CObject", CRuntimeClass::kNoSchema, nullptr,
                                 []() -> CRuntimeClass* { return nullptr; }};
    return &s_class;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const
{
    dc << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this) << "\n";
}

CDumpContext& CDumpContext::operator<<(const wchar_t* pszText)
{
    if (!pszText)
        pszText = L"(null)";
    if (m_pText)
        m_pText->append(pszText);
    else
        ::OutputDebugStringW(pszText);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const char* pszText)
{
    std::wstring wide;
    for (const char* p = pszText ? pszText : "(null)"; *p; ++p)
        wide.push_back(static_cast<unsigned char>(*p));
    return *this << wide.c_str();
}

CDumpContext& CDumpContext::operator<<(long long nValue)
{
    return *this << std::to_wstring(nValue).c_str();
}

CDumpContext& CDumpContext::operator<<(const void* pAddress)
{
    wchar_t szAddress[2 + 2 * sizeof(void*) + 1];
    ::swprintf(szAddress, std::size(szAddress), L"0x%0*llX", int(2 * sizeof(void*)),
               static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pAddress)));
    return *this << szAddress;
}

ClassRegistration::ClassRegistration(CRuntimeClass* pClass) : m_pClass(pClass)
{
    const RegisteredClass entry{pClass, ModuleAtAddress(pClass)};
    const std::scoped_lock lock(Table().mutex);
    Table().classes.push_back(entry);
}

ClassRegistration::~ClassRegistration()
{
    const std::scoped_lock lock(Table().mutex);
    std::erase_if(Table().classes, [this](const RegisteredClass& entry) { return entry.pClass == m_pClass; });
}
