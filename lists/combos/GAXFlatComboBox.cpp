/*
 * Paints a flat frame and drop button over the standard combo box and raises them while the
 * control has the focus or the cursor is over it. OnPaint lets the standard control draw first and
 * then draws on top. Mouse moves start a timer, and OnUpdateState, called by both, compares the
 * present state with m_bPainted and redraws only on a change. m_bCustomDraw switches the whole
 * look on, while m_bTrackHover governs the mouse part.
 */
#include <OrvelUI/lists/combos/GAXFlatComboBox.h>

#include <OrvelFramework/DC.h>

namespace
{
/// Polls the cursor while the control may be under it.
constexpr UINT_PTR kHoverTimer = 1;
// The raised look can outlast the cursor by about this long, as the leaving is noticed at the next
// tick.
constexpr UINT kHoverMilliseconds = 300;

/// The frames that the standard control would draw around itself, and the flat look does without.
constexpr DWORD kStandardEdges = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME;
} // namespace

IMPLEMENT_DYNCREATE(GAXFlatComboBox, CComboBox)

BEGIN_MESSAGE_MAP(GAXFlatComboBox, CComboBox)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_CONTROL_REFLECT(CBN_SETFOCUS, &GAXFlatComboBox::OnSetFocus)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, &GAXFlatComboBox::OnKillFocus)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

GAXFlatComboBox::GAXFlatComboBox() : m_cxButton(::GetSystemMetrics(SM_CXHTHUMB))
{
    ReadColours();
}

GAXFlatComboBox::~GAXFlatComboBox() = default;

// DrawCombo uses these stored colours, so they must be read again when the system colours change.
void GAXFlatComboBox::ReadColours()
{
    m_clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrHighlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_clrWindow = ::GetSysColor(COLOR_WINDOW);
}

// ---- Text

void GAXFlatComboBox::EditOutput(bool bEditOutput)
{
    if (bEditOutput == m_bEditOutput)
        return;
    m_bEditOutput = bEditOutput;
    if (m_hWnd)
        Invalidate(TRUE);
}

void GAXFlatComboBox::GetTheText(CString& text) const
{
    if (const int nSelected = GetCurSel(); nSelected != CB_ERR)
        GetLBText(nSelected, text);
    else
        text = GetWindowText();
}

void GAXFlatComboBox::SetTheText(LPCTSTR pszText, int bExact)
{
    const int nFound = bExact ? FindStringExact(-1, pszText) : FindString(-1, pszText);
    // A failed search gives -1, the same as no selection. Typed text is then left alone instead of
    // being cleared, and is replaced below only if it differs.
    if (nFound != GetCurSel())
        SetCurSel(nFound);
    if (nFound == CB_ERR && GetWindowText() != pszText)
        SetWindowText(pszText);
}

BOOL GAXFlatComboBox::PreTranslateMessage(MSG* pMsg)
{
    // The message counts as handled and is not dispatched, so Alt with a letter does not act as a
    // menu key from here. Alt+Down comes as WM_SYSKEYDOWN and still passes.
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CComboBox::PreTranslateMessage(pMsg);
}

// ---- Drawing

void GAXFlatComboBox::DrawCombo(STATE state, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // A client DC, because this is also called from mouse, timer and focus handlers, outside any
    // paint cycle.
    CClientDC dc(this);
    CRect rc = GetClientRect();
    dc.Draw3dRect(rc, clrTopLeft, clrBottomRight);

    const bool bEnabled = IsWindowEnabled();
    rc.DeflateRect(1, 1);
    const COLORREF clrInner = bEnabled ? m_clrBtnFace : m_clrBtnHilite;
    dc.Draw3dRect(rc, clrInner, clrInner);

    // From here on only the drop button.
    rc.DeflateRect(1, 1);
    // With a client width of 100 and a button width of 17, rc runs from 2 to 98 here, so the
    // button takes 81 to 98 and the next frame 82 to 97.
    rc.left = rc.right - m_cxButton;
    dc.Draw3dRect(rc, m_clrBtnFace, m_clrBtnFace);
    rc.DeflateRect(1, 1);
    dc.Draw3dRect(rc, m_clrBtnFace, m_clrBtnFace);
    if (!bEnabled)
        return;

    // Gives back the height that the last deflation took, but not the width, so the state frame is
    // as tall as the outer button frame.
    rc.InflateRect(0, 1);
    switch (state)
    {
    case Flat:
        dc.Draw3dRect(rc, m_clrBtnHilite, m_clrBtnHilite);
        // The second frame starts one pixel further left and so covers the column beside the first
        // one.
        rc.left -= 1;
        dc.Draw3dRect(rc, m_clrBtnHilite, m_clrBtnHilite);
        break;
    case Raised:
        dc.Draw3dRect(rc, m_clrBtnHilite, m_clrBtnShadow);
        break;
    case Pressed:
        // The shift by one pixel, together with the swapped colours, makes the button look pushed
        // in.
        rc.OffsetRect(1, 1);
        dc.Draw3dRect(rc, m_clrBtnShadow, m_clrBtnHilite);
        break;
    }
}

bool GAXFlatComboBox::IsRaisedDue() const
{
    // The position is asked of the system in screen coordinates, as GetWindowRect gives them,
    // because the timer and paint calls bring no mouse point.
    CPoint pt;
    ::GetCursorPos(&pt);
    return m_bHasFocus || GetWindowRect().PtInRect(pt);
}

// m_bPainted is true while the raised frame drawn here is showing. The pressed and flat branches
// stop the timer and draw once; the raised branch leaves it running, since a later tick has to
// notice that the cursor has left.
void GAXFlatComboBox::OnUpdateState()
{
    if (m_bLBtnDown)
    {
        KillTimer(kHoverTimer);
        if (m_bPainted)
        {
            DrawSunkenFrame(Pressed);
            m_bPainted = false;
        }
        return;
    }

    if (!IsRaisedDue())
    {
        KillTimer(kHoverTimer);
        if (m_bPainted)
        {
            DrawFlat();
            m_bPainted = false;
        }
        return;
    }

    if (!m_bPainted)
    {
        m_bPainted = true;
        DrawSunkenFrame(Raised);
    }
}

void GAXFlatComboBox::OnPaint()
{
    if (!m_bCustomDraw)
    {
        Default();
        return;
    }

    ModifyStyleEx(kStandardEdges, 0, SWP_FRAMECHANGED);
    // The standard control has to paint before the flat frame, or it would cover it.
    Default();
    if (IsRaisedDue())
        DrawSunkenFrame(Raised);
    else
        DrawFlat();
}

// ---- The mouse and the focus

void GAXFlatComboBox::OnMouseMove(UINT, CPoint)
{
    if (m_bCustomDraw && m_bTrackHover)
    {
        // The timer is set before the update because OnUpdateState may stop it again, as it does
        // while the button is held.
        SetTimer(kHoverTimer, kHoverMilliseconds);
        OnUpdateState();
    }
    Default();
}

void GAXFlatComboBox::OnLButtonDown(UINT, CPoint)
{
    if (m_bCustomDraw && m_bTrackHover)
        m_bLBtnDown = true;
    Default();
}

void GAXFlatComboBox::OnLButtonUp(UINT, CPoint)
{
    if (m_bCustomDraw && m_bTrackHover)
    {
        m_bLBtnDown = false;
        // The repaint ends in OnPaint, which chooses between raised and flat by where the cursor
        // is now.
        Invalidate(TRUE);
    }
    Default();
}

void GAXFlatComboBox::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHoverTimer)
        OnUpdateState();
}

void GAXFlatComboBox::OnSetFocus()
{
    m_bHasFocus = true;
    if (m_bCustomDraw)
        DrawSunkenFrame(Raised);
    // Kept so that a derived class can go back to this row, as GAXFontComboBox does when the typed
    // name is unknown.
    m_nSelAtFocus = GetCurSel();
}

void GAXFlatComboBox::OnKillFocus()
{
    m_bHasFocus = false;
    if (m_bCustomDraw)
        DrawFlat();
}

void GAXFlatComboBox::OnSysColorChange()
{
    CComboBox::OnSysColorChange();
    ReadColours();
}
