/*
 * Loads a dialog template from a given module and reads the caption out of the bytes of a loaded
 * template.
 */
#include <OrvelUI/foundation/DialogTemplateEx.h>

#include <OrvelFramework/Module.h>

namespace
{
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr size_t kExtendedHeaderBytes = 26;

CString CaptionOf(std::span<const BYTE> bytes)
{
    // 0xFFFF in the high word of the first DWORD marks the extended layout, with 26 bytes before
    // the menu; in the plain layout that DWORD is the style.
    const bool bExtended = HIWORD(ResourceReader(bytes).Read<DWORD>()) == kExtendedSignature;

    ResourceReader reader(bytes);
    reader.Skip(bExtended ? kExtendedHeaderBytes : sizeof(DLGTEMPLATE));
    reader.ReadNameOrOrdinal(); // the menu
    reader.ReadNameOrOrdinal(); // the window class
    return reader.ReadString();
}
} // namespace

BOOL CDialogTemplateEx::Load(HINSTANCE hModule, LPCWSTR pszTemplateName)
{
    const auto bytes = ResourceBytes(hModule, pszTemplateName, RT_DIALOG);
    // If the module has no such template, the usual resource lookup is tried.
    if (bytes.empty())
        return Load(pszTemplateName);
    return SetTemplate(reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), static_cast<UINT>(bytes.size()));
}

CString CDialogTemplateEx::GetTitle() const
{
    if (!m_hTemplate)
        return {};
    // Unlocks only after the caption has been copied into the returned string.
    const std::unique_ptr<void, decltype(&::GlobalUnlock)> unlock(m_hTemplate, &::GlobalUnlock);
    return CaptionOf({static_cast<const BYTE*>(::GlobalLock(m_hTemplate)), m_dwTemplateSize});
}
