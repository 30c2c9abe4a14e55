#include <OrvelUI/foundation/GAXModule.h>

#include <OrvelFramework/Module.h>

#include <new>

namespace
{
constexpr LPCWSTR kLocalisationModule = L"OrvelUILoc.dll";

constinit AFX_EXTENSION_MODULE s_module;
constinit HMODULE s_hLocalisation = nullptr;

bool Attach(HINSTANCE hInstance)
{
    if (!AfxInitExtensionModule(s_module, hInstance))
        return false;

    s_hLocalisation = ::LoadLibraryW(kLocalisationModule);
    if (s_hLocalisation)
        s_module.hResource = s_hLocalisation;

    new (std::nothrow) CDynLinkLibrary(s_module); // the chain of modules owns it
    return true;
}

void Detach()
{
    AfxTermExtensionModule(s_module);
    if (s_hLocalisation)
        ::FreeLibrary(s_hLocalisation);
}
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        return Attach(hInstance);
    if (dwReason == DLL_PROCESS_DETACH)
        Detach();
    return TRUE;
}

HINSTANCE GAXResourceModule()
{
    return s_module.hResource;
}

HINSTANCE GAXLibraryModule()
{
    return s_module.hModule;
}

CString GAXLoadString(UINT nID)
{
    return GAXLoadStringFrom(nID, GAXResourceModule());
}

CString GAXLoadStringFrom(UINT nID, HINSTANCE hModule)
{
    CString strText;
    strText.LoadString(hModule, nID);
    return strText;
}

HCURSOR GAXLoadCursor(UINT nID)
{
    return ::LoadCursorW(GAXResourceModule(), MAKEINTRESOURCEW(nID));
}

Kernel::CPtr<KTBitmap> GAXLoadPng(UINT nID)
{
    const auto pImage = Kernel::MakePtr<KTBitmap>();
    pImage->Create(GAXResourceModule(), static_cast<WORD>(nID), L"PNG");
    return pImage;
}
