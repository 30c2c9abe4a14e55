#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/controls/buttons/GAXHotButton.h>
#include <OrvelUI/controls/flyouts/GAXUnitSlidingEdit.h>
#include <OrvelUI/controls/units/GAXUnitEdit.h>
#include <OrvelUI/toolbars/context/GAXContextBar.h>

#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ImageList.h>

// The kinds of item that a context bar shows. Each makes its window hidden, with the item's identifier, and reports
// through that window's ordinary messages to the bar: buttons and check boxes BN_CLICKED, lists CBN_ notifications,
// the edit NM_UNITEDIT_ codes, sliders WM_HSCROLL.

/// Empty room between items; it has no window.
class ORVELUI_API GAXContextBarItemGap : public GAXContextBarItem
{
public:
    explicit GAXContextBarItemGap(int nWidth = 8) : GAXContextBarItem(-1), m_nWidth(nWidth) {}

    void Create(GAXContextBar* /*pBar*/) override {}
    CSize GetSize() override { return CSize(m_nWidth, 0); }

private:
    int m_nWidth;
};

/// A label, in the bold GUI font if asked.
class ORVELUI_API GAXContextBarItemText : public GAXContextBarItem
{
public:
    GAXContextBarItemText(CString strText, int nID, bool bBold);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_label; }
    /// The extent of the text in its font.
    CSize GetSize() override;

private:
    CStatic m_label;
    CString m_strText;
    bool m_bBold;
};

/// A push button of a given width, 21 pixels high.
class ORVELUI_API GAXContextBarItemTextButton : public GAXContextBarItem
{
public:
    GAXContextBarItemTextButton(CString strText, int nID, int nWidth);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_button; }
    CSize GetSize() override { return CSize(m_nWidth, Scaled(21)); }

private:
    CButton m_button;
    CString m_strText;
    int m_nWidth;
};

/// The check box of a context bar: drawn by itself, in the visual style when there is one, and lit under the mouse.
/// A click, by the mouse released over it or by the space bar, toggles it and then tells the bar BN_CLICKED.
class ORVELUI_API GAXContextBarCheckBox : public CButton
{
public:
    GAXContextBarCheckBox() = default;

    int Create(const wchar_t* pszText, CWnd* pParent, UINT nID);
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;

    int GetCheckState() const { return m_nCheck; }
    bool IsHovered() const { return m_bHover; }

protected:
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    BOOL OnClicked();
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);

    int m_nCheck = 0;
    bool m_bHover = false;

    DECLARE_MESSAGE_MAP()
};

/// A check box with its text; a width of -1 fits the text.
class ORVELUI_API GAXContextBarItemCheckBox : public GAXContextBarItem
{
public:
    GAXContextBarItemCheckBox(CString strText, int nID, int nWidth);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_check; }
    /// 26 pixels high at 96 DPI; a fitted width is the text's and 20 pixels for the box.
    CSize GetSize() override;

private:
    GAXContextBarCheckBox m_check;
    CString m_strText;
    int m_nWidth;
};

/// A drop-down list that widens to its longest string.
class ORVELUI_API GAXContextBarItemCombo : public GAXContextBarItem
{
public:
    class ORVELUI_API GAXContextBarItemComboWnd : public CComboBox
    {
    public:
        /// Widens the list to the string and 25 pixels for the button, and answers the string's index.
        int AddString(const wchar_t* pszString);
        int GetWidth() const { return m_nWidth; }
        void SetWidth(int nWidth) { m_nWidth = nWidth; }

    private:
        int m_nWidth = 0;
    };

    GAXContextBarItemCombo(int nID, int nWidth);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_combo; }
    /// The list's width, which strings widen, and a drop-down height of 100.
    CSize GetSize() override { return CSize(m_combo.GetWidth(), Scaled(100)); }
    GAXContextBarItemComboWnd& GetCombo() { return m_combo; }

private:
    GAXContextBarItemComboWnd m_combo;
};

/// A centred unit edit with a flying slider, over a range of plain numbers.
class ORVELUI_API GAXContextBarItemEdit : public GAXContextBarItem
{
public:
    /// The fifth and seventh values are kept and not used; the sixth is not kept.
    GAXContextBarItemEdit(int nID, int nWidth, int nMin, int nMax, int nFifth, int nSixth, int nSeventh);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_edit; }
    CSize GetSize() override { return CSize(m_nWidth, Scaled(21)); }
    GAXUnitSlidingEdit& GetEdit() { return m_edit; }

    // These have no effect on this item.
    void AddRange(double /*dStart*/, double /*dStep*/, int /*nSteps*/) {}
    void AddStickyPos(int /*nPos*/, int /*nTolerance*/) {}
    bool IsSliderShowing() const { return false; }

private:
    int m_nFifth;
    GAXUnitSlidingEdit m_edit;
    int m_nWidth;
    int m_nSeventh;
    int m_nMin;
    int m_nMax;
};

/// A slider that paints the bar's background behind its channel.
class ORVELUI_API GAXControlBarSlider : public CSliderCtrl
{
protected:
    void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};

/// A slider without ticks, 17 pixels high at 96 DPI.
class ORVELUI_API GAXContextBarItemSlider : public GAXContextBarItem
{
public:
    static constexpr int kHeight = 17;

    GAXContextBarItemSlider(int nID, int nWidth);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_slider; }
    CSize GetSize() override { return CSize(m_nWidth, Scaled(kHeight)); }
    GAXControlBarSlider& GetSlider() { return m_slider; }

private:
    GAXControlBarSlider m_slider;
    int m_nWidth;
};

/// A hot button that shows a command's image from the bar's image cache, its text, or both.
class ORVELUI_API GAXContextBarButton : public GAXHotButton
{
public:
    enum DisplayMode
    {
        DisplayText = 0,
        DisplayImage = 1,
        DisplayImageAndText = 2
    };

    explicit GAXContextBarButton(int nCommandID);

    using GAXHotButton::Create;
    /// Visible; the two middle values are not used.
    int Create(UINT nMode, const wchar_t* pszText, UINT nUnused, bool bUnused, const CRect& rect, CWnd* pParent,
               UINT nID);
    /// By the display mode, from the image size and the text's width.
    CSize GetButtonSize() const;
    void SetBitmapManager(GAXBitmapManager* pManager) { m_pBitmapManager = pManager; }
    void SetDisplayMode(int nMode) { m_nDisplayMode = nMode; }
    int GetDisplayMode() const { return m_nDisplayMode; }

protected:
    /// Asks the main window's update handler for the state; the button is disabled when there is none.
    void UpdateButton();

    void DrawBackground(CDC* pDC) const override;
    /// Draws the image and the text; the offset plays no part.
    void DrawImage(CDC* pDC, CPoint offset) const override;
    void DrawTextW(CDC* pDC, CRect rect, CString& strText) const override;

    int m_nCommandID;
    int m_nDisplayMode = DisplayImage;
    GAXBitmapManager* m_pBitmapManager = nullptr;

private:
    CSize ImageSize() const;
};

/// An image button for a command; it is created visible and its state comes from the frame's update handlers.
class ORVELUI_API GAXContextBarToolBarButton : public GAXContextBarItem
{
public:
    /// The identifier is also the button's command. The text may be null.
    GAXContextBarToolBarButton(int nID, const wchar_t* pszText, int nMode);

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return &m_button; }
    CSize GetSize() override { return m_button.GetButtonSize(); }
    GAXContextBarButton& GetButton() { return m_button; }

private:
    GAXContextBarButton m_button;
    CString m_strText;
    int m_nMode;
};

/// An etched vertical line between groups of items.
class ORVELUI_API GAXContextBarSeparator : public CWnd, public GAXContextBarItem
{
public:
    explicit GAXContextBarSeparator(int nHalfWidth = 2) : GAXContextBarItem(-1), m_nHalfWidth(nHalfWidth) {}
    ~GAXContextBarSeparator() override;

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return this; }
    CSize GetSize() override { return CSize(2 * m_nHalfWidth + 2, Scaled(16)); }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    int m_nHalfWidth;

    DECLARE_MESSAGE_MAP()
};

/// A picture from a bitmap resource, whose identifier is the item's; one colour of it is transparent.
class ORVELUI_API GAXContextBarImage : public CWnd, public GAXContextBarItem
{
public:
    GAXContextBarImage(UINT nBitmapID, COLORREF clrMask);
    ~GAXContextBarImage() override;

    void Create(GAXContextBar* pBar) override;
    CWnd* GetWindow() override { return this; }
    /// The bitmap's size; 0 by 0 when its resource is missing.
    CSize GetSize() override;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    COLORREF m_clrMask;
    CBitmap m_bitmap;
    CImageList m_images;

    DECLARE_MESSAGE_MAP()
};

/// A unit edit that commits its value on Enter and tells its parent NM_UNITEDIT_ENTER, for hosts that place it on a
/// bar themselves.
class ORVELUI_API GAXContextBarUnitEdit : public GAXUnitEdit
{
public:
    GAXContextBarUnitEdit() = default;
    ~GAXContextBarUnitEdit() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
