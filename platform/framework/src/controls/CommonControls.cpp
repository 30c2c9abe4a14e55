/*
 * Wraps the Windows common controls in classes whose methods send the control's own messages and
 * unpack the replies. Each Create passes the system's window class name to CreateControl, and the
 * other methods need the window that this makes or an attached one. The values read here come from
 * the control at each call and are not cached.
 */
#include <OrvelFramework/CommonControls.h>

#include <OrvelFramework/Module.h>

#include <utility>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHotKeyCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CStatusBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(UPDOWN_CLASS, nullptr, dwStyle, rect, pParent, nID);
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    const DWORD dwRange = SendToControl<DWORD>(UDM_GETRANGE);
    // The upper limit is in the low word and the lower one in the high word. A range of -5 to 100
    // arrives as 0xFFFB0064, and without the casts to short the -5 would read as 65531.
    nLower = static_cast<short>(HIWORD(dwRange));
    nUpper = static_cast<short>(LOWORD(dwRange));
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(TRACKBAR_CLASS, nullptr, dwStyle, rect, pParent, nID);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // The ends are sent as two messages, so with bRedraw set the control is asked to redraw twice.
    SetRangeMin(nMin, bRedraw);
    SetRangeMax(nMax, bRedraw);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(PROGRESS_CLASS, nullptr, dwStyle, rect, pParent, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range{};
    // The message returns just one limit, so both are taken from the structure, which holds them
    // as full integers.
    SendToControl(PBM_GETRANGE, FALSE, &range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}

BOOL CHotKeyCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(HOTKEY_CLASS, nullptr, dwStyle, rect, pParent, nID);
}

void CHotKeyCtrl::GetHotKey(WORD& wKey, WORD& wModifiers) const
{
    const DWORD dwHotKey = GetHotKey();
    // The key is in the low byte and the modifiers in the high one: 0x0241 is the key 0x41, the
    // letter A, with HOTKEYF_CONTROL.
    wKey = LOBYTE(dwHotKey);
    wModifiers = HIBYTE(dwHotKey);
}

CString CHotKeyCtrl::GetHotKeyName() const
{
    // The order of the table is the order in the name, so A with HOTKEYF_CONTROL and HOTKEYF_SHIFT
    // reads "Ctrl+Shift+A" on an English keyboard.
    constexpr std::pair<WORD, UINT> MODIFIER_KEYS[] = {
        {HOTKEYF_CONTROL, VK_CONTROL}, {HOTKEYF_SHIFT, VK_SHIFT}, {HOTKEYF_ALT, VK_MENU}};

    WORD wKey = 0;
    WORD wModifiers = 0;
    GetHotKey(wKey, wModifiers);
    // Modifiers without a key give an empty name.
    if (wKey == 0)
        return {};

    CString name;
    for (const auto& [wModifier, nModifierKey] : MODIFIER_KEYS)
    {
        if (wModifiers & wModifier)
            name += GetKeyName(nModifierKey, FALSE) + L"+";
    }
    // The extended flag belongs to the key itself, so the modifiers are named without it.
    return name + GetKeyName(wKey, wModifiers & HOTKEYF_EXT);
}

CString CHotKeyCtrl::GetKeyName(UINT nKey, BOOL bExtended)
{
    constexpr int LONGEST_NAME = 64;

    // The system wants the key as a keyboard message describes it.
    const UINT nScanCode = LOBYTE(::MapVirtualKey(nKey, MAPVK_VK_TO_VSC));
    // The room includes the terminating null, so longer names are cut at 63 characters. A key
    // without a name leaves the zeroed buffer, and so an empty string.
    wchar_t name[LONGEST_NAME] = {};
    ::GetKeyNameText(MAKELONG(0, nScanCode | (bExtended ? KF_EXTENDED : 0)), name, LONGEST_NAME);
    return name;
}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_TABCONTROL, nullptr, dwStyle, rect, pParent, nID);
}

int CTabCtrl::InsertItem(int nIndex, LPCWSTR pszText, int nImage)
{
    // The structure wants a writable pointer because it also serves for reading items; inserting
    // only reads the text.
    const TCITEM item{.mask = TCIF_TEXT | TCIF_IMAGE, .pszText = const_cast<LPWSTR>(pszText), .iImage = nImage};
    return InsertItem(nIndex, &item);
}

BOOL CStatusBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(STATUSCLASSNAME, nullptr, dwStyle, rect, pParent, nID);
}

BOOL CStatusBarCtrl::GetBorders(int& nHorizontal, int& nVertical, int& nBetweenParts) const
{
    // Zeroed so that the caller gets 0 for all three widths if the control does not answer.
    int borders[3] = {};
    const BOOL bKnown = SendToControl<BOOL>(SB_GETBORDERS, 0, borders);
    nHorizontal = borders[0];
    nVertical = borders[1];
    nBetweenParts = borders[2];
    return bKnown;
}

CString CStatusBarCtrl::GetText(int nPart, int* pType) const
{
    const DWORD dwLengthAndType = SendToControl<DWORD>(SB_GETTEXTLENGTH, nPart);
    const int nLength = LOWORD(dwLengthAndType);
    const int nType = HIWORD(dwLengthAndType);
    if (pType)
        *pType = nType;

    CString text;
    // An owner-drawn part holds a value of its owner's instead of text, so nothing is fetched and
    // the result is empty; pType still reports the type.
    if (nLength > 0 && !(nType & SBT_OWNERDRAW))
    {
        // One more than the length, for the terminating null that the control writes.
        SendToControl(SB_GETTEXT, nPart, text.GetBuffer(nLength + 1));
        text.ReleaseBuffer(nLength);
    }
    return text;
}

BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    if (!CreateControl(TOOLBARCLASSNAME, nullptr, dwStyle, rect, pParent, nID))
        return FALSE;
    // The control must know the size of TBBUTTON before buttons or bitmaps are added, so this is
    // sent straight after creation.
    SendToControl(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return TRUE;
}

int CToolBarCtrl::AddBitmap(int nImages, UINT nBitmapID, HINSTANCE hModule)
{
    // Without a module given, the one that holds the bitmap resource is searched for.
    const TBADDBITMAP bitmap{hModule ? hModule : AfxFindResourceHandle(MAKEINTRESOURCE(nBitmapID), RT_BITMAP),
                             nBitmapID};
    return SendToControl<int>(TB_ADDBITMAP, nImages, &bitmap);
}

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_COMBOBOXEX, nullptr, dwStyle, rect, pParent, nID);
}

CComboBox* CComboBoxEx::GetComboBoxCtrl() const
{
    return ControlFromHandle<CComboBox>(SendToControl<HWND>(CBEM_GETCOMBOCONTROL));
}

CEdit* CComboBoxEx::GetEditCtrl() const
{
    // The control has an edit control only with the CBS_DROPDOWN style; otherwise the handle asked
    // for here is null.
    return ControlFromHandle<CEdit>(SendToControl<HWND>(CBEM_GETEDITCONTROL));
}
