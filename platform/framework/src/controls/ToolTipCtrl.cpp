#include <OrvelFramework/ToolTipCtrl.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace
{
/// Older controls copy a tool's text without being told how much room there is.
constexpr int LONGEST_TIP = 4096;

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}
} // namespace

BOOL CToolTipCtrl::CreateEx(CWnd* pOwner, DWORD dwStyle, DWORD dwExStyle)
{
    RegisterCommonControls();
    if (!CWnd::CreateEx(dwExStyle, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, HandleOf(pOwner), nullptr))
        return FALSE;
    SetOwner(pOwner);
    return TRUE;
}

TOOLINFO CToolTipCtrl::IdentifyTool(const CWnd* pWnd, UINT_PTR nTool)
{
    // Version 5 of the controls refuses the record at its full size.
    TOOLINFO tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = HandleOf(pWnd), .uId = nTool};
    if (nTool == 0)
    {
        const HWND hParent = ::GetParent(tool.hwnd);
        tool.uFlags = TTF_IDISHWND;
        tool.uId = reinterpret_cast<UINT_PTR>(tool.hwnd);
        if (hParent)
            tool.hwnd = hParent;
    }
    return tool;
}

BOOL CToolTipCtrl::AddTool(const CWnd* pWnd, LPCWSTR pszText, LPCRECT pRect, UINT_PTR nTool)
{
    TOOLINFO tool = IdentifyTool(pWnd, nTool);
    tool.lpszText = const_cast<LPWSTR>(pszText);
    if (pRect)
        tool.rect = *pRect;
    return SendToControl<BOOL>(TTM_ADDTOOL, 0, &tool);
}

BOOL CToolTipCtrl::AddTool(const CWnd* pWnd, UINT nTextID, LPCRECT pRect, UINT_PTR nTool)
{
    return AddTool(pWnd, LoadText(nTextID), pRect, nTool);
}

void CToolTipCtrl::DelTool(const CWnd* pWnd, UINT_PTR nTool)
{
    const TOOLINFO tool = IdentifyTool(pWnd, nTool);
    SendToControl(TTM_DELTOOL, 0, &tool);
}

void CToolTipCtrl::SetToolRect(const CWnd* pWnd, UINT_PTR nTool, LPCRECT pRect)
{
    TOOLINFO tool = IdentifyTool(pWnd, nTool);
    tool.rect = *pRect;
    SendToControl(TTM_NEWTOOLRECT, 0, &tool);
}

void CToolTipCtrl::UpdateTipText(LPCWSTR pszText, const CWnd* pWnd, UINT_PTR nTool)
{
    TOOLINFO tool = IdentifyTool(pWnd, nTool);
    tool.lpszText = const_cast<LPWSTR>(pszText);
    SendToControl(TTM_UPDATETIPTEXT, 0, &tool);
}

void CToolTipCtrl::UpdateTipText(UINT nTextID, const CWnd* pWnd, UINT_PTR nTool)
{
    UpdateTipText(LoadText(nTextID), pWnd, nTool);
}

void CToolTipCtrl::GetText(CString& text, const CWnd* pWnd, UINT_PTR nTool) const
{
    wchar_t buffer[LONGEST_TIP] = {};
    TOOLINFO tool = IdentifyTool(pWnd, nTool);
    tool.lpszText = buffer;
    SendToControl(TTM_GETTEXT, LONGEST_TIP, &tool);
    text = buffer;
}
