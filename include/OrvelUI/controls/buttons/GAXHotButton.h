#pragma once

#include <OrvelUI/controls/buttons/GAXHotButtonBase.h>

/// A hot button with a window of its own, whose text is the caption. It notifies its parent, and takes BM_SETCHECK.
class ORVELUI_API GAXHotButton : public CWnd, public GAXHotButtonBase
{
public:
    explicit GAXHotButton(int nStyle = 0) : GAXHotButtonBase(nStyle) {}

    using GAXHotButtonBase::Create;
    using GAXHotButtonBase::Invalidate;

    BOOL Create(const CString& strTooltips, bool bEnabled, const CRect& rect, CWnd* pParent, UINT nID) override;
    /// Replaces a dialog's control, whose text is then for SetTooltips. FALSE when there is no such control.
    BOOL CreateFromDlgCtrl(UINT nID, CWnd* pParent);

    bool IsEnabled() const override;
    void Enable(bool bEnable) override;
    int GetId() override;
    void GetText(CString& strText) const override;
    void SetText(LPCWSTR pszText) override;
    /// Moves the window, in its parent's client area.
    void SetRect(const CRect& rect) override;

    void PreSubclassWindow() override;

protected:
    using GAXHotButtonBase::GetFont;

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnEnable(BOOL bEnable);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
