#pragma once

#include <OrvelUI/foundation/GAXResizeDlgUtils.h>

#include <OrvelCommon/KTDialog.h>

/// A dialog whose controls are anchored to its edges. The template has a sizing frame, and OnInitDialog says the rest:
///
///     RzInit(this, true);
///     RzAddControl(IDC_LIST, RZ_SIZE);
///     RzAddControl(IDOK, RZ_MOVE);
class ORVELUI_API GAXResizeDlg : public KTBaseDialog, public GAXResizeDlgUtils
{
public:
    explicit GAXResizeDlg(UINT nIDTemplate, CWnd* pParent = nullptr);
    /// This form has the system's size grip. The name is not copied.
    explicit GAXResizeDlg(LPCWSTR pszTemplateName, CWnd* pParent = nullptr);

protected:
    /// Has the dialog open where `*pRect` says, as RzLoadPosition does, and leave its last rectangle there when it
    /// closes. The rectangle outlives the dialog: usually it is a static.
    void RzRememberPositionStatic(CRect* pRect, double dGrowX = 0, double dGrowY = 0);

    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CRect* m_pRemembered = nullptr;
};
