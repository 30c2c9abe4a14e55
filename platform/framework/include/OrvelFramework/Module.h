#pragma once

// The modules of the process and their resources.
//
// The resource chain is searched in this order: the application's resource handle; the extension modules, the one
// loaded last first; the system extension modules; the framework itself. So a host can replace any resource of a
// library.

#include <OrvelFramework/String.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// What an extension DLL keeps about itself, in a static variable.
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    /// Where its resources come from: the DLL itself, unless it puts a localisation module here before joining the
    /// chain.
    HMODULE hResource = nullptr;
};

/// Fills the record when the DLL is attached. False without a module.
ORVELFRAMEWORK_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE hModule);

/// Deletes the module's `CDynLinkLibrary` when the DLL is detached; with `bAll`, those of all modules.
ORVELFRAMEWORK_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL bAll = FALSE);

/// An extension module's place in the chain, through which its resources and classes are found. Create it with `new`:
/// the chain owns it.
class ORVELFRAMEWORK_API CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& module, BOOL bSystem = FALSE);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    virtual ~CDynLinkLibrary();

    const HMODULE m_hModule;
    HMODULE m_hResource;
    const BOOL m_bSystem;
};

/// The application's executable.
ORVELFRAMEWORK_API HINSTANCE AfxGetInstanceHandle();

/// The head of the resource chain: the executable, unless the application has set another module.
ORVELFRAMEWORK_API HINSTANCE AfxGetResourceHandle();
ORVELFRAMEWORK_API void AfxSetResourceHandle(HINSTANCE hResource);

/// The framework's own DLL, which holds the stock strings and cursors.
ORVELFRAMEWORK_API HINSTANCE AfxGetFrameworkHandle();

/// The executable and then the extension DLLs themselves, in the order of the chain.
ORVELFRAMEWORK_API std::vector<HINSTANCE> AfxGetCodeModules();

/// The module whose image holds the address, or null.
ORVELFRAMEWORK_API HINSTANCE ModuleAtAddress(const void* pAddress);

/// The first module of the chain with that resource, of any type. When none has it, the application's resource handle.
ORVELFRAMEWORK_API HINSTANCE AfxFindResourceHandle(LPCWSTR pszName, LPCWSTR pszType);

/// The same for one entry of a string table.
ORVELFRAMEWORK_API HINSTANCE AfxFindStringResourceHandle(UINT nID);

/// A resource's bytes, valid while the module is loaded. Empty when it is missing.
ORVELFRAMEWORK_API std::span<const BYTE> ResourceBytes(HINSTANCE hModule, LPCWSTR pszName, LPCWSTR pszType);

/// An entry of a string table, without a terminator, valid while the module is loaded. Empty when it is missing.
ORVELFRAMEWORK_API std::wstring_view StringResource(HINSTANCE hModule, UINT nID);

/// Reads the fields of a resource, or of any other block of bytes, one after another, and never past its end.
///
/// A read that does not fit answers zero or nothing, as does every later one. So read all the fields, then ask
/// `IsGood`.
class ORVELFRAMEWORK_API ResourceReader
{
public:
    /// A field of a dialog template that holds either a text or a number.
    struct NameOrOrdinal
    {
        CString strName;
        WORD nOrdinal = 0;
    };

    explicit ResourceReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}
    /// A missing resource reads as one without bytes.
    ResourceReader(HINSTANCE hModule, LPCWSTR pszName, LPCWSTR pszType);

    /// False once a read has gone past the end.
    bool IsGood() const { return m_bGood; }
    size_t Offset() const { return m_nOffset; }
    size_t Remaining() const { return m_bytes.size() - m_nOffset; }

    /// A number or a plain structure, at any alignment.
    template <class Field>
    Field Read()
    {
        static_assert(std::is_trivially_copyable_v<Field>);
        Field field{};
        CopyTo(&field, sizeof field);
        return field;
    }

    /// The bytes of `nCount` items, in place. A count too large to multiply simply does not fit.
    std::span<const BYTE> ReadBytes(size_t nCount, size_t nItemSize = 1);
    /// UTF-16 text and its terminator.
    CString ReadString();
    /// 0xFFFF and a number, or else text.
    NameOrOrdinal ReadNameOrOrdinal();

    void Skip(size_t nBytes) { ReadBytes(nBytes); }
    /// Moves on to the next multiple of `nBoundary` from the start, or to the end if that comes first.
    void Align(size_t nBoundary);

private:
    void CopyTo(void* pField, size_t nSize);

    std::span<const BYTE> m_bytes;
    size_t m_nOffset = 0;
    bool m_bGood = true;
};
