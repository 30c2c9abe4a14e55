#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Wnd.h>

#include <memory>

class CToolTipCtrl;

/// A tooltip for a window that decides for itself what the mouse is over: a grid's cell, a tab, a swatch. The tip
/// appears at the cursor.
class ORVELUI_API GAXToolTip
{
public:
    /// The width at which a text breaks only at its own line breaks.
    static constexpr int kUnlimitedWidth = 32767;

    /// A throttled tip appears at once and stays long, and Show may be called for it at every mouse move. `dwStyle`
    /// holds the TTS_ styles.
    GAXToolTip(CWnd& owner, bool bThrottled, DWORD dwStyle);
    /// A copy has the same settings, and is hidden.
    GAXToolTip(const GAXToolTip& other);
    GAXToolTip& operator=(const GAXToolTip& other);
    ~GAXToolTip();

    /// Takes effect at the next Show.
    void SetText(const CString& text) { m_strText = text; }
    void SetWidth(int nWidth);
    int GetWidth() const { return m_nWidth; }
    void SetParent(CWnd* pOwner) { m_pOwner = pOwner; }

    /// `pt` is where the mouse is, in the owner's client area.
    void Show(CPoint pt);
    void Hide();

private:
    bool CreateControl();
    void RelayMouseMove(CPoint pt);

    std::unique_ptr<CToolTipCtrl> m_pControl;
    CWnd* m_pOwner;
    ULONGLONG m_nNextTime = 0; ///< The tick count before which a throttled Show does nothing.
    bool m_bThrottled;
    CString m_strText;
    DWORD m_dwStyle;
    int m_nWidth = kUnlimitedWidth;
};
