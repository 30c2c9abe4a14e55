/*
 * Turns an owner-drawn button into a link that opens an address through the shell or, without
 * LinkOpensURL, sends its parent a command. Creation and subclassing both end in SetUp, which
 * prepares the fonts, the window's size, the cursor and the tooltip in that order. Mouse and focus
 * handlers keep the hover and active flags, a successful launch sets the visited flag, and
 * DrawItem turns these into a colour and a font. Following a link can let other messages run, so
 * the handlers check that the window still exists before they touch it again.
 */
#include <OrvelUI/controls/text/GAXHyperlinkCtrl.h>

#include "controls/buttons/ButtonSupport.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/controls/TextIds.h>

#include <shellapi.h>
#include <uxtheme.h>

#include <algorithm>

namespace
{
// The link is the tooltip's one tool, and later updates of its area and text have to use this same
// number.
constexpr UINT_PTR kTool = 1;
/// The shell answers an error code up to this, and more when it has succeeded.
constexpr INT_PTR kLastShellError = 32;

struct ShellError
{
    int nCode;
    LPCWSTR pszDescription;
};

constexpr ShellError kShellErrors[] = {
    {0, L"The operating system is out\nof memory or resources."},
    {SE_ERR_FNF, L"The specified file was not found."},
    {SE_ERR_PNF, L"The specified path was not found."},
    {SE_ERR_ACCESSDENIED, L"The operating system denied\naccess to the specified file."},
    {SE_ERR_OOM, L"There was not enough memory to complete the operation."},
    {ERROR_BAD_FORMAT, L"The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {SE_ERR_SHARE, L"A sharing violation occurred. "},
    {SE_ERR_ASSOCINCOMPLETE, L"The filename association is\nincomplete or invalid."},
    {SE_ERR_DDETIMEOUT, L"The DDE transaction could not\nbe completed because the request timed out."},
    {SE_ERR_DDEFAIL, L"The DDE transaction failed."},
    {SE_ERR_DDEBUSY,
     L"The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {SE_ERR_NOASSOC, L"There is no application associated\nwith the given filename extension."},
    {SE_ERR_DLLNOTFOUND, L"The specified dynamic-link library was not found."},
};

CString DescribeShellError(int nCode)
{
    // The table has gaps, so a code that is not in it is reported by its number.
    const auto it = std::ranges::find(kShellErrors, nCode, &ShellError::nCode);
    if (it == std::end(kShellErrors))
        return CString::Formatted(L"Unknown Error (%d) occurred.", nCode);
    return it->pszDescription;
}

/// A rectangle cut down to a text. The window's style is read as a static's would be, so that an owner-drawn button,
/// whose type has the bit of SS_CENTER, always keeps its middle.
CRect FittedToText(CRect rect, CSize text, DWORD dwStyle)
{
    // A text 16 high in a rectangle 40 high takes 12 off the top and 12 off the bottom. A text
    // larger than the rectangle makes the difference negative, and the rectangle grows.
    if (dwStyle & SS_CENTERIMAGE)
        rect.DeflateRect(0, (rect.Height() - text.cy) / 2);
    else
        rect.bottom = rect.top + text.cy;

    if (dwStyle & SS_CENTER)
        rect.DeflateRect((rect.Width() - text.cx) / 2, 0);
    else if (dwStyle & SS_RIGHT)
        rect.left = rect.right - text.cx;
    else
        rect.right = rect.left + text.cx;
    return rect;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXHyperlinkCtrl, CButton)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_NCHITTEST()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// ---- Setting up

int GAXHyperlinkCtrl::OnCreate(CREATESTRUCT* pCreate)
{
    if (CButton::OnCreate(pCreate) == -1)
        return -1;
    SetUp();
    return 0;
}

BOOL GAXHyperlinkCtrl::SubclassDlgItem(UINT nID, CWnd* pParent, LPCWSTR pszURL)
{
    // The address has to be in place before SetUp, which would otherwise take the window's text
    // for it. An item from a dialog template already exists, so WM_CREATE cannot do this work.
    m_strURL = pszURL;
    if (!CButton::SubclassDlgItem(nID, pParent))
        return FALSE;
    SetUp();
    return TRUE;
}

void GAXHyperlinkCtrl::SetUp()
{
    // The address and the text stand in for each other: whichever is empty is filled from the
    // other.
    if (m_strURL.IsEmpty())
        m_strURL = GetWindowText();
    else if (GetWindowTextLength() == 0)
        CButton::SetWindowText(m_strURL);

    MakeFonts();
    AdjustWindow();
    if (!HasStyle(LinkNoCursor))
        SetDefaultCursor();

    // The tooltip of an earlier window belongs to the top-level window, and so may have outlived the link's.
    m_toolTip.DestroyWindow();
    if (m_toolTip.Create(this))
        m_toolTip.AddTool(this, m_strURL, GetClientRect(), kTool);
}

void GAXHyperlinkCtrl::MakeFonts()
{
    const CFont* pSource = GetFont() ? GetFont() : KTGuiFont::Instance();
    LOGFONTW description;
    if (!pSource->GetLogFont(&description))
    {
        // Without a font description the link keeps the font it has and gives up fitting itself to
        // the text.
        m_dwLinkStyle &= ~LinkAutoSize;
        return;
    }

    // The description is read before this point because a second run may find m_normalFont itself
    // as the window's font, and it is deleted here.
    TidyFonts();
    m_normalFont.CreateFontIndirect(&description);
    if (HasStyle(LinkUnderline))
    {
        description.lfUnderline = TRUE;
        m_underlinedFont.CreateFontIndirect(&description);
    }
    SetFont(&m_normalFont);
}

void GAXHyperlinkCtrl::TidyFonts()
{
    m_normalFont.DeleteObject();
    m_underlinedFont.DeleteObject();
}

void GAXHyperlinkCtrl::AdjustWindow()
{
    if (!HasStyle(LinkAutoSize) || !m_hWnd)
        return;

    CClientDC dc(this);
    const ScopedSelect font(dc, GetFont());
    // Parent coordinates are needed because MoveWindow takes them for a child window.
    const CRect rcOld = WindowRectIn(m_hWnd, ::GetParent(m_hWnd));
    const CRect rcText = FittedToText(rcOld, dc.GetTextExtent(GetWindowText()), GetStyle());
    // The text has to fit the client area, so the frame is added back: a window of 104 by 24 with
    // a client area of 100 by 20 adds 4 each way.
    const CSize borders = rcOld.Size() - GetClientRect().Size();
    MoveWindow(CRect(rcText.TopLeft(), rcText.Size() + borders));
    m_toolTip.SetToolRect(this, kTool, GetClientRect());
}

// ---- Settings

void GAXHyperlinkCtrl::SetURL(CString strURL)
{
    m_strURL = strURL;
    // Before there is a window the address is only kept, and SetUp uses it later.
    if (!m_hWnd)
        return;
    ShowWindow(SW_HIDE);
    AdjustWindow();
    m_toolTip.UpdateTipText(m_strURL, this, kTool);
    ShowWindow(SW_SHOW);
}

void GAXHyperlinkCtrl::SetWindowTextW(LPCWSTR pszText)
{
    if (!m_hWnd)
        return;
    // Hiding has the parent paint over the old text.
    ShowWindow(SW_HIDE);
    CButton::SetWindowText(pszText);
    AdjustWindow();
    ShowWindow(SW_SHOW);
}

void GAXHyperlinkCtrl::SetColours(COLORREF link, COLORREF active, COLORREF visited, COLORREF hover)
{
    // CLR_INVALID asks for the system's highlight colour, which is looked up now and does not
    // follow a later change of scheme.
    m_colours = {link, active, visited, hover == CLR_INVALID ? ::GetSysColor(COLOR_HIGHLIGHT) : hover};
}

void GAXHyperlinkCtrl::SetSelected(BOOL bSelected)
{
    m_bSelected = bSelected;
    RedrawWindow();
}

void GAXHyperlinkCtrl::SetLinkCursor(HICON hCursor)
{
    m_hCursor = hCursor ? hCursor : GAXLoadCursor(IDC_GAX_LINK);
}

void GAXHyperlinkCtrl::SetDefaultCursor()
{
    // Passing the present cursor back keeps one that was chosen earlier; only a null one is
    // replaced by the module's link cursor.
    SetLinkCursor(m_hCursor);
}

BOOL GAXHyperlinkCtrl::ModifyLinkStyle(DWORD dwRemove, DWORD dwAdd, BOOL bApply)
{
    if (HasStyle(dwRemove, dwAdd))
        return FALSE;

    // Removal comes first, so a bit named in both masks ends up set. Removing 1 from 5 and adding
    // 2 gives 6.
    m_dwLinkStyle = (m_dwLinkStyle & ~dwRemove) | dwAdd;
    if (bApply && HasStyle(dwRemove | dwAdd, LinkUnderline))
        RedrawWindow();
    if (bApply && HasStyle(dwAdd, LinkAutoSize))
        AdjustWindow();
    if (bApply && HasStyle(dwRemove, LinkHoverColour))
        Invalidate();
    return TRUE;
}

// ---- Following the link

void GAXHyperlinkCtrl::FollowLink()
{
    if (!HasStyle(LinkOpensURL))
    {
        ButtonSupport::SendCommand(*this);
        return;
    }

    // The shell may take messages while it waits.
    const WindowWatch watch(*this);
    // The address is copied because a handler that runs during the call could change or destroy
    // m_strURL. The answer is a number in the form of a handle: 2, for instance, means that the
    // file was not found.
    const auto nResult = reinterpret_cast<INT_PTR>(GotoURL(CString(m_strURL), SW_SHOW));
    if (nResult <= kLastShellError)
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ReportError(static_cast<int>(nResult));
    }
    else if (watch.IsAlive())
    {
        m_bVisited = TRUE;
        Invalidate();
    }
}

HINSTANCE GAXHyperlinkCtrl::GotoURL(LPCWSTR pszURL, int nShowCommand)
{
    return ::ShellExecuteW(nullptr, L"open", pszURL, nullptr, nullptr, nShowCommand);
}

void GAXHyperlinkCtrl::ReportError(int nError)
{
    AfxMessageBox(L"Can't open link:\n\n" + DescribeShellError(nError), MB_ICONEXCLAMATION);
}

// ---- Input

BOOL GAXHyperlinkCtrl::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip sees the mouse only through the messages that are relayed to it.
    m_toolTip.RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

LRESULT GAXHyperlinkCtrl::OnNcHitTest(CPoint)
{
    // The borders count as client area too, so the client mouse handlers cover the whole window.
    return HTCLIENT;
}

BOOL GAXHyperlinkCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_hCursor)
        ::SetCursor(m_hCursor);
    return m_hCursor != nullptr;
}

void GAXHyperlinkCtrl::OnMouseMove(UINT, CPoint pt)
{
    const bool bInside = GetClientRect().PtInRect(pt);
    // Capture is what lets the link notice the pointer leaving: the first move outside still
    // arrives here, gives the capture up and ends the hover look.
    if (!bInside)
        ButtonSupport::ReleaseCaptureOf(*this);
    else if (!ButtonSupport::HasCapture(*this))
        SetCapture();

    if (m_bHover != bInside)
    {
        m_bHover = bInside;
        RedrawWindow();
    }
}

void GAXHyperlinkCtrl::OnLButtonDown(UINT, CPoint)
{
    // The base class is not called, so the button's own press handling does not run. SetFocus and
    // FollowLink may both destroy the window, hence the check after each.
    const WindowWatch watch(*this);
    if (HasStyle(LinkFocusOnClick))
        SetFocus();
    if (watch.IsAlive() && HasStyle(LinkFollowOnPress))
        FollowLink();
    if (watch.IsAlive())
        m_bActive = true;
}

void GAXHyperlinkCtrl::OnLButtonUp(UINT, CPoint)
{
    // The flag is set by a press or by gaining the focus. A link that follows on the press has
    // already done so.
    if (m_bActive && !HasStyle(LinkFollowOnPress))
        FollowLink();
}

void GAXHyperlinkCtrl::OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags)
{
    // Space is kept from the button, which would otherwise start a click of its own.
    if (nKey == VK_SPACE)
        FollowLink();
    else
        CButton::OnKeyDown(nKey, nRepeat, nFlags);
}

void GAXHyperlinkCtrl::OnSetFocus(CWnd*)
{
    m_bActive = true;
    Invalidate();
}

void GAXHyperlinkCtrl::OnKillFocus(CWnd*)
{
    m_bHover = m_bActive = false;
    Invalidate();
}

// ---- Drawing

BOOL GAXHyperlinkCtrl::OnEraseBkgnd(CDC*)
{
    // TRUE claims that the background is done, which avoids a flash; the drawing code paints it
    // instead.
    return TRUE;
}

void GAXHyperlinkCtrl::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC& dc = *CDC::FromHandle(pItem->hDC);
    CRect rect = GetClientRect();
    // Nothing else would take away the last underline and focus rectangle.
    if (m_bTransparent)
        ::DrawThemeParentBackground(m_hWnd, dc, rect);

    DrawTextW(dc, GetWindowText(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // DrawFocusRect inverts pixels, so a second one over the first would erase it. It therefore
    // needs the fresh background painted above.
    if ((pItem->itemState & ODS_FOCUS) || ::GetFocus() == m_hWnd)
        dc.DrawFocusRect(GetClientRect());
}

COLORREF GAXHyperlinkCtrl::TextColour() const
{
    // Hover wins over active and active over visited, so a visited link that has the focus shows
    // the active colour.
    if (m_bHover && HasStyle(LinkHoverColour))
        return m_colours.crHover;
    if (m_bActive && !HasStyle(LinkNoActiveColour))
        return m_colours.crActive;
    return m_bVisited ? m_colours.crVisited : m_colours.crLink;
}

void GAXHyperlinkCtrl::DrawTextW(CDC& dc, const CString& strText, RECT* pRect, DWORD dwFormat)
{
    const ScopedSaveDC saved(dc);
    const CFont& preferred = m_bHover || m_bSelected ? m_underlinedFont : m_normalFont;
    // Without LinkUnderline no font is selected here, and the text is drawn in the one the device
    // context already has.
    const ScopedSelect font(dc, HasStyle(LinkUnderline) ? &preferred : nullptr);
    dc.SetTextColor(TextColour());
    if (m_bTransparent)
        dc.SetBkMode(TRANSPARENT);
    else
        dc.FillSolidRect(pRect, m_crBackground);
    dc.DrawText(strText, pRect, dwFormat);
}
