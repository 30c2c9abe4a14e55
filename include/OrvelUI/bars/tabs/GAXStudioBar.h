#pragma once

#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>

/// A tab-dialog bar that stays docked along the left or right side of its frame, to which the user sends tabs with
/// "Add to studio bar". It cannot float.
class ORVELUI_API GAXStudioBar : public GAXTabDlgControlBar
{
    DECLARE_SERIAL(GAXStudioBar)

public:
    enum Side : int
    {
        Left = 0,
        Right = 1,
    };

    GAXStudioBar() = default;

    using GAXTabDlgControlBar::Create;
    /// Docks the bar `lWidth` wide on that side, and makes its tab control.
    BOOL Create(UINT nID, const CFrameWnd* pFrame, Side eSide, long lWidth);
    /// The margins of the docked bar.
    void SetNCInflate(CRect rcInflate);

protected:
    void OnNcCalcSizeDeflateRect(CRect& rect) override;
};
