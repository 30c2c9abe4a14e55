#include <OrvelCommon/KTText.h>

#include <OrvelFramework/Wnd.h>

CString KTResString(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

CString KTVersionString(const CString& strText)
{
    return strText;
}

CString KTVersionString(UINT nID)
{
    return KTVersionString(KTResString(nID));
}

CString KTUnicowsGetWindowText(HWND hWnd)
{
    const CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd ? pWnd->GetWindowText() : CString();
}
