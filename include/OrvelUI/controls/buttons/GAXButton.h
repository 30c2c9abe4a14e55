#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXMessages.h>

/// A button that shows a bitmap for each of its looks: up, down, fly-over and disabled. Given only the first and the
/// last, it builds the other two by drawing a border round the up image.
///
/// A click sends the parent WM_COMMAND. The parent also gets WM_BUTTONSTATECHANGED, WM_BUTTONENTER (at every move over
/// the button) and WM_BUTTONLEAVE, each with the identifier in wParam and the GAXButton* in lParam.
class ORVELUI_API GAXButton : public CWnd
{
    DECLARE_DYNAMIC(GAXButton)

public:
    enum ButtonState : int
    {
        StateUp = 0,
        StateDown = 1,
        StateFlyOver = 2
    };

    enum ButtonStyle : int
    {
        StyleLatching = 0, ///< Each click checks or unchecks the button.
        StylePush = 1      ///< A click leaves the check as it was.
    };

    /// Copies the bitmaps; without `pUp` the button has no images. With `bStretch` an image fills the button, and else
    /// it is centred. The tip may be null.
    GAXButton(CBitmap* pUp, CBitmap* pDisabled, UINT nID, BOOL bStretch, LPCWSTR pszTip);
    /// These load bitmap resources, whose classic greys follow the user's button colours.
    GAXButton(UINT nUp, UINT nDisabled, UINT nID, BOOL bStretch, LPCWSTR pszTip);
    GAXButton(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled, UINT nID, BOOL bStretch, LPCWSTR pszTip);

    /// Each replaces the images as the matching constructor sets them.
    void ReInit(CBitmap* pUp, CBitmap* pDisabled);
    void ReInit(UINT nUp, UINT nDisabled);
    void ReInit(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled);

    using CWnd::Create;
    BOOL Create(const CWnd* pParent, CRect rect);

    /// Ignored while the user holds the button down. Enabling or disabling the window clears the check.
    void Check(BOOL bCheck);
    BOOL IsChecked() const { return m_bChecked; }

    ButtonState GetState() const { return m_state; }
    /// Changes the look without telling the parent.
    void SetState(const ButtonState* pState);

    /// Hides the query for the window's style.
    ButtonStyle GetStyle() const { return m_style; }
    void SetStyle(ButtonStyle style) { m_style = style; }

    UINT GetID() const { return m_nID; }
    /// Whether borders stand in for the down and fly-over images.
    BOOL BuiltImages() const { return m_bBuiltImages; }
    /// The size of the up image, at the origin.
    CRect GetButtonImageDim() const { return m_rcImage; }
    /// 0 for an image that is not a resource.
    void GetResourceID(UINT& nUp, UINT& nDown, UINT& nFly, UINT& nDisabled) const;

    /// The bitmaps stay the button's.
    void GetUpBmpResource(HBITMAP& hBitmap) const { hBitmap = m_up.bitmap; }
    void GetDownBmpResource(HBITMAP& hBitmap) const { hBitmap = m_down.bitmap; }
    void GetFlyBmpResource(HBITMAP& hBitmap) const { hBitmap = m_fly.bitmap; }
    void GetDisabledBmpResource(HBITMAP& hBitmap) const { hBitmap = m_disabled.bitmap; }

    void PreSubclassWindow() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    /// Polls for the mouse leaving the button.
    static constexpr UINT_PTR kHoverTimer = 3012;

    /// These take only the rectangle's size, and draw at the origin.
    virtual void DrawFlyBorder(CDC* pDC, CRect rect);
    virtual void DrawDownBorder(CDC* pDC, CRect rect);

    /// The new look is on the screen. The base tells the parent.
    virtual void StateChanged();
    /// These run just before and just after a click's WM_COMMAND, and do nothing.
    virtual void PreSendMessage();
    virtual void PostSendMessage();
    virtual void ButtonEnter();
    virtual void ButtonLeave();

    static BOOL LeftButtonDown();
    BOOL LoadSysColorBitmap(CBitmap& bitmap, LPCWSTR pszName) const;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nTimer);
    void OnEnable(BOOL bEnable);
    void OnSysColorChange();
    UINT OnGetDlgCode();
    BOOL OnToolTipText(UINT nID, NMHDR* pHeader, LRESULT* pResult);

    ButtonStyle m_style = StyleLatching;
    ButtonState m_state = StateUp;
    BOOL m_bChecked = FALSE;
    CRect m_rcClient;
    CString m_strToolTip;

    /// Holds an image while it is drawn.
    CDC m_dcImage;
    /// Painting selects the back buffer, which erasing has filled with the face colour, into `m_dcBuffer`.
    CDC m_dcBuffer;
    CBitmap m_bmpBuffer;

    DECLARE_MESSAGE_MAP()

private:
    struct Image
    {
        CBitmap bitmap;
        UINT nResourceID = 0;
    };

    GAXButton(UINT nID, BOOL bStretch, LPCWSTR pszTip);

    void SetResources(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled);
    void ImagesChanged();
    void MakeBackBuffer(CSize size);
    void ClearBackBuffer();
    const CBitmap* CurrentImage() const;
    void DrawImage(const CBitmap& image);

    void TrackCaptured(CPoint pt);
    void TrackHover(CPoint pt);
    void Click();
    bool StopHoverTimer();

    // These answer whether the button is still there, for the parent may destroy it when it is told.
    bool ChangeState(ButtonState state);
    bool ShowState(ButtonState state);
    ButtonState RestingState() const { return m_bChecked ? StateDown : StateUp; }
    void TellParent(UINT message);

    Image m_up;
    Image m_down;
    Image m_fly;
    Image m_disabled;
    CRect m_rcImage;
    BOOL m_bStretch;
    BOOL m_bBuiltImages = TRUE;
    UINT m_nID;
    /// A press began here, and has not been released here yet.
    bool m_bPressed = false;
    UINT_PTR m_nHoverTimer = 0;
};
