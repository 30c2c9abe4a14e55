// The base of every toolbar button: its size, its drawing in the three looks, and the press protocol.

#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTText.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/foundation/GAXAlphaBlend.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <vssym32.h>

namespace
{
constexpr COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);
constexpr int kImageMargin = 7;           ///< Around the image of a natural-size button.
constexpr int kTextGap = 6;               ///< Between the image and the text.
constexpr int kImageTextGap = 3;          ///< Between the image and the text that it stands left of.
constexpr int kTextIndent = 3;            ///< Of text that starts at the left edge.
constexpr int kSeparatorInset = 3;        ///< From the top and bottom of the row.
constexpr int kWrappedSeparatorInset = 6; ///< From the sides of the bar.
constexpr int kFocusFrame = 3;
constexpr int kArrowRows = 3;

// The values are the theme's own toolbar states, so DrawButtonBackground can cast one straight to
// the state that DrawThemeBackground takes.
enum class ButtonState
{
    Normal = TS_NORMAL,
    Hot = TS_HOT,
    Pressed = TS_PRESSED,
    Disabled = TS_DISABLED,
    Checked = TS_CHECKED,
    HotChecked = TS_HOTCHECKED,
};

// Several style bits can be set at once, and the order of the tests settles which one shows:
// disabled, then pressed, then raised, then checked. Pressed with checked gives Pressed; raised
// with checked gives HotChecked, the one state made of two bits.
ButtonState StateOf(UINT nStyle)
{
    if (nStyle & TBBS_DISABLED)
        return ButtonState::Disabled;
    if (nStyle & TBBS_PRESSED)
        return ButtonState::Pressed;
    if (nStyle & TBBS_RAISED)
        return (nStyle & TBBS_CHECKED) ? ButtonState::HotChecked : ButtonState::Hot;
    if (nStyle & TBBS_CHECKED)
        return ButtonState::Checked;
    return ButtonState::Normal;
}

KTStyleClass& ButtonSkin()
{
    return KTStyleClass::GetInstance()["toolbar"]["button"];
}
} // namespace

// A missing factory and a CException from the factory both end as nullptr, so the caller has to
// test the result.
GAXToolBarButton* GAXToolBarButtonClass::CreateButton() const
{
    try
    {
        return m_pfnCreateButton ? m_pfnCreateButton() : nullptr;
    }
    catch (const CException&)
    {
        return nullptr;
    }
}

GAXToolBarButtonClass GAXToolBarButton::classGAXToolBarButton{&GAXToolBarButton::CreateButton};

GAXToolBarButton* GAXToolBarButton::CreateButton()
{
    return new GAXToolBarButton;
}

// The object is static, so its address stays valid for the whole run and is the same for each
// button of the class. A derived class needs its own override, or its buttons would report this
// class.
GAXToolBarButtonClass* GAXToolBarButton::GetButtonClass() const
{
    return &classGAXToolBarButton;
}

// The parent is held as a plain CWnd, so its class is checked before the cast. A null parent and a
// window that is no GAXToolBar both give nullptr, and the getters that ask the bar then fall back
// to 0 or null.
GAXToolBar* GAXToolBarButton::Bar() const
{
    return m_pToolBar && m_pToolBar->IsKindOf(RUNTIME_CLASS(GAXToolBar)) ? static_cast<GAXToolBar*>(m_pToolBar)
                                                                         : nullptr;
}

int GAXToolBarButton::Scaled(int nPixels) const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->Scaled(nPixels) : GAXUtil::ScaleToScreen(nPixels);
}

// ---- Set-up and state

int GAXToolBarButton::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* /*pExtra*/)
{
    // Style, parent and ID go in first, because the steps after them read all three. The text is
    // loaded before AdjustSize, since the width of a text button includes its text. A separator
    // has no text to look up.
    m_nStyle = nStyle;
    m_pToolBar = pToolBar;
    m_nID = nID;
    if (!IsSeparator())
        LoadTextFromID();
    AdjustSize();
    return TRUE;
}

void GAXToolBarButton::SetToolBar(GAXToolBar* pToolBar)
{
    // The standard size comes from the bar, so a change of bar means measuring again.
    m_pToolBar = pToolBar;
    AdjustSize();
}

void GAXToolBarButton::SetStyle(UINT nStyle)
{
    // Once a button is a separator, its whole style is frozen here. ModifyStyle has no such test
    // and writes to the bits directly.
    if (!(m_nStyle & TBBS_SEPARATOR))
        m_nStyle = nStyle;
}

void GAXToolBarButton::SetID(UINT nID)
{
    // The text belongs to the ID and is loaded again with it. The size is not measured here;
    // SetMode and SetToolBar do that.
    m_nID = nID;
    LoadTextFromID();
    Invalidate();
}

void GAXToolBarButton::SetMode(int /*nMode*/)
{
    AdjustSize();
}

void GAXToolBarButton::SetButtonText(const CString& strText)
{
    m_strText = KTVersionString(strText);
    Invalidate();
}

void GAXToolBarButton::SetTextColour(COLORREF colour)
{
    m_clrText = colour;
    m_bTextColourSet = true;
}

void GAXToolBarButton::GetItemRect(CRect& rc) const
{
    rc.SetRect(m_pt.x, m_pt.y, m_pt.x + GetWidth(), m_pt.y + GetHeight());
}

void GAXToolBarButton::AdjustSize()
{
    if (IsSeparator())
    {
        m_nWidth = GetSepWidth();
        m_nHeight = GetSepHeight();
    }
    else
    {
        m_nWidth = GetStandardBtnWidth();
        m_nHeight = GetStandardBtnHeight();
    }
}

// Only 1 enables the button: 0 and any other value, such as 2, disable it.
void GAXToolBarButton::Enable(int nEnable)
{
    if (nEnable == 1)
        ModifyStyle(TBBS_DISABLED, 0);
    else
        ModifyStyle(0, TBBS_DISABLED);
}

// Bits are removed before others are added, so a bit named in both arguments ends up set.
void GAXToolBarButton::ModifyStyle(UINT nRemove, UINT nAdd)
{
    if (nRemove)
        m_nStyle &= ~nRemove;
    if (nAdd)
        m_nStyle |= nAdd;
}

void GAXToolBarButton::LoadTextFromID()
{
    CString strText;
    bool bFound = false;
    // With a manager the string comes from the manager's LoadString; a button without a bar, or on
    // a bar without a manager, loads it as an ordinary string resource.
    if (const GAXToolBar* pBar = Bar(); pBar && pBar->GetManager())
        bFound = pBar->GetManager()->LoadString(strText, m_nID);
    else
        bFound = strText.LoadString(m_nID);
    if (!bFound)
    {
        // Without a string there is nothing to draw, so the button stops counting as a text
        // button, and both its width and its face leave the text out. m_strText keeps what it had.
        m_nStyle &= ~TBBS_TEXT;
        return;
    }
    strText = KTVersionString(strText);
    // Only the part after the first line break is kept: "Open a file\nOpen" gives "Open". A string
    // without a break is taken whole.
    const int nBreak = strText.Find(L'\n');
    m_strText = nBreak >= 0 ? strText.Mid(nBreak + 1) : strText;
}

// ---- What the toolbar knows

GAXBitmapManager* GAXToolBarButton::GetBitmapManager() const
{
    // Unlike the getters below, this one expects a bar and checks for it with KT_VERIFY. GetBitmap
    // and GetActualImgSize take a null result as "no image".
    const GAXToolBar* pBar = Bar();
    if (!KT_VERIFY(pBar))
        return nullptr;
    return pBar->GetManager() ? pBar->GetManager()->GetBitmapManager() : nullptr;
}

void GAXToolBarButton::LockToolBar(bool bLock)
{
    if (GAXToolBar* pBar = Bar())
        pBar->LockToolBar(bLock);
}

int GAXToolBarButton::IsBarInConfigMode() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->IsBarInConfigMode() : 0;
}

int GAXToolBarButton::IsBarHorizontal() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->IsBarHorizontal() : 0;
}

int GAXToolBarButton::GetStdBtnWidth() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetStdBtnWidth() : 0;
}

int GAXToolBarButton::GetStdBtnHeight() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetStdBtnHeight() : 0;
}

int GAXToolBarButton::GetImgWidth() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetImgWidth() : 0;
}

int GAXToolBarButton::GetImgHeight() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetImgHeight() : 0;
}

int GAXToolBarButton::GetSepWidth() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetSepWidth() : 0;
}

int GAXToolBarButton::GetSepHeight() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetSepHeight() : 0;
}

HTHEME GAXToolBarButton::GetThemeHandle() const
{
    const GAXToolBar* pBar = Bar();
    return pBar ? pBar->GetThemeHandle() : nullptr;
}

// ---- Size and images

int GAXToolBarButton::GetStandardBtnWidth() const
{
    const GAXToolBar* pBar = Bar();
    if (!pBar)
        return 0;
    // On a vertical bar each button has the bar's standard width, whatever its image or text, and
    // DrawButtonFace draws no text there either.
    int nWidth = pBar->GetStdBtnWidth();
    if (!pBar->IsBarHorizontal())
        return nWidth;
    // An image replaces the standard width instead of adding to it. At 96 DPI a 16 pixel image
    // gives 16 + 7 = 23, and a text of 40 pixels then makes it 23 + 40 + 6 = 69. A button with
    // text alone adds the text to the standard width.
    if (IsImage() && GetBitmap().first)
        nWidth = GetActualImgSize().cx + Scaled(kImageMargin);
    if (IsText())
    {
        // The screen's DC is enough for measuring, so the width can be found before the bar has a
        // window. The font must be the one that DrawButtonFace selects, or the text would not fit
        // the width worked out here.
        CClientDC dc(nullptr);
        const ScopedSelect font(dc, *KTGuiFont::Instance());
        CRect rcText;
        const CString strText = GetRenderText();
        dc.DrawText(strText, rcText, DT_CALCRECT | DT_SINGLELINE);
        nWidth += rcText.Width() + (IsImage() ? Scaled(kTextGap) : 0);
    }
    return nWidth;
}

int GAXToolBarButton::GetStandardBtnHeight() const
{
    return GetStdBtnHeight();
}

// Gives the bitmap and the point in it where this button's image starts. In customise mode the
// enabled image is used whatever the state; otherwise disabled goes before indeterminate.
std::pair<HBITMAP, CPoint> GAXToolBarButton::GetBitmap() const
{
    GAXBitmapManager* pImages = GetBitmapManager();
    if (!pImages)
        return {nullptr, CPoint()};
    const bool bConfig = IsBarInConfigMode() != 0;
    if (IsDisabled() && !bConfig)
        return pImages->GetDisabledBitmap(m_nID);
    if (!bConfig && IsDeterminate())
        return pImages->GetIndeterminateBitmap(m_nID);
    return pImages->GetEnabledBitmap(m_nID);
}

CSize GAXToolBarButton::GetActualImgSize() const
{
    GAXBitmapManager* pImages = GetBitmapManager();
    if (!pImages)
        return CSize(0, 0);
    // Images that are not skin bitmaps share the manager's one size. A skin bitmap is measured
    // itself, and if there is none to measure, the bar's image size stands in.
    if (!pImages->IsSkinBitmap(m_nID))
        return pImages->GetBitmapSize();
    if (const HBITMAP hBitmap = GetBitmap().first)
    {
        BITMAP info{};
        ::GetObject(hBitmap, sizeof(info), &info);
        return CSize(info.bmWidth, info.bmHeight);
    }
    return CSize(GetImgWidth(), GetImgHeight());
}

// ---- Drawing

void GAXToolBarButton::DrawButton(CDC& dc)
{
    // A separator has neither background nor face. For the others the order matters: the face goes
    // over the background, and the customise frame over both.
    if (TestStyle(TBBS_SEPARATOR))
    {
        DrawSeparator(dc);
        return;
    }
    DrawButtonBackground(&dc);
    DrawButtonFace(&dc);
    if (IsBarInConfigMode() && (m_nStyle & TBBS_CONFIGFOCUS))
        DrawCustomisationFocus(&dc);
}

void GAXToolBarButton::DrawButtonBackground(CDC* pDC)
{
    if (!KT_VERIFY(pDC))
        return;
    // The rectangle is worked out from the standard size, not from m_nWidth and m_nHeight, which
    // derived classes set to other values.
    const CRect rc(m_pt.x, m_pt.y, m_pt.x + GetStandardBtnWidth(), m_pt.y + GetStandardBtnHeight());
    if (!ShouldDrawBackground())
        return;
    const ButtonState state = StateOf(m_nStyle);
    // A skin comes first, then the theme, then plain edges. When the skin has a background it
    // alone decides, so a normal button gets nothing drawn behind it, and the theme is not tried.
    if (KTStyleClass& skin = ButtonSkin(); skin.IsBackgroundAvailable())
    {
        switch (state)
        {
        case ButtonState::Normal:
            break;
        case ButtonState::Hot:
            skin["hover"].DrawBackground(pDC, rc);
            break;
        case ButtonState::Pressed:
            skin["pressed"].DrawBackground(pDC, rc);
            break;
        case ButtonState::Disabled:
            skin["disabled"].DrawBackground(pDC, rc);
            break;
        case ButtonState::Checked:
            skin["checked"].DrawBackground(pDC, rc);
            break;
        case ButtonState::HotChecked:
            skin["hover"]["checked"].DrawBackground(pDC, rc);
            break;
        }
        return;
    }
    if (const HTHEME hTheme = GetThemeHandle())
    {
        const int nState = IsBarInConfigMode() ? TS_NORMAL : static_cast<int>(state);
        KT_VERIFY(SUCCEEDED(::DrawThemeBackground(hTheme, *pDC, GetButtonThemePart(), nState, rc, nullptr)));
        return;
    }
    if (IsDisabled() || IsBarInConfigMode())
        return;
    // Draw3dRect takes the top-left colour first: shadow there makes the button look sunk,
    // highlight there makes it look raised. Pressed and checked share the sunk look.
    if (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED))
        pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    else if (IsRaised())
        pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void GAXToolBarButton::DrawButtonFace(CDC* pDC)
{
    const CSize szImage = GetActualImgSize();
    // Centres the image in the button: 16 pixels in a width of 24 start 4 from the left. On a text
    // button of a horizontal bar the other overload replaces the x and uses only the y.
    DrawButtonFace(pDC, CPoint((m_nWidth - szImage.cx) / 2 + m_pt.x, (m_nHeight - szImage.cy) / 2 + m_pt.y));
}

void GAXToolBarButton::DrawButtonFace(CDC* pDC, const CPoint& ptImage)
{
    const CSize szImage = GetActualImgSize();
    const bool bSunken = (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    const bool bHorizontal = Bar() && IsBarHorizontal();
    CRect rcText;
    if (IsText() && bHorizontal)
    {
        const ScopedSelect font(*pDC, *KTGuiFont::Instance());
        const int nWidth = GetStandardBtnWidth();
        const int nHeight = GetStandardBtnHeight();
        const CString strText = GetRenderText();
        rcText.SetRect(m_pt.x, m_pt.y, m_pt.x + nWidth, m_pt.y + nHeight);
        // DT_CALCRECT draws nothing and shrinks the rectangle to the text, which is then moved
        // into place as a box of exactly that size.
        pDC->DrawText(strText, rcText, DT_CALCRECT | DT_SINGLELINE);
        const int nTextWidth = rcText.Width();
        const int nTextHeight = rcText.Height();
        rcText.SetRect(m_pt.x, m_pt.y, m_pt.x + nTextWidth, m_pt.y + nTextHeight);
        pDC->SetBkMode(TRANSPARENT);
        rcText.OffsetRect((m_nStyle & TBBS_TEXTLEFT) ? Scaled(kTextIndent) : (nWidth - nTextWidth) / 2,
                          (nHeight - nTextHeight) / 2);
        // Half an image's width to the right makes room for the image on the left. With a width of
        // 69, a text of 40 and an image of 16 at 96 DPI, the text starts at 14 + 8 = 22 and the
        // image at 22 - 16 - 3 = 3.
        if (IsImage())
            rcText.OffsetRect(szImage.cx / 2, 0);
        // A sunk face moves by a pixel, to the right only under a theme and also down without one.
        // The label of a button that hosts a window stays still, as its window does.
        if (bSunken && !IsWnd())
            rcText.OffsetRect(1, GetThemeHandle() ? 0 : 1);
        const COLORREF* pSkinColour = ButtonSkin().font_colour();
        pDC->SetTextColor(IsDisabled() ? kDisabledText : pSkinColour ? *pSkinColour : RGB(0, 0, 0));
        pDC->DrawText(strText, rcText, DT_END_ELLIPSIS | DT_SINGLELINE);
    }
    if (IsImage())
    {
        CPoint pt = ptImage;
        if (bSunken)
            pt.Offset(1, Bar() && GetThemeHandle() ? 0 : 1);
        // The x is taken from the text, which has already moved if the button is sunk, so the
        // shift made above is replaced and not counted twice.
        if (IsText() && bHorizontal)
            pt.x = rcText.left - szImage.cx - Scaled(kImageTextGap);
        DrawButtonFaceBitmap(pDC, pt.x, pt.y);
    }
}

void GAXToolBarButton::DrawButtonFaceBitmap(CDC* pDC, int x, int y)
{
    const auto [hBitmap, ptOrigin] = GetBitmap();
    if (!hBitmap)
        return;
    const CSize szImage = GetActualImgSize();
    CDC dcImage;
    dcImage.CreateCompatibleDC(pDC);
    // Declared after the DC, so it is undone first: the bitmap is out of the DC before the DC is
    // destroyed.
    const ScopedSelect bitmap(dcImage, hBitmap);
    // Source and target have the same size, so nothing is stretched. The constant alpha of 255
    // leaves the blending to the image's own alpha channel.
    GAXAlphaBlend(*pDC, x, y, szImage.cx, szImage.cy, dcImage, ptOrigin.x, ptOrigin.y, szImage.cx, szImage.cy,
                  BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

void GAXToolBarButton::DrawSeparator(CDC& dc)
{
    CRect rcClient;
    if (m_pToolBar)
        m_pToolBar->GetClientRect(rcClient);
    const int nSep = GetSepWidth();
    const int nInset = Scaled(IsWrapped() ? kWrappedSeparatorInset : kSeparatorInset);
    // A wrapped separator is a horizontal line across the bar, any other a vertical one in its
    // row, and both are one pixel thick. With a separator width of 8, the vertical line covers the
    // pixel at m_pt.x + 3.
    CRect rcLine =
        IsWrapped()
            ? CRect(m_pt.x + nInset, m_pt.y + nSep / 2 - 1, m_pt.x + rcClient.Width() - nInset, m_pt.y + nSep / 2)
            : CRect(m_pt.x + nSep / 2 - 1, m_pt.y + nInset, m_pt.x + nSep / 2, m_pt.y + m_nHeight - nInset);
    if (KTStyleClass& skin = KTStyleClass::GetInstance()["toolbar"]["separator"]; skin.IsBackgroundAvailable())
    {
        // One pixel more to the right and at the bottom gives the skin the same area as the shadow
        // line and its highlight below.
        rcLine.InflateRect(0, 0, 1, 1);
        skin.DrawBackground(&dc, rcLine);
        return;
    }
    // The highlight lies one pixel right of and below the line and is drawn first, so the shadow
    // stays on top where the two overlap.
    CRect rcHighlight = rcLine;
    rcHighlight.OffsetRect(1, 1);
    dc.FillSolidRect(rcHighlight, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.FillSolidRect(rcLine, ::GetSysColor(COLOR_BTNSHADOW));
}

void GAXToolBarButton::DrawCustomisationFocus(CDC* pDC)
{
    const CSize frame(Scaled(kFocusFrame), Scaled(kFocusFrame));
    pDC->DrawDragRect(CRect(m_pt.x, m_pt.y, m_pt.x + m_nWidth, m_pt.y + m_nHeight), frame, nullptr, frame);
}

// dx and dy are the distances of the arrow from the right and bottom edges of the button.
void GAXToolBarButton::DrawArrow(CDC* pDC, int dx, int dy)
{
    const bool bGrey = (IsDisabled() || IsDeterminate()) && !IsBarInConfigMode();
    const COLORREF colour = bGrey ? kDisabledText : RGB(0, 0, 0);
    // Five pixels wide and three high at 96 DPI, one row fewer at each side per row down.
    const int nRows = Scaled(kArrowRows);
    // An odd width lets the last row end in a single pixel at any scale: 3 rows are 5, 3 and 1
    // wide, and 6 rows start at 11.
    const int nWidth = 2 * nRows - 1;
    const int x0 = m_pt.x + m_nWidth - dx - nWidth;
    const int y0 = m_pt.y + m_nHeight - dy - nRows;
    for (int nRow = 0; nRow < nRows; ++nRow)
        for (int x = x0 + nRow; x < x0 + nWidth - nRow; ++x)
            pDC->SetPixelV(x, y0 + nRow, colour);
}

void GAXToolBarButton::Invalidate(int /*bErase*/) const
{
    // Before the bar has a window there is nothing to repaint. The argument is ignored: the bar is
    // invalidated without erasing its background.
    if (!m_pToolBar || !m_pToolBar->GetSafeHwnd())
        return;
    CRect rc;
    GetItemRect(rc);
    m_pToolBar->InvalidateRect(rc, FALSE);
}

// ---- The press

int GAXToolBarButton::BtnPressDown(CPoint /*pt*/)
{
    // A 0 refuses the press and a 1 accepts it. An indicator accepts it but never looks pressed.
    // Nothing is repainted here, so that is left to the caller.
    if (IsDisabled())
        return 0;
    if (!IsIndicator())
        m_nStyle |= TBBS_PRESSED;
    return 1;
}

void GAXToolBarButton::BtnPressMouseMove(CPoint pt)
{
    if (IsIndicator())
        return;
    // The button follows the mouse while it is held: it pops up outside and goes down again
    // inside. The right and bottom edges count as inside, unlike with CRect::PtInRect; BtnPressUp
    // uses the same test, so look and result agree.
    const bool bInside = m_pt.x <= pt.x && pt.x <= m_pt.x + m_nWidth && m_pt.y <= pt.y && pt.y <= m_pt.y + m_nHeight;
    if (bInside)
        m_nStyle |= TBBS_PRESSED;
    else
        m_nStyle &= ~TBBS_PRESSED;
}

UINT GAXToolBarButton::BtnPressUp(CPoint pt)
{
    // The pressed look goes wherever the mouse is released. Only a release inside gives the
    // command ID; a 0 means that no command is to run.
    m_nStyle &= ~TBBS_PRESSED;
    const bool bInside = m_pt.x <= pt.x && pt.x <= m_pt.x + m_nWidth && m_pt.y <= pt.y && pt.y <= m_pt.y + m_nHeight;
    return bInside ? m_nID : 0;
}

void GAXToolBarButton::BtnPressCancel()
{
    m_nStyle &= ~TBBS_PRESSED;
    Invalidate();
}

void GAXToolBarButton::BtnRaise(int bRaise)
{
    SetStyle(bRaise ? (GetStyle() | TBBS_RAISED) : (GetStyle() & ~TBBS_RAISED));
}

int GAXToolBarButton::OnToolHitTest(CPoint /*pt*/, TOOLINFOW* pTI) const
{
    if (pTI)
    {
        pTI->uFlags = 0;
        pTI->hwnd = m_pToolBar ? m_pToolBar->GetSafeHwnd() : nullptr;
        pTI->uId = m_nID;
        pTI->rect = CRect(m_pt.x, m_pt.y, m_pt.x + m_nWidth, m_pt.y + m_nHeight);
        const size_t nLength = static_cast<size_t>(m_strText.GetLength()) + 1;
        // The tooltip code of the framework releases this text with free, so it has to come from
        // malloc and not from new. The extra character is the terminator. If the allocation fails,
        // the pointer stays null and the ID is still returned.
        pTI->lpszText = static_cast<LPWSTR>(::malloc(nLength * sizeof(wchar_t)));
        if (pTI->lpszText)
            ::wcscpy(pTI->lpszText, m_strText.GetString());
    }
    return static_cast<int>(m_nID);
}

void GAXToolBarButton::InformBtn(UINT nCode, void* pData)
{
    if (nCode != 1 || !pData)
        return;
    // Code 1 carries two UINTs: the bits to set, then the mask of bits to clear first.
    // {TBBS_CHECKED, TBBS_CHECKED | TBBS_PRESSED} checks the button and releases it, leaving its
    // other bits alone.
    const UINT* pBits = static_cast<const UINT*>(pData);
    m_nStyle = (m_nStyle & ~pBits[1]) | pBits[0];
    Invalidate();
}

// ---- A button with a label of its own

GAXToolBarButtonClass GAXSpecificTextToolBarButton::classGAXSpecificTextToolBarButton{
    &GAXSpecificTextToolBarButton::CreateButton};

GAXToolBarButton* GAXSpecificTextToolBarButton::CreateButton()
{
    return new GAXSpecificTextToolBarButton;
}

GAXToolBarButtonClass* GAXSpecificTextToolBarButton::GetButtonClass() const
{
    return &classGAXSpecificTextToolBarButton;
}

int GAXSpecificTextToolBarButton::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    // The first extra value is the string ID of the label. It must be loaded before the base's
    // Init, which calls LoadTextFromID and measures the button, and both depend on the label.
    if (pExtra)
        m_strSpecificText.LoadString(static_cast<UINT>(pExtra[0]));
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    return TRUE;
}

void GAXSpecificTextToolBarButton::LoadTextFromID()
{
    // The base clears TBBS_TEXT when the command has no string of its own; a label is reason
    // enough to show text, so the bit is set again afterwards.
    GAXToolBarButton::LoadTextFromID();
    if (!m_strSpecificText.IsEmpty())
        m_nStyle |= TBBS_TEXT;
}

CString GAXSpecificTextToolBarButton::GetRenderText() const
{
    // The label is what gets measured and drawn, while m_strText remains the tooltip's text in
    // OnToolHitTest.
    return m_strSpecificText.IsEmpty() ? m_strText : m_strSpecificText;
}
