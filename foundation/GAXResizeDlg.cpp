#include <OrvelUI/foundation/GAXResizeDlg.h>

#include <OrvelUI/resources/foundation/FoundationIds.h>

BEGIN_MESSAGE_MAP(GAXResizeDlg, KTBaseDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

GAXResizeDlg::GAXResizeDlg(UINT nIDTemplate, CWnd* pParent) : KTBaseDialog(nIDTemplate, pParent)
{
    SetBitmap(KTBitmap::FromResource(IDR_GAX_SIZE_GRIP));
}

GAXResizeDlg::GAXResizeDlg(LPCWSTR pszTemplateName, CWnd* pParent) : KTBaseDialog(pszTemplateName, pParent) {}

void GAXResizeDlg::RzRememberPositionStatic(CRect* pRect, double dGrowX, double dGrowY)
{
    m_pRemembered = pRect;
    if (pRect)
        RzLoadPosition(*pRect, dGrowX, dGrowY);
}

void GAXResizeDlg::OnSize(UINT nType, int cx, int cy)
{
    KTBaseDialog::OnSize(nType, cx, cy);
    RzManageCtrl(cx, cy);
}

void GAXResizeDlg::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    KTBaseDialog::OnGetMinMaxInfo(pInfo);
    RzMinMaxInfo(pInfo);
}

void GAXResizeDlg::OnDestroy()
{
    KTBaseDialog::OnDestroy();
    if (m_pRemembered)
        *m_pRemembered = GetWindowRect();
}
