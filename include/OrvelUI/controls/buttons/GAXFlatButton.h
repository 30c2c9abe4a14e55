#pragma once

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ToolTipCtrl.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXDibSection.h>

#include <memory>

/// A push button with an image, a text or both, which lies flat until the mouse is over it. A click or the space bar
/// sends the parent WM_COMMAND. Only the host checks it: through the style bits, or with BM_SETCHECK.
class ORVELUI_API GAXFlatButton : public CWnd
{
    DECLARE_DYNAMIC(GAXFlatButton)

public:
    enum ButtonState : int
    {
        StateFlat = 0,
        StatePressed = 1,
        StateRaised = 2
    };

    enum StyleBits : UINT
    {
        StyleDisabled = 0x01,
        StyleChecked = 0x02,
        StyleIndeterminate = 0x04,
        /// The caption is the tooltip too. An empty one is taken from the identifier's string, "hint\ncaption".
        StyleToolTip = 0x08,
        StyleText = 0x10,
        StyleImage = 0x20,
        /// The edge is raised also while the mouse is elsewhere.
        Style3D = 0x40,
        /// The state is the index of the image.
        StyleMultiImage = 0x80
    };

    explicit GAXFlatButton(UINT nID = 0) : m_nID(nID) {}

    using CWnd::Create;
    BOOL Create(CString strText, const CRect& rect, CWnd* pParent, UINT nID, UINT nStyle, DWORD dwWindowStyle);
    /// Replaces a dialog's control, and takes its text. FALSE when there is no such control.
    BOOL CreateFromStatic(UINT nID, CWnd* pParent, UINT nStyle, DWORD dwWindowStyle);
    /// Hides the descendant with this identifier, and takes its place. The rectangle is not used.
    BOOL CreateOver(CString strText, const CRect&, CWnd* pParent, UINT nID, UINT nStyle, DWORD dwWindowStyle);

    UINT GetID() const { return m_nID; }

    /// The list stays the caller's. These do not repaint.
    void SetImageInfo(CImageList* pImages, CSize size) { SetImageInfo(pImages, 0, size); }
    void SetImageInfo(CImageList* pImages, int nImage, CSize size);
    /// Chooses a tinted box over the 3-D edge, and flat grey over the embossed disabled look.
    void SetXPMode(bool bXPMode) { m_bXPMode = bXPMode; }

    void SetButtonState(ButtonState state, BOOL bRedraw = TRUE);
    ButtonState GetButtonState() const { return m_state; }
    void SetStyleBit(UINT nBit, BOOL bOn);
    void ModifyButtonStyle(UINT nRemove, UINT nAdd);

    virtual BOOL IsDisabled() const { return HasStyle(StyleDisabled); }
    virtual BOOL IsChecked() const { return HasStyle(StyleChecked); }
    virtual BOOL IsPressed() const { return m_state == StatePressed; }
    virtual BOOL IsRaised() const { return m_state == StateRaised; }
    virtual BOOL IsIndeterminate() const { return HasStyle(StyleIndeterminate); }
    virtual BOOL IsToolTip() const { return HasStyle(StyleToolTip); }
    virtual BOOL IsText() const { return HasStyle(StyleText); }
    virtual BOOL IsImage() const { return HasStyle(StyleImage); }
    virtual BOOL Is3D() const { return HasStyle(Style3D); }
    virtual BOOL IsMultiImage() const { return HasStyle(StyleMultiImage); }

    virtual void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    virtual UINT GetButtonStyle() { return m_nStyle; }
    virtual void SetButtonText(CString& strText);
    /// Runs before the parent hears of a click, and does nothing.
    virtual void OnClick() {}
    virtual void InitToolTip();
    /// Changes only the look. EnableWindow calls it.
    virtual void Enable(BOOL bEnable);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// The caller deletes the brush. Null when it cannot be made.
    static HBRUSH CreateDitherBrush();

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nTimer);
    void OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags);
    void OnKeyUp(UINT nKey, UINT nRepeat, UINT nFlags);
    void OnSetFocus(CWnd* pOld);
    void OnKillFocus(CWnd* pNew);
    void OnEnable(BOOL bEnable);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    UINT OnGetDlgCode();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    bool HasStyle(StyleBits bit) const { return m_nStyle & bit; }
    void ChangeState(ButtonState state);
    void Press();
    bool Click();
    void StopHoverTimer();

    void DrawButton(CDC& dc, const CRect& rc);
    CRect DrawFace(CDC& dc, const CRect& rc);
    bool DrawFrame(CDC& dc, const CRect& rc) const;
    void DrawCaption(CDC& dc, const CRect& rc, int xAfterImage);
    void DrawChecked(CDC& dc, const CRect& rcInside) const;
    void DrawIndeterminate(CDC& dc, const CRect& rcInside) const;
    void DrawDisabled(CDC& dc, const CRect& rcInside) const;

    CImageList* m_pImages = nullptr;
    int m_nImage = 0;
    CSize m_imageSize;
    CString m_strText;
    CFont m_font;
    /// Drawn afresh at each paint. It is a DIB section because Wine asks the display for its depth whenever another
    /// kind of bitmap is made, selected or blended onto, which takes longer than the drawing.
    GAXDibSection m_buffer;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;

    UINT m_nID;
    UINT m_nStyle = 0;
    bool m_bXPMode = false;
    ButtonState m_state = StateFlat;
    /// Kept so that painting need not ask the system.
    bool m_bFocused = false;
    /// A press of the mouse began here.
    bool m_bPressBegan = false;
    UINT_PTR m_nHoverTimer = 0;
};
