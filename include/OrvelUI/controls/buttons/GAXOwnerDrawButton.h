#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ToolTipCtrl.h>
#include <OrvelUI/Export.h>

#include <memory>

/// A push button that draws its frame, and perhaps a drop-down arrow, and leaves what is inside to DrawFace. Give the
/// window the style BS_OWNERDRAW.
class ORVELUI_API GAXOwnerDrawButton : public CButton
{
public:
    enum Type : int
    {
        TypePlain = 0,
        TypeDropDown = 1 ///< Has an arrow at the right.
    };

    // None of these three repaints.
    void SetType(Type type) { m_type = type; }
    Type GetType() const { return m_type; }
    /// Chooses a thin frame over the system's.
    void SetFlat(bool bFlat) { m_bFlat = bFlat; }
    bool IsFlat() const { return m_bFlat; }
    /// For a face that stands for several values that differ.
    void SetIndeterminate(bool bIndeterminate) { m_bIndeterminate = bIndeterminate; }
    bool GetIndeterminate() const { return m_bIndeterminate; }

    /// Shows the caption that the window has now as its tooltip.
    void SetToolTips(bool bToolTips);
    bool IsToolTips() const { return m_bToolTips; }

    /// Switches the tooltip on or off as well.
    virtual BOOL EnableWindow(BOOL bEnable = TRUE);

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// Takes the room inside the frame, and the ODS_ state. The base draws the caption, or the bitmap with BS_BITMAP.
    virtual void DrawFace(CDC& dc, CRect rect, UINT nState);
    /// Outlines a chequerboard of white and the background colour. The base does not use its colour.
    virtual void DrawIndeterminate(CDC& dc, CRect rect, COLORREF colour);
    /// The three colours below have been read again.
    virtual void SysColorChange() {}
    virtual void InitToolTips();

    void OnSysColorChange();
    void OnDestroy();

    COLORREF m_crFace = ::GetSysColor(COLOR_BTNFACE);
    COLORREF m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF m_crHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);

    DECLARE_MESSAGE_MAP()

private:
    void DrawFrame(CDC& dc, CRect rect, bool bPressed) const;
    void DrawArrow(CDC& dc, CRect rect, bool bDisabled) const;

    Type m_type = TypePlain;
    bool m_bFlat = false;
    bool m_bIndeterminate = false;
    bool m_bToolTips = false;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
};

/// Shows a colour, or that there is none. It is indeterminate until it has been told which.
class ORVELUI_API GAXColourButton : public GAXOwnerDrawButton
{
public:
    GAXColourButton() { SetIndeterminate(true); }

    void SetColour(COLORREF colour);
    COLORREF GetColour() const { return m_colour; }
    void SetColourNone();
    bool IsColourNone() const { return m_bNone; }

protected:
    void DrawFace(CDC& dc, CRect rect, UINT nState) override;
    static void DrawColourNone(CDC& dc, const CRect& rect);

private:
    COLORREF m_colour = 0;
    bool m_bNone = false;
};

/// Shows one character of a font, such as a bullet.
class ORVELUI_API GAXCharacterButton : public GAXOwnerDrawButton
{
public:
    void SetFaceName(CString strFaceName);
    CString GetFaceName() const { return m_strFaceName; }

    /// 0 leaves the box empty.
    void SetCharacter(wchar_t ch) { SetCharacterW(ch); }
    void SetCharacterW(wchar_t ch);
    wchar_t GetCharacterW() const { return m_character; }

protected:
    void DrawFace(CDC& dc, CRect rect, UINT nState) override;

private:
    void DrawCharacter(CDC& dc, const CRect& rect) const;

    CString m_strFaceName = L"Microsoft Sans Serif";
    wchar_t m_character = L'A';
};

/// Shows one image of a list, embossed while it is disabled.
class ORVELUI_API GAXBitmapButton : public GAXOwnerDrawButton
{
public:
    /// The list stays the caller's, and may be null. Does not repaint.
    void SetImageInfo(CImageList* pImages, int nImage);

protected:
    void DrawFace(CDC& dc, CRect rect, UINT nState) override;
    /// Embosses what has been drawn in an area; with ODS_CHECKED, on a dithered face.
    virtual void DrawDisabled(CDC& dc, int x, int y, int cx, int cy, UINT nState);

private:
    void DrawImage(CDC& dc, const CRect& rect, UINT nState);

    CImageList* m_pImages = nullptr;
    int m_nImage = -1;
};
