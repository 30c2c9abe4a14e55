#include <OrvelShortcuts/Shortcuts.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>

#include <vector>

namespace OrvelACC
{
namespace
{
/// Keys whose names the keyboard layout would give in capitals, or not at all.
struct NamedKey
{
    WORD nKey;
    LPCWSTR pszName;
};

constexpr NamedKey kNamedKeys[] = {
    {VK_BACK, L"Backspace"}, {VK_TAB, L"Tab"},        {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"},
    {VK_SPACE, L"Space"},    {VK_PRIOR, L"PgUp"},     {VK_NEXT, L"PgDn"},    {VK_END, L"End"},
    {VK_HOME, L"Home"},      {VK_LEFT, L"Left"},      {VK_UP, L"Up"},        {VK_RIGHT, L"Right"},
    {VK_DOWN, L"Down"},      {VK_INSERT, L"Ins"},     {VK_DELETE, L"Del"},   {VK_ADD, L"Num +"},
    {VK_SUBTRACT, L"Num -"}, {VK_MULTIPLY, L"Num *"}, {VK_DIVIDE, L"Num /"}, {VK_PAUSE, L"Pause"},
};

CString NameOfVirtualKey(WORD nKey)
{
    CString strName;
    if ((nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z'))
        strName = CString(static_cast<wchar_t>(nKey));
    else if (nKey >= VK_F1 && nKey <= VK_F24)
        strName.Format(L"F%d", nKey - VK_F1 + 1);
    else if (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9)
        strName.Format(L"Num %d", nKey - VK_NUMPAD0);
    else
    {
        for (const NamedKey& named : kNamedKeys)
        {
            if (named.nKey == nKey)
                return named.pszName;
        }
        const UINT nChar = ::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR);
        if (nChar != 0)
            strName = CString(static_cast<wchar_t>(nChar & 0xFFFF));
    }
    return strName;
}

std::vector<ACCEL> EntriesOf(HACCEL hAccel)
{
    std::vector<ACCEL> entries(hAccel ? static_cast<size_t>(::CopyAcceleratorTable(hAccel, nullptr, 0)) : 0);
    if (!entries.empty())
        ::CopyAcceleratorTable(hAccel, entries.data(), static_cast<int>(entries.size()));
    return entries;
}

HACCEL MainFrameAccelerators()
{
    const CWinApp* pApp = AfxGetApp();
    const auto* pFrame = pApp ? dynamic_cast<const CFrameWnd*>(pApp->m_pMainWnd) : nullptr;
    return pFrame ? pFrame->m_hAccelTable : nullptr;
}

/// `fVirt` holds the FVIRTKEY, FCONTROL, FSHIFT and FALT bits of an accelerator; without FVIRTKEY the key is a
/// character.
CString DescribeKey(BYTE fVirt, WORD nKey)
{
    CString strText;
    if (fVirt & FCONTROL)
        strText += L"Ctrl+";
    if (fVirt & FSHIFT)
        strText += L"Shift+";
    if (fVirt & FALT)
        strText += L"Alt+";
    if (fVirt & FVIRTKEY)
        strText += NameOfVirtualKey(nKey);
    else
        strText += CString(static_cast<wchar_t>(nKey));
    return strText;
}
} // namespace

bool DescribeShortcut(const CString& strContext, CString& strText, UINT nCommandID)
{
    if (!strContext.IsEmpty() || nCommandID == 0)
        return false;
    for (const ACCEL& entry : EntriesOf(MainFrameAccelerators()))
    {
        if (entry.cmd == nCommandID)
        {
            strText = DescribeKey(entry.fVirt, entry.key);
            return true;
        }
    }
    return false;
}

} // namespace OrvelACC
