#include <OrvelUI/controls/buttons/GAXFlatButton.h>

#include "ButtonSupport.h"
#include "FaceMask.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTText.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/buttons/GAXDitherBrush.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <utility>

using namespace ButtonSupport;

namespace
{
constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverPollMilliseconds = 1;

constexpr int kFontTenthsOfPoint = 80;
/// Left of an image that has a text after it.
constexpr int kImageIndent = 3;
constexpr int kFocusInset = 2;
/// The room that a frame keeps at the top and the left, which dithering and embossing leave alone.
constexpr CSize kFrameRoom(2, 2);

// The window colour's share of the tinted box; the rest is the selection colour.
constexpr double kRaisedTint = 0.7;
constexpr double kCheckedTint = 0.9;
constexpr double kPressedTint = 0.5;

void DrawTintedBox(CDC& dc, const CRect& rc, double dTint)
{
    const COLORREF selection = ::GetSysColor(COLOR_HIGHLIGHT);
    dc.FillSolidRect(rc, GAXUtil::GetColourBlend(::GetSysColor(COLOR_WINDOW), selection, dTint));
    dc.Draw3dRect(rc, selection, selection);
}

FaceMask MaskOf(CDC& dc, const CRect& rc)
{
    return {dc, rc, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNHIGHLIGHT)};
}

/// What follows the hint in the string of a command.
CString CaptionOfCommand(UINT nID)
{
    const CString strPrompt = KTResString(nID);
    const int nBreak = strPrompt.Find(L'\n');
    return KTVersionString(nBreak > 0 ? strPrompt.Mid(nBreak + 1) : strPrompt);
}
} // namespace

IMPLEMENT_DYNAMIC(GAXFlatButton, CWnd)

BEGIN_MESSAGE_MAP(GAXFlatButton, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_GETDLGCODE()
    ON_WM_DESTROY()
    ON_MESSAGE(BM_SETCHECK, &GAXFlatButton::OnSetCheck)
END_MESSAGE_MAP()

// ---- Creation

BOOL GAXFlatButton::Create(CString strText, const CRect& rect, CWnd* pParent, UINT nID, UINT nStyle,
                           DWORD dwWindowStyle)
{
    m_strText = strText;
    m_nID = nID;
    m_nStyle = nStyle;
    if (!CWnd::Create(nullptr, m_strText, dwWindowStyle, rect, pParent, nID))
        return FALSE;
    InitToolTip();
    return TRUE;
}

BOOL GAXFlatButton::CreateFromStatic(UINT nID, CWnd* pParent, UINT nStyle, DWORD dwWindowStyle)
{
    CWnd placeholder;
    if (!placeholder.SubclassDlgItem(nID, pParent))
        return FALSE;

    const CString strText = placeholder.GetWindowText();
    const CRect rect = WindowRectIn(placeholder, *pParent);
    placeholder.DestroyWindow();
    return Create(strText, rect, pParent, nID, nStyle, dwWindowStyle);
}

BOOL GAXFlatButton::CreateOver(CString strText, const CRect&, CWnd* pParent, UINT nID, UINT nStyle, DWORD dwWindowStyle)
{
    CWnd* pCovered = pParent ? pParent->GetDescendantWindow(nID) : nullptr;
    if (!pCovered)
        return FALSE;

    pCovered->ShowWindow(SW_HIDE);
    CWnd* pCoveredParent = pCovered->GetParent();
    if (!Create(strText, WindowRectIn(*pCovered, *pCoveredParent), pCoveredParent, nID, nStyle, dwWindowStyle))
        return FALSE;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void GAXFlatButton::OnDestroy()
{
    m_pToolTip.reset();
    CWnd::OnDestroy();
}

// ---- Contents and styles

void GAXFlatButton::SetImageInfo(CImageList* pImages, int nImage, CSize size)
{
    m_pImages = pImages;
    m_nImage = nImage;
    m_imageSize = size;
}

void GAXFlatButton::SetButtonText(CString& strText)
{
    m_strText = strText;
    InitToolTip();
    Invalidate();
}

void GAXFlatButton::InitToolTip()
{
    if (!IsToolTip())
        return;
    if (m_strText.IsEmpty())
        m_strText = CaptionOfCommand(m_nID);
    m_pToolTip = CreateToolTip(*this, m_strText, TTS_ALWAYSTIP);
}

BOOL GAXFlatButton::PreTranslateMessage(MSG* pMsg)
{
    RelayMouseMessage(m_pToolTip.get(), *pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void GAXFlatButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    m_nStyle = nStyle;
    if (bRedraw)
        RedrawWindow();
}

void GAXFlatButton::SetStyleBit(UINT nBit, BOOL bOn)
{
    ModifyButtonStyle(nBit, bOn ? nBit : 0);
}

void GAXFlatButton::ModifyButtonStyle(UINT nRemove, UINT nAdd)
{
    if (const UINT nStyle = (m_nStyle & ~nRemove) | nAdd; nStyle != m_nStyle)
        SetButtonStyle(nStyle, TRUE);
}

LRESULT GAXFlatButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    if (wParam == BST_UNCHECKED)
        ModifyButtonStyle(StyleChecked | StyleIndeterminate, 0);
    else if (wParam == BST_CHECKED)
        ModifyButtonStyle(StyleIndeterminate, StyleChecked);
    else if (wParam == BST_INDETERMINATE)
        ModifyButtonStyle(StyleChecked, StyleIndeterminate);
    return 0;
}

void GAXFlatButton::OnEnable(BOOL bEnable)
{
    Enable(bEnable);
}

void GAXFlatButton::Enable(BOOL bEnable)
{
    ChangeState(StateFlat);
    SetStyleBit(StyleDisabled, !bEnable);
}

// ---- Input

void GAXFlatButton::SetButtonState(ButtonState state, BOOL bRedraw)
{
    m_state = state;
    if (IsMultiImage())
        m_nImage = state;
    if (bRedraw)
        RedrawWindow();
}

void GAXFlatButton::ChangeState(ButtonState state)
{
    if (state != m_state)
        SetButtonState(state, TRUE);
}

void GAXFlatButton::Press()
{
    if (!IsMultiImage())
        ChangeState(StatePressed);
}

/// Answers whether the button is still there.
bool GAXFlatButton::Click()
{
    const WindowWatch watch(*this);
    ChangeState(StateRaised);
    OnClick();
    if (!watch.IsAlive() || !SendCommand(*this))
        return false;
    ChangeState(StateFlat);
    return true;
}

void GAXFlatButton::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // The control that loses the focus may close the dialog.
    const WindowWatch watch(*this);
    SetFocus();
    if (!watch.IsAlive())
        return;

    if (!HasCapture(*this))
    {
        SetCapture();
        StopHoverTimer();
    }
    m_bPressBegan = true;
    Press();
    CWnd::OnLButtonDown(nFlags, pt);
}

void GAXFlatButton::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    OnLButtonDown(nFlags, pt);
}

void GAXFlatButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonUp(nFlags, pt);
    ReleaseCaptureOf(*this);
    const bool bPressBegan = std::exchange(m_bPressBegan, false);
    if (!IsOver(*this, pt))
        ChangeState(StateFlat);
    else if (bPressBegan)
        Click();
}

void GAXFlatButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    CWnd::OnMouseMove(nFlags, pt);
    const bool bInside = IsOver(*this, pt);
    if (HasCapture(*this))
    {
        StopHoverTimer();
        if (IsLeftButtonDown())
        {
            ChangeState(bInside ? StatePressed : StateRaised);
        }
        else if (!bInside)
        {
            ::ReleaseCapture();
            ChangeState(StateFlat);
        }
    }
    else if (!(nFlags & kAnyMouseButton))
    {
        if (!bInside)
            return StopHoverTimer();
        ChangeState(StateRaised);
        m_nHoverTimer = SetTimer(kHoverTimer, kHoverPollMilliseconds);
    }
}

void GAXFlatButton::OnTimer(UINT_PTR nTimer)
{
    if (nTimer != kHoverTimer)
        return CWnd::OnTimer(nTimer);
    if (!GetClientRect().PtInRect(CursorIn(*this)))
    {
        ChangeState(StateFlat);
        StopHoverTimer();
    }
}

void GAXFlatButton::StopHoverTimer()
{
    if (m_nHoverTimer != 0)
        KillTimer(std::exchange(m_nHoverTimer, 0));
}

void GAXFlatButton::OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags)
{
    if (nKey == VK_SPACE)
        Press();
    CWnd::OnKeyDown(nKey, nRepeat, nFlags);
}

void GAXFlatButton::OnKeyUp(UINT nKey, UINT nRepeat, UINT nFlags)
{
    if (nKey != VK_SPACE || Click())
        CWnd::OnKeyUp(nKey, nRepeat, nFlags);
}

void GAXFlatButton::OnSetFocus(CWnd* pOld)
{
    m_bFocused = true;
    Invalidate();
    CWnd::OnSetFocus(pOld);
}

void GAXFlatButton::OnKillFocus(CWnd* pNew)
{
    m_bFocused = false;
    if (IsPressed())
        ChangeState(StateFlat);
    Invalidate();
    CWnd::OnKillFocus(pNew);
}

UINT GAXFlatButton::OnGetDlgCode()
{
    return DLGC_BUTTON;
}

// ---- Painting

HBRUSH GAXFlatButton::CreateDitherBrush()
{
    return static_cast<HBRUSH>(GAXCreateDitherBrush().Detach());
}

BOOL GAXFlatButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXFlatButton::OnPaint()
{
    CPaintDC paint(this);
    const CRect rc = GetClientRect();
    if (m_buffer.Pixels().GetSize() != rc.Size())
        m_buffer = GAXDibSection(rc.Size());

    CDC dc;
    if (!m_buffer.m_hObject || !dc.CreateCompatibleDC(&paint))
        return;
    const ScopedSelect buffer(dc, m_buffer);
    DrawButton(dc, rc);
    paint.BitBlt(0, 0, rc.Width(), rc.Height(), &dc, 0, 0, SRCCOPY);
}

void GAXFlatButton::DrawButton(CDC& dc, const CRect& rc)
{
    const CRect rcInside = DrawFace(dc, rc);
    if (IsDisabled())
        DrawDisabled(dc, rcInside);
    else if (IsChecked() && !IsPressed())
        DrawChecked(dc, rcInside);
    else if (IsIndeterminate())
        DrawIndeterminate(dc, rcInside);
}

/// Answers the area to dither or emboss: the client area, moved past the frame if there is one.
CRect GAXFlatButton::DrawFace(CDC& dc, const CRect& rc)
{
    ::FillRect(dc, rc, ::GetSysColorBrush(COLOR_BTNFACE));
    const bool bFramed = DrawFrame(dc, rc);

    CPoint ptImage = CentredIn(rc, m_imageSize);
    if (IsText())
        ptImage.x = kImageIndent;
    if (IsChecked() || IsPressed())
        ptImage += kPressOffset;

    if (IsImage() && m_pImages)
        m_pImages->Draw(&dc, m_nImage, ptImage, ILD_TRANSPARENT);
    if (IsText())
        DrawCaption(dc, rc, ptImage.x + m_imageSize.cx);
    if (m_bFocused)
    {
        // The dots are made of the text and background colours, and the fills above have changed the second.
        dc.SetBkColor(RGB(255, 255, 255));
        dc.DrawFocusRect(Deflated(rc, kFocusInset, kFocusInset));
    }
    return bFramed ? rc + kFrameRoom : rc;
}

/// Answers whether the button has a frame, or keeps room for one.
bool GAXFlatButton::DrawFrame(CDC& dc, const CRect& rc) const
{
    const bool bSunken = IsChecked() || IsPressed();
    if (!bSunken && !IsRaised() && !Is3D())
        return false;

    if (!m_bXPMode)
        DrawButtonEdge(dc, rc, bSunken);
    else if (IsRaised())
        DrawTintedBox(dc, rc, kRaisedTint);
    else if (bSunken)
        DrawTintedBox(dc, rc, IsChecked() ? kCheckedTint : kPressedTint);
    return true;
}

void GAXFlatButton::DrawCaption(CDC& dc, const CRect& rc, int xAfterImage)
{
    if (!m_font.m_hObject)
    {
        LOGFONTW description;
        KTGuiFontMap::MapFont(&description, KTGuiFontMap::kDialogFace, kFontTenthsOfPoint);
        m_font.CreatePointFontIndirect(&description);
    }

    const ScopedSelect font(dc, m_font);
    const CPoint pt = CentredIn(rc, dc.GetTextExtent(m_strText));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc.TextOut(IsImage() ? xAfterImage : pt.x, pt.y, m_strText);
}

void GAXFlatButton::DrawChecked(CDC& dc, const CRect& rcInside) const
{
    if (!IsMultiImage())
        return MaskOf(dc, rcInside).DitherFace();

    DrawButtonEdge(dc, GetClientRect(), true);
    if (m_pImages)
        m_pImages->Draw(&dc, StatePressed, rcInside.TopLeft() - kFrameRoom, ILD_TRANSPARENT);
}

void GAXFlatButton::DrawIndeterminate(CDC& dc, const CRect& rcInside) const
{
    FaceMask mask = MaskOf(dc, rcInside);
    mask.PaintInk(::GetSysColor(COLOR_BTNSHADOW));
    mask.DitherFace();
}

void GAXFlatButton::DrawDisabled(CDC& dc, const CRect& rcInside) const
{
    FaceMask mask = MaskOf(dc, rcInside);
    if (!m_bXPMode)
        return mask.Emboss(::GetSysColor(COLOR_BTNSHADOW), IsChecked());

    dc.FillSolidRect(rcInside - kFrameRoom, ::GetSysColor(COLOR_BTNFACE));
    mask.PaintInk(::GetSysColor(COLOR_BTNSHADOW));
}
