#include <support/Look.h>

#include <support/Desktop.h>

#include <uxtheme.h>

namespace Support
{
namespace
{
struct Theme
{
    wchar_t szFile[MAX_PATH];
    wchar_t szColour[MAX_PATH];
    wchar_t szSize[MAX_PATH];
};

Theme s_lastTheme;

template <class Function>
Function* ThemeFunction(int nOrdinal)
{
    const FARPROC pfn = GetProcAddress(GetModuleHandleW(L"uxtheme.dll"), MAKEINTRESOURCEA(nOrdinal));
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(pfn));
}

/// EnableTheming only switches off. These are what the control panel calls, and they have no names.
void Apply(const Theme& theme)
{
    const auto openThemeFile = ThemeFunction<HRESULT WINAPI(LPCWSTR, LPCWSTR, LPCWSTR, HANDLE*, DWORD)>(2);
    const auto closeThemeFile = ThemeFunction<HRESULT WINAPI(HANDLE)>(3);
    const auto applyTheme = ThemeFunction<HRESULT WINAPI(HANDLE, char*, HWND)>(4);

    HANDLE hFile = nullptr;
    openThemeFile(theme.szFile, theme.szColour, theme.szSize, &hFile, 0);
    char szUnused[] = "";
    applyTheme(hFile, szUnused, nullptr);
    closeThemeFile(hFile);
}

/// The system posts the news. It is delivered now, so that the test goes on in the new look.
void DeliverThemeChange()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_THEMECHANGED, WM_THEMECHANGED, PM_REMOVE))
        DispatchMessageW(&msg);
}
} // namespace

void SetVisualStyles(bool bOn)
{
    if (bOn == (IsThemeActive() != FALSE))
        return;
    if (bOn)
        Apply(s_lastTheme);
    else
    {
        GetCurrentThemeName(s_lastTheme.szFile, MAX_PATH, s_lastTheme.szColour, MAX_PATH, s_lastTheme.szSize, MAX_PATH);
        EnableTheming(FALSE);
    }
    DeliverThemeChange();
    for (HWND hWnd : TopLevelWindows())
        RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
} // namespace Support
