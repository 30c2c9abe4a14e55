#pragma once

#include <OrvelFramework/CommonControls.h>
#include <OrvelUI/controls/values/GAXCtrl.h>

/// Prepares an up-down control of which only the steps count: its own position floats in a small range, and the steps
/// grow from 1 to 100 while an arrow is held.
ORVELUI_API void GAXInitDeltaSpin(CSpinButtonCtrl& spin);

/// An up-down control that steps a whole number, and shows it in its buddy if that is a GAXEditCtrl. Put it right after
/// the edit in the tab order, so that it also hears of what the user types there.
class ORVELUI_API GAXSpinCtrl : public CSpinButtonCtrl, public GAXCtrl
{
    DECLARE_DYNAMIC(GAXSpinCtrl)

public:
    /// The range of the value, and not that of the up-down control.
    using GAXCtrl::GetRange;

    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void InitControl() { GAXInitDeltaSpin(*this); }

    int OnCreate(CREATESTRUCT* pCreate);

    DECLARE_MESSAGE_MAP()
};

/// An up-down control without a value. Its buddy gets WM_VSCROLL: SB_LINEDOWN for a step that raises the position,
/// SB_LINEUP for one that lowers it, and SB_ENDSCROLL when the mouse button is released.
class ORVELUI_API GAXSpinButtonBuddy : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(GAXSpinButtonBuddy)

public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void ScrollBuddy(UINT nCode, int nPos) const;
};
