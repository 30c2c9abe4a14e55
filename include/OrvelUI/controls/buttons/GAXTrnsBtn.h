#pragma once

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// A small flat button whose faces are images of a shared list: one for each of normal, pressed, hot and disabled,
/// centred on the button face. A push button, or a toggle that stays pressed while checked.
///
/// A click sends the parent WM_COMMAND with the identifier and BN_CLICKED. The parent also gets WM_BUTTONENTER at each
/// move over the button and WM_BUTTONLEAVE when the mouse has left it, both with the identifier and the button.
class ORVELUI_API GAXTrnsBtn : public CWnd
{
    DECLARE_DYNAMIC(GAXTrnsBtn)

public:
    enum ButtonState : int
    {
        StateNormal = 0,
        StatePressed = 1,
        StateHot = 2
    };

    enum ButtonStyle : int
    {
        StylePush = 1,
        /// Any other value is a toggle.
        StyleToggle = 2
    };

    /// Bits of SetDrawStyle.
    static constexpr int kRaisedWhenHot = 1;
    static constexpr int kSunkenWhenPressed = 2;
    static constexpr int kShiftWhenPressed = 4;

    GAXTrnsBtn() = default;
    explicit GAXTrnsBtn(UINT nID) : m_nID(nID) {}

    /// A tooltip text that is not empty turns tooltips on. With `bPlainClass` the window's class has no double clicks,
    /// so a quick second press is a press.
    BOOL Create(const wchar_t* pszToolTip, CRect rect, const CWnd* pParent, UINT nID, bool bPlainClass);
    /// With the identifier given to the constructor.
    BOOL Create(const wchar_t* pszToolTip, CRect rect, const CWnd* pParent);

    /// The list stays the caller's, and must outlive the button. An index of -1 is no image: without a pressed or hot
    /// image the normal one is drawn with a frame.
    void SetImageInfo(CImageList* pImageList, long nNormal, long nPressed, long nHot, long nDisabled);

    void SetStyle(ButtonStyle style) { m_buttonStyle = style; }
    ButtonStyle GetStyle() const { return m_buttonStyle; }
    /// Adds the bits to those set before.
    void SetDrawStyle(int nBits) { m_nDrawStyle |= nBits; }
    /// The normal image's rectangle in the list.
    CRect GetButtonImageDim() const { return m_rcImage; }
    UINT GetID() const { return m_nID; }

    ButtonState GetState() const { return m_state; }
    /// Repaints later, and does not call StateChanged.
    void SetState(ButtonState state);

    BOOL IsChecked() const { return m_bChecked; }
    /// Does nothing while the user holds the button down.
    void Check(BOOL bCheck);

    /// A grey copy of a bitmap, which the caller owns.
    static HBITMAP Greyscale(HBITMAP hSource);

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    // For derived classes: each change of look, and the moments around the click's WM_COMMAND.
    virtual void StateChanged() {}
    virtual void PreSendMessage() {}
    virtual void PostSendMessage() {}
    virtual void ButtonEnter();
    virtual void ButtonLeave();

    void PreSubclassWindow() override;

    BOOL LeftButtonDown() const;
    static int Grey(int nRed, int nGreen, int nBlue);
    /// A bitmap resource with its black, greys and white in the present button colours. FALSE for a null name or a
    /// missing or damaged resource.
    BOOL LoadSysColorBitmap(CBitmap& bitmap, const wchar_t* pszResource) const;

    void Paint(CDC& dc);

    void OnSysColorChange();
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    BOOL OnEraseBkgnd(CDC* pDC);
    UINT OnGetDlgCode();
    void OnTimer(UINT_PTR nIDEvent);
    BOOL GetToolTipDispInfo(UINT nID, NMHDR* pHeader, LRESULT* pResult);

    long m_nNormalImage = -1;
    long m_nPressedImage = -1;
    long m_nHotImage = -1;
    long m_nDisabledImage = -1;
    CImageList* m_pImageList = nullptr;
    CString m_strToolTip;
    ButtonStyle m_buttonStyle = StylePush;
    int m_nDrawStyle = 0;
    BOOL m_bLeftPressed = FALSE;
    ButtonState m_state = StateNormal;
    BOOL m_bChecked = FALSE;
    /// Where in the client area the mouse counts as over the button.
    CRect m_rcActive;
    CRect m_rcImage;
    UINT m_nID = 0;
    UINT_PTR m_nHoverTimer = 0;

    DECLARE_MESSAGE_MAP()

private:
    void MoveToState(ButtonState state);
    bool IsOverButton(CPoint ptClient) const;
    void StopHoverTimer();
    /// The image and the frame of the present look, at the image's place.
    void DrawFace(CDC& dc, CPoint pt);
};
