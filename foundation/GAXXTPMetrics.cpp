#include <OrvelUI/foundation/GAXXTPMetrics.h>

namespace
{
/// The theme library, held until the process ends. Its functions are null unless it is in use.
class ThemeLibrary
{
public:
    using ThemeFunction = DWORD();
    using ColourFunction = COLORREF(int);

    static const ThemeLibrary& Instance()
    {
        static const ThemeLibrary s_instance;
        return s_instance;
    }

    HMODULE ModuleInUse() const { return pfnTheme ? m_module.get() : nullptr; }

    ThemeFunction* pfnTheme = nullptr;
    ColourFunction* pfnColour = nullptr;

private:
    ThemeLibrary()
    {
        auto* const pfnFound = Find<ThemeFunction>("GetXTPTheme");
        if (!pfnFound || pfnFound() == GAXXTPMetrics::kNoTheme)
            return;
        pfnTheme = pfnFound;
        pfnColour = Find<ColourFunction>("GetXTPColour");
    }

    template <class Function>
    Function* Find(const char* pszName) const
    {
        // Given no module, GetProcAddress would search the executable.
        const FARPROC pfn = m_module ? ::GetProcAddress(m_module.get(), pszName) : nullptr;
        return pfn && !::IsBadCodePtr(pfn) ? reinterpret_cast<Function*>(reinterpret_cast<void*>(pfn)) : nullptr;
    }

    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&::FreeLibrary)> m_module{
        ::LoadLibraryW(L"OrvelXTPU.dll"), &::FreeLibrary};
};
} // namespace

HINSTANCE GAXXTPMetrics::LoadXTPLibrary()
{
    return ThemeLibrary::Instance().ModuleInUse();
}

BOOL GAXXTPMetrics::GetXTPTheme(DWORD* pdwTheme)
{
    if (!pdwTheme || !ThemeLibrary::Instance().pfnTheme)
        return FALSE;
    *pdwTheme = ThemeLibrary::Instance().pfnTheme();
    return TRUE;
}

BOOL GAXXTPMetrics::GetXTPColour(int nIndex, COLORREF* pColour)
{
    if (!pColour || !ThemeLibrary::Instance().pfnColour)
        return FALSE;
    *pColour = ThemeLibrary::Instance().pfnColour(nIndex);
    return TRUE;
}
