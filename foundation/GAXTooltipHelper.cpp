#include <OrvelUI/foundation/GAXTooltipHelper.h>

#include <span>

namespace
{
template <class Request>
UINT ControlAskedAbout(const Request& request)
{
    if (request.uFlags & TTF_IDISHWND)
        return ::GetDlgCtrlID(reinterpret_cast<HWND>(request.hdr.idFrom));
    return static_cast<UINT>(request.hdr.idFrom);
}

/// Converts as many whole characters as fit.
void CopyAsAnsi(const CString& text, std::span<char> buffer)
{
    const int nRoom = static_cast<int>(buffer.size()) - 1;
    int nLength = std::min(text.GetLength(), nRoom);
    while (nLength > 0 && ::WideCharToMultiByte(CP_ACP, 0, text, nLength, nullptr, 0, nullptr, nullptr) > nRoom)
        --nLength;
    buffer[::WideCharToMultiByte(CP_ACP, 0, text, nLength, buffer.data(), nRoom, nullptr, nullptr)] = '\0';
}
} // namespace

INT_PTR GAXTooltipHelper::OnToolHitTestHelper(const CWnd* pWnd, CPoint pt, TOOLINFO* pTI) const
{
    // Between its children the system answers the window itself.
    const HWND hChild = ::RealChildWindowFromPoint(HandleOf(pWnd), pt);
    if (!hChild || hChild == pWnd->m_hWnd)
        return -1;

    if (pTI && pTI->cbSize >= TTTOOLINFOW_V2_SIZE)
    {
        pTI->uFlags |= TTF_IDISHWND;
        pTI->hwnd = pWnd->m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(hChild);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        if (!(::SendMessage(hChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
            pTI->uFlags |= TTF_NOTBUTTON | TTF_CENTERTIP;
    }
    return ::GetDlgCtrlID(hChild);
}

BOOL GAXTooltipHelper::OnToolTipNotifyHelper(CWnd*, UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    m_strTip.Empty();
    if (pNMHDR->code == TTN_NEEDTEXTA)
    {
        auto& request = *reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        GetToolTipTextHelper(ControlAskedAbout(request), m_strTip);
        CopyAsAnsi(m_strTip, m_szAnsiTip);
        request.lpszText = m_szAnsiTip;
    }
    else
    {
        auto& request = *reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        const bool bHasFlags = pNMHDR->code == TTN_NEEDTEXTW;
        GetToolTipTextHelper(bHasFlags ? ControlAskedAbout(request) : static_cast<UINT>(pNMHDR->idFrom), m_strTip);
        request.lpszText = const_cast<LPWSTR>(m_strTip.GetString());
    }
    *pResult = 0;
    return TRUE;
}
