// The visual-style library, loaded at the first call of one of its functions rather than when the program starts, so
// that the libraries run where it is missing, with the classic look.
//
// Each of its functions that the libraries call has a pointer here, in the place and under the name of the one that
// its import library would give. The pointer starts at a function that finds the real one, puts it in its own place
// and calls it. Where the library or the function is missing, it answers as a system without visual styles does:
// no theme, not active, E_NOTIMPL. A function that is not listed here does not link.

#include <windows.h>

#include <uxtheme.h>

#include <type_traits>

namespace
{
HMODULE Library()
{
    static const HMODULE s_hLibrary = ::LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return s_hLibrary;
}

template <class Function>
struct Import;

template <class R, class... Arguments>
struct Import<R(WINAPI*)(Arguments...)>
{
    using Function = R(WINAPI*)(Arguments...);

    template <Function& pfnImport, const char* pszName>
    static R WINAPI First(Arguments... arguments)
    {
        const FARPROC pfnFound = Library() ? ::GetProcAddress(Library(), pszName) : nullptr;
        pfnImport = pfnFound ? reinterpret_cast<Function>(reinterpret_cast<void*>(pfnFound)) : &Missing;
        return pfnImport(arguments...);
    }

    static R WINAPI Missing(Arguments...)
    {
        if constexpr (std::is_same_v<R, HRESULT>)
            return E_NOTIMPL;
        else if constexpr (!std::is_void_v<R>)
            return R{};
    }

    /// What the 32-bit name of a function of the system says after its @: each argument takes whole words.
    static constexpr int nArgumentBytes = (0 + ... + ((static_cast<int>(sizeof(Arguments)) + 3) / 4 * 4));
};
} // namespace

#ifdef _WIN64
#define ORVEL_IMPORT_SYMBOL(name, bytes) "__imp_" #name
#define ORVEL_CHECK_ARGUMENT_BYTES(name, bytes)
#else
#define ORVEL_IMPORT_SYMBOL(name, bytes) "__imp__" #name "@" #bytes
#define ORVEL_CHECK_ARGUMENT_BYTES(name, bytes) static_assert(Import<decltype(&::name)>::nArgumentBytes == bytes);
#endif

#define ORVEL_LOAD_ON_FIRST_USE(name, bytes)                                                                           \
    namespace                                                                                                          \
    {                                                                                                                  \
    constexpr char k##name[] = #name;                                                                                  \
    ORVEL_CHECK_ARGUMENT_BYTES(name, bytes)                                                                            \
    }                                                                                                                  \
    extern "C" decltype(&::name) g_pfn##name asm(ORVEL_IMPORT_SYMBOL(name, bytes));                                    \
    decltype(&::name) g_pfn##name = &Import<decltype(&::name)>::First<g_pfn##name, k##name>

ORVEL_LOAD_ON_FIRST_USE(CloseThemeData, 4);
ORVEL_LOAD_ON_FIRST_USE(DrawThemeBackground, 24);
ORVEL_LOAD_ON_FIRST_USE(DrawThemeEdge, 32);
ORVEL_LOAD_ON_FIRST_USE(DrawThemeParentBackground, 12);
ORVEL_LOAD_ON_FIRST_USE(GetThemeAppProperties, 0);
ORVEL_LOAD_ON_FIRST_USE(GetThemeBackgroundContentRect, 24);
ORVEL_LOAD_ON_FIRST_USE(GetThemeMargins, 28);
ORVEL_LOAD_ON_FIRST_USE(GetThemePartSize, 28);
ORVEL_LOAD_ON_FIRST_USE(IsThemeActive, 0);
ORVEL_LOAD_ON_FIRST_USE(IsThemePartDefined, 12);
ORVEL_LOAD_ON_FIRST_USE(OpenThemeData, 8);
ORVEL_LOAD_ON_FIRST_USE(SetThemeAppProperties, 4);
ORVEL_LOAD_ON_FIRST_USE(SetWindowTheme, 12);
