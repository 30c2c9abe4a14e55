#pragma once

#include <OrvelCommon/KTFont.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>

/// The enlarged, bold character that a GAXFontSetWnd shows beside the cursor.
class ORVELUI_API GAXFontTipWnd : public CWnd
{
public:
    GAXFontTipWnd();
    GAXFontTipWnd(int nChar, const CString& face);

    void SetChar(int nChar);
    int GetChar() const { return m_nChar; }
    void SetFontFace(const CString& face);

    static constexpr double kPoints = 16.0;

protected:
    int OnCreate(LPCREATESTRUCT pCreate);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    KTFont m_font;
    CFont m_gdiFont;
    int m_nChar = 0;
};

/// The characters 32 to 255 of one installed font in a grid of small cells, with a scroll bar when they do not all
/// fit. The character under the mouse pops up enlarged beside the cursor; a click on one sends the parent a WM_NOTIFY
/// with NM_CLICK, after which `GetCurrentCharacter` answers it.
///
/// The grid is laid out when the window is created and when the cell size changes, not when it is resized.
class ORVELUI_API GAXFontSetWnd : public CWnd
{
public:
    static constexpr int kFirstChar = 32;
    static constexpr int kLastChar = 255;
    static constexpr int kCharCount = kLastChar - kFirstChar + 1;
    static constexpr double kCellPoints = 8.0;
    /// These sizes are those of a 96 DPI screen; the window makes them larger in step with the screen's resolution, as
    /// its fonts are (`GAXUtil::ScaleToScreen`). A size given to `SetCellSize` is taken as it is.
    static constexpr int kDefaultCellWidth = 13;
    static constexpr int kDefaultCellHeight = 16;
    /// The tip's size, and where its corner lies from the cursor.
    static constexpr CSize kTipSize{25, 35};
    static constexpr CSize kTipOffset{-12, -17};

    explicit GAXFontSetWnd(CWnd* pParent = nullptr);
    GAXFontSetWnd(const CString& face, CWnd* pParent = nullptr);
    ~GAXFontSetWnd() override;

    /// A face that is not installed shows the system's stand-in.
    void SetFontFace(const CString& face);
    const CString& GetFontFace() const { return m_strFace; }
    /// In pixels; lays the grid out again.
    void SetCellSize(const CSize& size);
    /// The character under the mouse or last clicked; -1 once the mouse has left the characters.
    int GetCurrentCharacter() const { return m_nCurrentChar; }
    /// On the scroll bar or the border: in the window but not in its client area. `point` is on the screen.
    bool InScroll(const CPoint& point) const;

    /// The pop-up, which is a child of this window's parent.
    GAXFontTipWnd& GetTipWnd() const { return *m_pTipWnd; }

protected:
    /// The character at a client point, 0 outside the cells in view; it may lie past the last character.
    int GetCurrentCharacter(const CPoint& point) const;
    void SetupScrollBars();
    /// Whole cells only; 0 where a cell does not fit.
    void CalcVisibleRowsCols(const CRect& rect, int& nRows, int& nColumns) const;
    int GetFirstCellIndex() const;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void ShowTip(int nChar);
    void HideTip();
    void GiveBackCapture();

    KTFont m_cellFont;
    CFont m_cellGdiFont;
    CString m_strFace;
    int m_nCellWidth;
    int m_nCellHeight;
    CRect m_rcClient;
    int m_nCurrentChar = 0;
    int m_nVisibleRows = 0;
    int m_nVisibleColumns = 0;
    bool m_bScrolling = false;
    std::unique_ptr<GAXFontTipWnd> m_pTipWnd;
    /// The window that had the capture before this one took it; a handle, as its object may be a temporary.
    HWND m_hPreviousCapture = nullptr;

    /// Shared by every font window: the next mouse move over one takes the capture.
    static bool s_firstTime;
};
