#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ToolTipCtrl.h>
#include <OrvelUI/Export.h>

/// The colours of a link's text.
struct tagHyperlinkCols
{
    COLORREF crLink = RGB(0, 0, 255);
    COLORREF crActive = RGB(0, 128, 128);
    COLORREF crVisited = RGB(128, 0, 128);
    COLORREF crHover = RGB(255, 0, 0);
};

/// A text that acts as a link, with its URL as the tooltip. A click or the space bar sends the parent BN_CLICKED, or
/// with LinkOpensURL has the shell open the URL. Give the window the style BS_OWNERDRAW.
///
/// When the window is made, the URL and the text each stand in for the other if that is empty.
class ORVELUI_API GAXHyperlinkCtrl : public CButton
{
public:
    enum LinkStyle : DWORD
    {
        /// Underlines the text while it is hovered or selected, provided that the window was made with this style.
        LinkUnderline = 0x01,
        LinkHoverColour = 0x02,
        /// The window shrinks or grows to fit its text.
        LinkAutoSize = 0x04,
        /// The press follows the link, and not the release.
        LinkFollowOnPress = 0x08,
        LinkFocusOnClick = 0x10,
        LinkNoCursor = 0x20,
        LinkNoActiveColour = 0x40,
        LinkOpensURL = 0x80
    };

    /// Takes over a dialog's button, and sets it up as if it had just been made.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent, LPCWSTR pszURL = nullptr);

    /// Both of these show the window, also if it was hidden.
    void SetURL(CString strURL);
    void SetWindowTextW(LPCWSTR pszText);
    CString GetURL() const { return m_strURL; }

    // ---- Appearance. Only SetSelected repaints.

    /// A hover colour of -1 stands for the selection colour as it is now.
    void SetColours(COLORREF link, COLORREF active, COLORREF visited, COLORREF hover = CLR_INVALID);
    void SetColours(const tagHyperlinkCols& colours) { m_colours = colours; }
    void GetColours(tagHyperlinkCols& colours) const { colours = m_colours; }

    /// Lies behind the text unless the link is transparent, as it is at first.
    void SetBkColour(COLORREF colour) { m_crBackground = colour; }
    COLORREF GetBkColour() const { return m_crBackground; }
    void SetTransparent(BOOL bTransparent) { m_bTransparent = bTransparent; }
    BOOL IsTransparent() const { return m_bTransparent; }

    void SetVisited(BOOL bVisited = TRUE) { m_bVisited = bVisited; }
    BOOL IsVisited() const { return m_bVisited; }
    /// Underlines the text as if the mouse were over it.
    void SetSelected(BOOL bSelected);

    /// The cursor stays the caller's. Null stands for the library's pointing hand.
    void SetLinkCursor(HICON hCursor);
    HICON GetLinkCursor() const { return m_hCursor; }

    /// FALSE, changing nothing, when a bit is both removed and added. With `bApply` the window follows at once.
    BOOL ModifyLinkStyle(DWORD dwRemove, DWORD dwAdd, BOOL bApply = TRUE);
    DWORD GetLinkStyle() const { return m_dwLinkStyle; }
    /// Whether any of the bits is set.
    BOOL HasStyle(DWORD dwBits) const { return HasStyle(m_dwLinkStyle, dwBits); }
    static BOOL HasStyle(DWORD dwStyle, DWORD dwBits) { return (dwStyle & dwBits) != 0; }

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void DrawTextW(CDC& dc, const CString& strText, RECT* pRect, DWORD dwFormat);

    void FollowLink();
    /// Answers what ShellExecute answers.
    static HINSTANCE GotoURL(LPCWSTR pszURL, int nShowCommand);
    /// Shows a message box that explains one of the shell's error codes.
    static void ReportError(int nError);
    /// Fits the window to its text, with LinkAutoSize.
    void AdjustWindow();
    void TidyFonts();
    /// Loads the pointing hand, unless there is a cursor already.
    void SetDefaultCursor();
    /// There is nothing to switch, since the font is chosen at each paint.
    void SwitchUnderline() {}

    int OnCreate(CREATESTRUCT* pCreate);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnSetFocus(CWnd* pOld);
    void OnKillFocus(CWnd* pNew);
    void OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags);
    LRESULT OnNcHitTest(CPoint ptScreen);
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    void SetUp();
    void MakeFonts();
    COLORREF TextColour() const;

    DWORD m_dwLinkStyle = LinkUnderline | LinkHoverColour | LinkAutoSize | LinkFocusOnClick;
    CString m_strURL;
    tagHyperlinkCols m_colours;
    COLORREF m_crBackground = ::GetSysColor(COLOR_BTNFACE);
    BOOL m_bTransparent = TRUE;
    BOOL m_bVisited = FALSE;
    BOOL m_bSelected = FALSE;
    /// From a press or the arrival of the focus, until the focus goes.
    bool m_bActive = false;
    bool m_bHover = false;

    CFont m_normalFont;
    CFont m_underlinedFont;
    HCURSOR m_hCursor = nullptr;
    CToolTipCtrl m_toolTip;
};
