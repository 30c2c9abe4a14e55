#include <OrvelUI/controls/buttons/GAXOwnerDrawButton.h>

#include "ButtonSupport.h"
#include "FaceMask.h"

#include <OrvelCommon/KTFontCollection.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>

using namespace ButtonSupport;

namespace
{
constexpr int kArrowWidth = 12;
/// Between the arrow and the button's edge.
constexpr int kArrowMargin = 2;
/// Between the arrow and the face.
constexpr int kArrowGap = 3;

/// Round the box that holds a colour or a character.
constexpr CSize kBoxMargin(2, 3);
/// The margin inside that box: of the focus rectangle, and above and below a character.
constexpr int kBoxPadding = 2;
constexpr double kCharacterPoints = 8;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNoColourGrey = RGB(127, 127, 127);

void DrawOutline(CDC& dc, const CRect& rect, COLORREF colour)
{
    dc.Draw3dRect(rect, colour, colour);
}

void DrawFocus(CDC& dc, const CRect& rect, int nInset, UINT nState)
{
    if (!(nState & ODS_FOCUS))
        return;
    // The dots are made of these two colours.
    dc.SetTextColor(kBlack);
    dc.SetBkColor(kWhite);
    dc.DrawFocusRect(Deflated(rect, nInset, nInset));
}
} // namespace

// ---- GAXOwnerDrawButton

BEGIN_MESSAGE_MAP(GAXOwnerDrawButton, CButton)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void GAXOwnerDrawButton::SetToolTips(bool bToolTips)
{
    m_bToolTips = bToolTips;
    InitToolTips();
}

void GAXOwnerDrawButton::InitToolTips()
{
    m_pToolTip.reset();
    if (m_bToolTips && GetWindowTextLength() > 0)
        m_pToolTip = CreateToolTip(*this, GetWindowText(), TTS_ALWAYSTIP);
}

BOOL GAXOwnerDrawButton::EnableWindow(BOOL bEnable)
{
    if (m_pToolTip)
        m_pToolTip->Activate(bEnable);
    return CButton::EnableWindow(bEnable);
}

BOOL GAXOwnerDrawButton::PreTranslateMessage(MSG* pMsg)
{
    RelayMouseMessage(m_pToolTip.get(), *pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void GAXOwnerDrawButton::OnDestroy()
{
    m_pToolTip.reset();
    CButton::OnDestroy();
}

void GAXOwnerDrawButton::OnSysColorChange()
{
    m_crFace = ::GetSysColor(COLOR_BTNFACE);
    m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_crHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    SysColorChange();
    Invalidate();
}

void GAXOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC& dc = *CDC::FromHandle(pItem->hDC);
    const ScopedSaveDC saved(dc);
    const CRect rect = pItem->rcItem;
    const bool bPressed = pItem->itemState & ODS_SELECTED;
    const CSize offset = bPressed ? kPressOffset : CSize();
    DrawFrame(dc, rect, bPressed);

    CRect rcFace = Deflated(rect, 1, 1);
    if (m_type == TypeDropDown)
    {
        CRect rcArrow = Deflated(rect, kArrowMargin, kArrowMargin) + offset;
        rcArrow.left = rcArrow.right - kArrowWidth;
        DrawArrow(dc, rcArrow, pItem->itemState & ODS_DISABLED);
        rcFace.right = rcArrow.left - kArrowGap;
    }
    DrawFace(dc, rcFace + offset, pItem->itemState);
}

void GAXOwnerDrawButton::DrawFrame(CDC& dc, CRect rect, bool bPressed) const
{
    dc.FillSolidRect(rect, m_crFace);
    if (m_bFlat)
        dc.Draw3dRect(rect, bPressed ? m_crShadow : m_crHighlight, bPressed ? m_crHighlight : m_crShadow);
    else
        dc.DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONPUSH | (bPressed ? DFCS_PUSHED : 0));
}

void GAXOwnerDrawButton::DrawArrow(CDC& dc, CRect rect, bool bDisabled) const
{
    // A scroll bar's button, with its edge painted out.
    dc.DrawFrameControl(CRect(rect), DFC_SCROLL, DFCS_SCROLLDOWN | (bDisabled ? DFCS_INACTIVE : 0));
    DrawOutline(dc, rect, m_crFace);
    DrawOutline(dc, Deflated(rect, 1, 1), m_crFace);
}

void GAXOwnerDrawButton::DrawFace(CDC& dc, CRect rect, UINT nState)
{
    const bool bDisabled = nState & ODS_DISABLED;
    if (GetStyle() & BS_BITMAP)
    {
        if (const HBITMAP hBitmap = GetBitmap())
            dc.DrawState(rect.TopLeft(), rect.Size(), hBitmap, bDisabled ? DSS_DISABLED : DSS_NORMAL);
        return;
    }

    const ScopedSaveDC saved(dc);
    const ScopedSelect font(dc, GetFont());
    dc.SetBkColor(m_crFace);
    if (bDisabled)
        dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(GetWindowText(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void GAXOwnerDrawButton::DrawIndeterminate(CDC& dc, CRect rect, COLORREF)
{
    const ScopedSelect brush(dc, CDC::GetHalftoneBrush());
    const COLORREF text = dc.SetTextColor(kWhite);
    dc.Rectangle(rect);
    dc.SetTextColor(text);
}

// ---- GAXColourButton

void GAXColourButton::SetColour(COLORREF colour)
{
    SetIndeterminate(false);
    m_bNone = false;
    m_colour = colour;
    RedrawWindow();
}

void GAXColourButton::SetColourNone()
{
    SetIndeterminate(false);
    m_bNone = true;
    RedrawWindow();
}

void GAXColourButton::DrawFace(CDC& dc, CRect rect, UINT nState)
{
    rect.DeflateRect(kBoxMargin);
    if (nState & ODS_DISABLED)
    {
        dc.FillSolidRect(rect, m_crFace);
        DrawOutline(dc, rect, m_crHighlight);
        rect.OffsetRect(-1, -1);
    }
    else if (GetIndeterminate())
    {
        // On the face colour, which is all but white in many schemes, the pattern would pass for a white swatch.
        dc.SetBkColor(m_crShadow);
        DrawIndeterminate(dc, rect, m_colour);
    }
    else if (m_bNone)
    {
        DrawColourNone(dc, rect);
    }
    else
    {
        dc.FillSolidRect(rect, m_colour);
    }
    DrawOutline(dc, rect, m_crShadow);
    DrawFocus(dc, rect, kBoxPadding, nState);
}

void GAXColourButton::DrawColourNone(CDC& dc, const CRect& rect)
{
    const CPoint middle = rect.CenterPoint();
    dc.FillSolidRect(rect, kNoColourGrey);
    dc.FillSolidRect(CRect(rect.TopLeft(), middle), kWhite);
    dc.FillSolidRect(CRect(middle, rect.BottomRight()), kWhite);
}

// ---- GAXCharacterButton

void GAXCharacterButton::SetFaceName(CString strFaceName)
{
    m_strFaceName = strFaceName;
    Invalidate();
}

void GAXCharacterButton::SetCharacterW(wchar_t ch)
{
    m_character = ch;
    Invalidate();
}

void GAXCharacterButton::DrawFace(CDC& dc, CRect rect, UINT nState)
{
    rect.DeflateRect(kBoxMargin);
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
    DrawOutline(dc, rect, m_crShadow);
    if (m_character != 0)
        DrawCharacter(dc, rect);
    DrawFocus(dc, rect, kBoxPadding, nState);
}

void GAXCharacterButton::DrawCharacter(CDC& dc, const CRect& rect) const
{
    KTFont installed = KTInstalledFonts().Get(m_strFaceName);
    installed.SetSize(kCharacterPoints);
    LOGFONTW description = installed.GetLogFont();
    description.lfHeight = rect.Height() - 2 * kBoxPadding;
    CFont font;
    font.CreateFontIndirect(&description);

    const ScopedSaveDC saved(dc);
    const ScopedSelect selected(dc, font);
    dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    const CPoint pt = CentredIn(rect, dc.GetTextExtent(&m_character, 1));
    dc.TextOut(pt.x, pt.y, &m_character, 1);
}

// ---- GAXBitmapButton

void GAXBitmapButton::SetImageInfo(CImageList* pImages, int nImage)
{
    m_pImages = pImages;
    m_nImage = nImage;
}

void GAXBitmapButton::DrawFace(CDC& dc, CRect rect, UINT nState)
{
    if (HandleOf(m_pImages))
        DrawImage(dc, rect, nState);
    DrawFocus(dc, rect, 1, nState);
}

void GAXBitmapButton::DrawImage(CDC& dc, const CRect& rect, UINT nState)
{
    GAXMemoryDC picture(&dc, rect.Width(), rect.Height(), false);
    picture.FillSolidRect(0, 0, rect.Width(), rect.Height(), m_crFace);
    m_pImages->Draw(&picture, m_nImage, CPoint(), ILD_TRANSPARENT);
    if (nState & ODS_DISABLED)
        DrawDisabled(picture, 0, 0, rect.Width(), rect.Height(), nState);

    const CSize size = m_pImages->GetImageSize();
    const CPoint pt = CentredIn(rect, size);
    dc.BitBlt(pt.x, pt.y, size.cx, size.cy, &picture, 0, 0, SRCCOPY);
}

void GAXBitmapButton::DrawDisabled(CDC& dc, int x, int y, int cx, int cy, UINT nState)
{
    FaceMask(dc, CRect(x, y, x + cx, y + cy), m_crFace, m_crHighlight).Emboss(m_crShadow, nState & ODS_CHECKED);
}
