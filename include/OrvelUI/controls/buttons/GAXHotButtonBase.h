#pragma once

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ToolTipCtrl.h>
#include <OrvelUI/Export.h>

#include <memory>

class GAXHotButtonNotify;

/// A flat button with an image, a text or both, which lights up under the mouse and shows a tooltip and a hint in the
/// status bar. It is a rectangle of some window, which passes it the mouse and has it draw: see GAXHotButton, which is
/// that window itself, and GAXFakeHotButton, which lives in a bar.
///
/// Its notifications are posted as WM_COMMAND, with the code in the high word, unless SetNotify names an object.
class ORVELUI_API GAXHotButtonBase
{
public:
    enum Style : int
    {
        StyleCheck = 0x001,        ///< A click checks or unchecks it.
        StyleDirect = 0x002,       ///< It draws straight over what is there, without a background or a theme.
        StyleNoTheme = 0x004,      ///< It looks classic under visual styles too.
        StyleNoCapture = 0x008,    ///< It leaves the mouse capture alone.
        StyleNoFrame = 0x010,      ///< It draws neither frame nor fill behind its image and text.
        StyleRaised = 0x020,       ///< The classic hot look is a raised edge and not a fill.
        StyleClickOnPress = 0x040, ///< The press is the click, and the button never sinks.
        StyleTextBelow = 0x080,
        StyleImageRight = 0x100,
        StyleBold = 0x200
    };

    enum CheckState : int
    {
        Unchecked = 0,
        Checked = 1
    };

    /// A pressed button counts as released while the mouse is dragged off it, and as pressed again when it comes back.
    enum NotifyCode : int
    {
        HBN_CLICK = 0,
        HBN_PRESSED = 1,
        HBN_RELEASED = 2
    };

    static constexpr int kNoImage = -1;

    /// Takes any combination of the styles.
    explicit GAXHotButtonBase(int nStyle = 0) : m_nStyle(nStyle) {}
    GAXHotButtonBase(const GAXHotButtonBase&) = default;
    GAXHotButtonBase& operator=(const GAXHotButtonBase&) = default;
    virtual ~GAXHotButtonBase();

    /// The text is for SetTooltips, not the caption.
    virtual BOOL Create(const CString& strTooltips, bool bEnabled, const CRect& rect, CWnd* pParent, UINT nID) = 0;
    BOOL Create(bool bEnabled, const CRect& rect, CWnd* pParent, UINT nID);

    virtual bool IsEnabled() const = 0;
    virtual void Enable(bool bEnable) = 0;
    virtual int GetId() = 0;
    /// Repaints the button at once.
    virtual void Invalidate();
    virtual void GetText(CString& strText) const = 0;
    virtual void SetText(LPCWSTR pszText) = 0;
    virtual void SetRect(const CRect& rect) = 0;
    /// In the client coordinates of the window that the button is drawn in.
    CRect GetRect() const { return m_rect; }

    // ---- Appearance

    /// The list stays the caller's. Without a hot image the normal one serves, and without a disabled one the button
    /// appends an embossed copy to the list when it first needs it.
    void SetImages(CImageList& images, int nNormal, int nHot = kNoImage, int nDisabled = kNoImage);
    void SetImageNormal(int nImage);
    void SetImageHot(int nImage);
    void SetImageDisabled(int nImage);
    /// The margin round the image and the text.
    void SetImageBorder(const CSize& border) { m_border = border; }
    /// A highlight of -1 brings back the system's button colours.
    void SetColours(COLORREF highlight, COLORREF shadow);
    /// The size that suits the image and the text.
    CSize GetBestSize() const;

    virtual void Draw(CDC& dc) const;

    /// Takes "hint\ntooltip", or a tooltip alone. The hint goes to the status bar of the main frame.
    void SetTooltips(const CString& strTooltips = CString());
    /// Changes only the tooltip, also while it shows.
    void UpdateToolTips(const CString& strTooltip);
    CString GetStatusHint() const { return m_strHint; }

    // ---- State

    void SetCheck(bool bChecked) { SetCheck(bChecked ? Checked : Unchecked); }
    void SetCheck(CheckState check);
    CheckState GetCheck() const { return m_check; }
    bool IsChecked() const { return m_check == Checked; }
    bool IsPressed() const { return m_bPressed; }
    bool IsMouseOver() const { return m_bMouseOver; }

    /// A hidden button ignores the mouse, and draws only its background.
    void SetHidden(bool bHidden);
    bool IsHidden() const { return m_bHidden; }

    /// Has the update handlers of the main window enable and check the button, for its own identifier if `nID` is 0.
    /// The window argument is not used.
    void UpdateUI(CWnd*, bool bDisableIfNoHandler, int nID = 0);

    /// The object stays the caller's, and may be null.
    void SetNotify(GAXHotButtonNotify* pNotify) { m_pNotify = pNotify; }

    /// Keeps the button hot where another top-level window, such as an overlay, lies over it.
    void SetIgnoreLayeredOnMouseLeave(bool bIgnore) { m_bIgnoreLayered = bIgnore; }
    bool GetIgnoreLayeredOnMouseLeave() const { return m_bIgnoreLayered; }

    // ---- Input, from the window and in its client coordinates. True means that the input belongs to a press.

    bool OnLButtonDown(CPoint pt);
    bool OnLButtonUp(CPoint pt);
    bool OnMouseMove(CPoint pt);
    void OnMouseLeave();
    void OnEnable(BOOL bEnable);

protected:
    virtual COLORREF GetTextColour(bool bEnabled) const;
    virtual void DrawBackground(CDC* pDC) const;
    /// The offset is from the button's top left corner.
    virtual void DrawImage(CDC* pDC, CPoint offset) const;
    virtual void DrawTextW(CDC* pDC, CRect rect, CString& strText) const;
    /// The base sends HBN_CLICK.
    virtual void OnClick();

    void SendNotify(NotifyCode code);
    /// Shows the hint, or takes it away if it still shows.
    void SetStatusbarText(bool bShow) const;
    void GetColours(COLORREF& highlight, COLORREF& shadow) const;
    KTGuiFontBase* GetFont() const;
    bool HasStyle(Style style) const { return m_nStyle & style; }

    /// The window that the button is drawn in.
    CWnd* m_pWnd = nullptr;
    /// Where notifications are posted; null stands for `m_pWnd`.
    HWND m_hNotifyWnd = nullptr;
    CRect m_rect;
    CheckState m_check = Unchecked;
    CString m_strTooltip;
    CSize m_imageSize;

private:
    /// The tooltip control, which exists only while the mouse is over the button. A copied button makes its own.
    struct HoverTip
    {
        HoverTip() = default;
        HoverTip(const HoverTip&) {}
        HoverTip& operator=(const HoverTip&) { return *this; }

        std::unique_ptr<CToolTipCtrl> pControl;
    };

    struct Layout
    {
        CPoint imageOffset;
        CRect rcText;
    };

    void Hover(CPoint pt);
    void FeedToolTip(CPoint pt);
    void EndPress();
    bool NotifyAndSurvive(NotifyCode code);

    void DrawContents(CDC& dc) const;
    void DrawFrame(CDC& dc) const;
    void DrawClassicFrame(CDC& dc) const;
    int ThemeState() const;
    int CurrentImage() const;
    Layout LayOut(bool bHasText) const;

    int m_nStyle;
    bool m_bMouseOver = false;
    bool m_bPressed = false;
    bool m_bHidden = false;
    bool m_bIgnoreLayered = false;

    CImageList* m_pImages = nullptr;
    int m_nNormalImage = kNoImage;
    int m_nHotImage = kNoImage;
    mutable int m_nDisabledImage = kNoImage;
    CSize m_border{3, 3};
    COLORREF m_highlight = CLR_INVALID;
    COLORREF m_shadow = CLR_INVALID;

    CString m_strHint;
    HoverTip m_tip;
    GAXHotButtonNotify* m_pNotify = nullptr;
};

/// Takes a hot button's notifications as they happen, in place of its notify window.
class GAXHotButtonNotify
{
public:
    virtual void OnNotify(int nID, GAXHotButtonBase::NotifyCode code) = 0;

protected:
    ~GAXHotButtonNotify() = default;
};

/// Applies what an update handler says to a hot button. The caption is left alone.
class ORVELUI_API GAXHotButtonUpdater : public CCmdUI
{
public:
    /// An identifier of 0 stands for the button's own.
    explicit GAXHotButtonUpdater(GAXHotButtonBase& button, int nID = 0);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR) override {}

private:
    GAXHotButtonBase* m_pButton;
};
