#include <OrvelFramework/DialogTemplate.h>

#include <OrvelFramework/Module.h>

#include <cstring>

namespace
{
/// The fixed start of an extended template, for which the system's headers have no type.
#pragma pack(push, 2)
struct ExtendedHeader
{
    WORD wVersion;
    WORD wSignature;
    DWORD dwHelpID;
    DWORD dwExStyle;
    DWORD dwStyle;
    WORD nItems;
    short x, y, cx, cy;
};
#pragma pack(pop)

bool IsExtended(const DLGTEMPLATE* pTemplate)
{
    constexpr WORD SIGNATURE = 0xFFFF;
    return HIWORD(pTemplate->style) == SIGNATURE;
}

/// The header of either format, in the older one.
DLGTEMPLATE PlainHeader(const DLGTEMPLATE* pTemplate)
{
    if (!IsExtended(pTemplate))
        return *pTemplate;
    ExtendedHeader header;
    std::memcpy(&header, pTemplate, sizeof header);
    return {header.dwStyle, header.dwExStyle, header.nItems, header.x, header.y, header.cx, header.cy};
}
} // namespace

CDialogTemplate::~CDialogTemplate()
{
    ::GlobalFree(m_hTemplate);
}

BOOL CDialogTemplate::Load(LPCWSTR pszTemplateName)
{
    const auto bytes = ResourceBytes(AfxFindResourceHandle(pszTemplateName, RT_DIALOG), pszTemplateName, RT_DIALOG);
    return SetTemplate(reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), bytes.size());
}

bool CDialogTemplate::HasWholeHeader(const DLGTEMPLATE* pTemplate, size_t nBytes)
{
    return pTemplate && nBytes >= sizeof(DLGTEMPLATE) && (!IsExtended(pTemplate) || nBytes >= sizeof(ExtendedHeader));
}

BOOL CDialogTemplate::SetTemplate(const DLGTEMPLATE* pTemplate, UINT nBytes)
{
    if (!HasWholeHeader(pTemplate, nBytes))
        return FALSE;

    const HGLOBAL hCopy = ::GlobalAlloc(GMEM_FIXED, nBytes); // the handle of fixed memory is its address
    if (!hCopy)
        return FALSE;
    std::memcpy(hCopy, pTemplate, nBytes);
    ::GlobalFree(std::exchange(m_hTemplate, hCopy));
    m_dwTemplateSize = nBytes;
    return TRUE;
}

DWORD CDialogTemplate::GetStyle(const DLGTEMPLATE* pTemplate)
{
    return PlainHeader(pTemplate).style;
}

bool CDialogTemplate::HasNoPosition(const DLGTEMPLATE* pTemplate)
{
    const DLGTEMPLATE header = PlainHeader(pTemplate);
    return header.x == 0 && header.y == 0 && !(header.style & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN));
}
