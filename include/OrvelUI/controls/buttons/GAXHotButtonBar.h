#pragma once

#include <OrvelUI/controls/buttons/GAXHotButtonBase.h>

#include <vector>

/// A hot button without a window, for a GAXHotButtonBar to draw and drive.
class ORVELUI_API GAXFakeHotButton : public GAXHotButtonBase
{
public:
    explicit GAXFakeHotButton(int nStyle = 0) : GAXHotButtonBase(nStyle) {}

    using GAXHotButtonBase::Create;
    /// The bar need not have its window yet.
    BOOL Create(const CString& strTooltips, bool bEnabled, const CRect& rect, CWnd* pBar, UINT nID) override;

    /// False also while the bar is disabled.
    bool IsEnabled() const override;
    void Enable(bool bEnable) override;
    int GetId() override { return m_nID; }
    void GetText(CString& strText) const override { strText = m_strText; }
    void SetText(LPCWSTR pszText) override { m_strText = pszText; }
    void SetRect(const CRect& rect) override;

protected:
    void SetID(UINT nID) { m_nID = nID; }

private:
    bool m_bEnabled = false;
    UINT m_nID = 0;
    CString m_strText;
};

/// A row of hot buttons for the cost of one window, on its parent's background. The parent gets each button's
/// notifications as WM_COMMAND, with the button's identifier and the bar's handle.
///
///     undo.Create(L"Takes the last step back\nUndo", true, CRect(), &bar, ID_UNDO);
///     bar.AddButton(undo);
///     bar.ResizeToContent(2);
///     bar.Create(*this, IDC_BAR);
class ORVELUI_API GAXHotButtonBar : public CWnd
{
public:
    /// With `bSameWidth` every button is as wide as the widest.
    explicit GAXHotButtonBar(bool bSameWidth = false) : m_bSameWidth(bSameWidth) {}

    using CWnd::Create;
    /// At the parent's origin, in the size that ResizeToContent has worked out, if any.
    BOOL Create(CWnd& parent, UINT nID);

    /// The button stays the caller's, and must live as long as the bar. An index below 0 or past the end appends.
    void AddButton(GAXHotButtonBase& button, int nIndex = -1);
    /// Appends an empty space.
    void AddSeperator();

    /// Places the items with a gap after each, and takes and answers the size that they need.
    CSize ResizeToContent(int nGap);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    /// Fills the clip box with the brush that the parent has for static controls.
    virtual void DrawBackground(CDC& dc) const;

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnEnable(BOOL bEnable);
    void OnMove(int x, int y);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<GAXHotButtonBase*> Buttons() const;
    void OfferToButtons(bool (GAXHotButtonBase::*handler)(CPoint), CPoint pt);
    void Resize(CSize size);

    /// A separator is null.
    std::vector<GAXHotButtonBase*> m_items;
    bool m_bSameWidth;
    CSize m_pendingSize;
};
