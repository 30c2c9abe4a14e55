#include "ModuleIds.h"

#include <support/Support.h>

#include <OrvelFramework/File.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/StockIds.h>

namespace
{
using testing::ElementsAre;

struct FirstBase
{
    virtual ~FirstBase() = default;
    int nMark = 7;
};

/// `CObject` is a second and a virtual base, the constructor is private, and the stored name is not the C++ name.
class Record : public FirstBase, public virtual CObject
{
    Record() = default;
    DECLARE_SERIAL(Record)
};
IMPLEMENT_SERIAL_AS(Record, CObject, VERSIONABLE_SCHEMA | 10, "StoredRecord")

auto Load(const wchar_t* pszName)
{
    return std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)>(LoadLibraryW(FixturePath(pszName).c_str()),
                                                                FreeLibrary);
}

std::wstring StringOf(UINT nID)
{
    return CString(MAKEINTRESOURCEW(nID)).GetString();
}

TEST(RuntimeClass, CreatesAnObjectFromItsStoredName)
{
    const CRuntimeClass* pClass = CRuntimeClass::FromName(L"StoredRecord");
    ASSERT_EQ(pClass, RUNTIME_CLASS(Record));

    const std::unique_ptr<CObject> pObject(pClass->CreateObject());
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    EXPECT_TRUE(pObject->IsSerializable());
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CFile)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(Record, pObject.get())->nMark, 7);

    for (const char* pszName : {"Record", "storedrecord", "Stored", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(CRuntimeClass::FromName(pszName), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CFile)->CreateObject(), nullptr);
}

TEST(RuntimeClass, ADumpNamesTheMostDerivedClassAndItsAddress)
{
    const std::unique_ptr<CObject> pObject(RUNTIME_CLASS(Record)->CreateObject());
    pObject->AssertValid();
    std::wstring text;
    CDumpContext dc(text);
    pObject->Dump(dc);
    const std::wstring prefix = L"StoredRecord at 0x";
    ASSERT_TRUE(text.starts_with(prefix) && text.ends_with(L"\n")) << text;
    EXPECT_EQ(std::wcstoull(text.c_str() + prefix.size(), nullptr, 16), reinterpret_cast<uintptr_t>(pObject.get()));

    text.clear();
    dc << -12 << L" " << static_cast<const char*>(nullptr);
    EXPECT_EQ(text, L"-12 (null)");
}

TEST(RuntimeClass, FindsAModulesClassesWhileItIsLoadedButTheApplicationsFirst)
{
    {
        const auto extension = Load(L"Extension.dll");
        const CRuntimeClass* pClass = CRuntimeClass::FromName("ExtensionFile");
        ASSERT_NE(pClass, nullptr);

        const std::unique_ptr<CObject> pObject(pClass->CreateObject());
        EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CFile)));
        EXPECT_TRUE(pObject->IsKindOf("CFile"));
        EXPECT_FALSE(pObject->IsKindOf("CSharedFile"));
        EXPECT_NE(dynamic_cast<CMemFile*>(pObject.get()), nullptr);
        EXPECT_FALSE(pObject->IsSerializable());
        EXPECT_EQ(CRuntimeClass::FromName("StoredRecord"), RUNTIME_CLASS(Record));
    }
    EXPECT_EQ(CRuntimeClass::FromName("ExtensionFile"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("StoredRecord"), RUNTIME_CLASS(Record));
}

TEST(ResourceChain, SearchesTheApplicationThenTheModulesThenTheFramework)
{
    auto extension = Load(L"Extension.dll");
    const LPCWSTR pszData = MAKEINTRESOURCEW(IDR_EXTENSION_DATA);

    EXPECT_EQ(StringOf(IDS_EVERYWHERE), L"application");
    EXPECT_EQ(StringOf(IDS_EXTENSION_ONLY), L"extension");
    EXPECT_NE(StringOf(AFX_IDS_IDLEMESSAGE), L"");
    EXPECT_EQ(AfxFindResourceHandle(pszData, L"SWATCHES"), extension.get());
    EXPECT_THAT(ResourceBytes(extension.get(), pszData, L"SWATCHES").first(4), ElementsAre(1, 2, 3, 4));

    CString strText = L"kept";
    EXPECT_FALSE(strText.LoadString(IDS_NOWHERE));
    EXPECT_FALSE(strText.LoadString(AfxGetInstanceHandle(), IDS_EXTENSION_ONLY));
    EXPECT_STREQ(strText, L"kept");

    extension.reset();
    EXPECT_EQ(StringOf(IDS_EXTENSION_ONLY), L"");
    EXPECT_EQ(AfxFindResourceHandle(pszData, L"SWATCHES"), AfxGetInstanceHandle());
}

TEST(ResourceChain, PutsALaterModuleFirstUnlessItIsASystemModule)
{
    const auto extension = Load(L"Extension.dll");
    const auto translation = Load(L"Translation.dll");

    for (const BOOL bSystem : {FALSE, TRUE})
    {
        // A module without strings of its own, which takes them from a translation.
        AFX_EXTENSION_MODULE later;
        ASSERT_TRUE(AfxInitExtensionModule(later, GetModuleHandleW(L"gdi32.dll")));
        later.hResource = translation.get();
        new CDynLinkLibrary(later, bSystem);

        EXPECT_EQ(StringOf(IDS_LIBRARIES_ONLY), bSystem ? L"extension" : L"translation");
        AfxTermExtensionModule(later);
        EXPECT_EQ(StringOf(IDS_LIBRARIES_ONLY), L"extension");
    }
}

TEST(ResourceReading, ReadsFieldsAndFailsWhereverTheBytesAreCut)
{
    constexpr BYTE kBytes[] = {9, 0, 0, 0, 0xFF, 0xFF, 0x80, 0, 'H', 0, 'i', 0, 0, 0, 1, 2, 3, 4};
    for (size_t nSize = 0; nSize <= sizeof kBytes; ++nSize)
    {
        ResourceReader reader({kBytes, nSize});
        const BYTE nFirst = reader.Read<BYTE>();
        reader.Align(4);
        const auto ordinal = reader.ReadNameOrOrdinal();
        const auto name = reader.ReadNameOrOrdinal();
        const DWORD dwLast = reader.Read<DWORD>();

        ASSERT_EQ(reader.IsGood(), nSize == sizeof kBytes) << nSize;
        EXPECT_EQ(nFirst, nSize >= 1 ? 9 : 0);
        EXPECT_EQ(ordinal.nOrdinal, nSize >= 8 ? 0x80 : 0);
        EXPECT_STREQ(name.strName, nSize >= 14 ? L"Hi" : L"");
        EXPECT_EQ(dwLast, reader.IsGood() ? 0x04030201u : 0u);
    }

    ResourceReader reader(kBytes);
    EXPECT_TRUE(reader.ReadBytes(SIZE_MAX / 2 + 2, 2).empty()) << "the product wraps round to 2";
    EXPECT_FALSE(reader.IsGood());
}
/// The names of the DLLs that a loaded module imports, in lower case.
std::vector<std::string> ImportsOf(HMODULE hModule)
{
    const auto* pBase = reinterpret_cast<const BYTE*>(hModule);
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    for (auto* pImport = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + directory.VirtualAddress);
         directory.VirtualAddress && pImport->Name; ++pImport)
    {
        std::string name = reinterpret_cast<const char*>(pBase + pImport->Name);
        std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        names.push_back(name);
    }
    return names;
}

TEST(VisualStyles, AreLoadedOnFirstUseSoTheFrameworkLoadsWithoutThem)
{
    const HMODULE hFramework = GetModuleHandleW(L"OrvelFrameworkU.dll");
    ASSERT_NE(hFramework, nullptr);
    const std::vector<std::string> imports = ImportsOf(hFramework);
    EXPECT_THAT(imports, testing::Contains("user32.dll"));
    EXPECT_THAT(imports, testing::Not(testing::Contains("uxtheme.dll")));
}
} // namespace
