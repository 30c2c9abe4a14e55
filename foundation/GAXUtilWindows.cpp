#include <OrvelUI/foundation/GAXUtil.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/Menu.h>
#include <OrvelKernel/SystemParameters.h>

#include <algorithm>

namespace GAXUtil
{
namespace
{
constexpr int kWorkspaceSlack = 4;
constexpr UINT kLastControlID = 32767;

constexpr CSize kDesignBaseUnits(8, 16);
constexpr CSize kDialogUnitsPerBaseUnit(4, 8);

/// 0 until the screen has been read or a resolution set.
int s_nScreenDpi = 0;

/// Enlarges a rectangle at the sides that a sizing edge moves.
void Grow(CRect& rc, UINT nEdge, int dx, int dy)
{
    const bool bLeft = nEdge == WMSZ_LEFT || nEdge == WMSZ_TOPLEFT || nEdge == WMSZ_BOTTOMLEFT;
    const bool bTop = nEdge == WMSZ_TOP || nEdge == WMSZ_TOPLEFT || nEdge == WMSZ_TOPRIGHT;
    rc.InflateRect(bLeft ? dx : 0, bTop ? dy : 0, bLeft ? 0 : dx, bTop ? 0 : dy);
}

int ThroughDialogUnits(int nPixels, int nDesignUnit, int nDialogUnits, int nPresentUnit)
{
    return ::MulDiv(::MulDiv(nPixels, nDialogUnits, nDesignUnit), nPresentUnit, nDialogUnits);
}

int AfterMenu(int nResult, UINT nFlags)
{
    if (nResult == 0)
        return 0;

    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_MOUSEHWHEEL, PM_REMOVE))
    {
        // A request to quit passes every filter.
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
    }
    return nFlags & TPM_RETURNCMD ? nResult : 1;
}
} // namespace

bool CalcFrameWndWorkspaceSize(CFrameWnd& frame, CRect rcWindow, CSize* pSize)
{
    if (!KT_VERIFY(pSize) || frame.IsIconic())
        return false;
    if (!frame.IsZoomed())
        rcWindow.DeflateRect(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
    rcWindow.top += ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYMENU);

    CRect rcWorkspace;
    frame.RepositionBars(0, CWnd::kLastChildID, AFX_IDW_PANE_FIRST, CWnd::reposQuery, rcWorkspace, rcWindow, TRUE);
    *pSize = rcWorkspace.Size();
    return true;
}

void AdjustFrameRectForMinWorkspaceSize(CFrameWnd& frame, CSize minimum, UINT nEdge, CRect* pRect)
{
    CSize workspace;
    if (!KT_VERIFY(pRect) || !CalcFrameWndWorkspaceSize(frame, *pRect, &workspace))
        return;

    // Bars take no more than they are offered, so a height of 0 does not tell how much is lacking.
    CRect rc = *pRect;
    for (int nTriesLeft = ::GetSystemMetrics(SM_CYVIRTUALSCREEN); workspace.cy == 0; --nTriesLeft)
    {
        if (nTriesLeft <= 0)
            return;
        Grow(rc, nEdge, 0, 1);
        CalcFrameWndWorkspaceSize(frame, rc, &workspace);
    }

    const CSize lack = minimum + CSize(kWorkspaceSlack, kWorkspaceSlack) - workspace;
    Grow(rc, nEdge, std::max<int>(lack.cx, 0), std::max<int>(lack.cy, 0));
    *pRect = rc;
}

bool IsResolutionGreaterThan(int nWidth, int nHeight)
{
    return ::GetSystemMetrics(SM_CXSCREEN) > nWidth && ::GetSystemMetrics(SM_CYSCREEN) > nHeight;
}

int GetScreenDpi()
{
    if (s_nScreenDpi == 0)
        s_nScreenDpi = CWindowDC(nullptr).GetDeviceCaps(LOGPIXELSY);
    return s_nScreenDpi;
}

void SetScreenDpi(int nDpi)
{
    s_nScreenDpi = std::max(nDpi, 0);
}

int ScaleToDpi(int nPixels, int nDpi)
{
    return ::MulDiv(nPixels, nDpi, USER_DEFAULT_SCREEN_DPI);
}

int ScaleToScreen(int nPixels)
{
    return ScaleToDpi(nPixels, GetScreenDpi());
}

void GetPixelForCurrentDPI(long& x, long& y)
{
    const CSize present(static_cast<DWORD>(::GetDialogBaseUnits()));
    x = ThroughDialogUnits(x, kDesignBaseUnits.cx, kDialogUnitsPerBaseUnit.cx, present.cx);
    y = ThroughDialogUnits(y, kDesignBaseUnits.cy, kDialogUnitsPerBaseUnit.cy, present.cy);
}

void GetPixelForCurrentDPI(int& nValue, bool bHorizontal)
{
    CSize size(nValue, nValue);
    GetPixelForCurrentDPI(size.cx, size.cy);
    nValue = bHorizontal ? size.cx : size.cy;
}

UINT GetUniqueDlgCtrlId(const CWnd* pParent, UINT nStart)
{
    if (!KT_VERIFY(pParent))
        return 0;

    // The count ends the search for a start that the round never comes back to.
    UINT nID = nStart + 1;
    for (UINT nTried = 0; nID != nStart && nTried <= kLastControlID; ++nTried, nID = nID % kLastControlID + 1)
    {
        if (!::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)))
            return nID;
    }
    return 0;
}

UIAnimationType GetUIAnimationType()
{
    if (!Kernel::SPIGetMenuAnimation(false))
        return AnimationNone;
    return Kernel::SPIGetMenuFade(false) ? AnimationFade : AnimationSlide;
}

int TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, const CWnd* pOwner, LPCRECT pRect)
{
    return KT_VERIFY(pMenu) ? AfterMenu(pMenu->TrackPopupMenu(nFlags, x, y, pOwner, pRect), nFlags) : 0;
}

int TrackPopupMenuEx(CMenu* pMenu, UINT nFlags, int x, int y, const CWnd* pOwner, TPMPARAMS* pParams)
{
    return KT_VERIFY(pMenu) ? AfterMenu(pMenu->TrackPopupMenuEx(nFlags, x, y, pOwner, pParams), nFlags) : 0;
}

} // namespace GAXUtil
