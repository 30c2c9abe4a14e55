#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXDialog.h>

#include <memory>

class GAXTitleBar;

/// A dialog with a black title bar, 20 pixels high, across the top of its client area, that shows its title in white.
/// The template leaves room for the bar.
class ORVELUI_API GAXTitleDialog : public GAXDialog
{
    DECLARE_DYNCREATE(GAXTitleDialog)

public:
    /// The bar's height, which it keeps at every size of the dialog.
    static constexpr int kBarHeight = 20;

    /// The rest is as for GAXDialog.
    explicit GAXTitleDialog(UINT nIDTemplate = 0, const CString& strTitle = CString(), UINT nFlags = AllFixed,
                            const UINT* pCtrlFlags = nullptr, DWORD nCtrls = 0, BOOL bToolTips = TRUE);
    ~GAXTitleDialog() override;

    BOOL OnInitDialog() override;

protected:
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<GAXTitleBar> m_pTitleBar;
    CFont m_titleFont;
};
