#include <OrvelUI/foundation/GAXControl.h>

#include <OrvelUI/foundation/GAXThemeManager.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/ScopedRestore.h>

#include <uxtheme.h>

namespace
{
constexpr CSize kClientEdge(2, 2);

/// The control whose window this thread is creating. Kept outside the object, which a failed creation may delete.
thread_local const GAXControl* s_pCreating = nullptr;
} // namespace

IMPLEMENT_DYNAMIC(GAXControl, CWnd)

BEGIN_MESSAGE_MAP(GAXControl, CWnd)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

GAXControl::GAXControl() : m_pFont(KTGuiFont::Instance()) {}

bool GAXControl::CreateFromStatic(CWnd* pParent, UINT nID)
{
    CWnd* pPlaceholder = pParent ? pParent->GetDlgItem(nID) : nullptr;
    if (!pPlaceholder)
        return false;

    const DWORD dwStyle = pPlaceholder->GetStyle() | WS_CHILD;
    const DWORD dwExStyle = pPlaceholder->GetExStyle();
    const CString strText = pPlaceholder->GetWindowText();
    CRect rect = pPlaceholder->GetWindowRect();
    pParent->ScreenToClient(&rect);

    pPlaceholder->DestroyWindow();
    return CreateEx(dwExStyle, nullptr, strText, dwStyle, rect, pParent, nID);
}

bool GAXControl::FastCreate(CWnd* pParent, UINT nID)
{
    return Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(), pParent, nID) > 0;
}

CSize GAXControl::GetFontSize(const CString& text) const
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect font(dc, GetFont());
    return dc.GetTextExtent(text);
}

// The other ways of creating a window all end here.
BOOL GAXControl::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU hMenuOrID, LPVOID pParam)
{
    const ScopedRestore creating(s_pCreating, static_cast<const GAXControl*>(this));
    return CWnd::CreateEx(dwExStyle, pszClassName, pszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenuOrID,
                          pParam);
}

void GAXControl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // A created window is initialised by OnCreate; a window of a creation that failed never reaches this.
    if (s_pCreating == this)
        s_pCreating = nullptr;
    else
        OnInitialise();
}

int GAXControl::OnCreate(CREATESTRUCT* pCreate)
{
    const int nResult = CWnd::OnCreate(pCreate);
    OnInitialise();
    return nResult;
}

void GAXControl::OnNcPaint()
{
    CWnd::OnNcPaint();
    if (!(GetExStyle() & WS_EX_CLIENTEDGE))
        return;
    const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"TREEVIEW");
    if (!hTheme)
        return;

    CRect rcFrame = GetWindowRect();
    ScreenToClient(&rcFrame);
    rcFrame += kClientEdge;

    CWindowDC dc(this);
    CRect rcContent;
    if (FAILED(::GetThemeBackgroundContentRect(hTheme, dc, 0, 0, rcFrame, &rcContent)))
        return;
    rcContent.DeflateRect(1, 1);
    dc.ExcludeClipRect(rcContent);
    ::DrawThemeBackground(hTheme, dc, 0, 0, rcFrame, nullptr);
}
