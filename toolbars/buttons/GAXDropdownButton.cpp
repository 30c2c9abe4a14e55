// Buttons for pop-ups: one that acts on the press, a colour or text button for a pop-up's grid, and a split button
// that keeps a swatch window.

#include <OrvelUI/toolbars/buttons/GAXDropdownButton.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/colour/swatches/GAXSwatchWnd.h>
#include <OrvelUI/controls/buttons/GAXDitherBrush.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <commctrl.h>

namespace
{
constexpr int kSwatchInset = 3;
} // namespace

// ---- Drop-down button

GAXToolBarButtonClass GAXDropdownButton::classGAXDropdownButton{&GAXDropdownButton::CreateButton};

GAXToolBarButton* GAXDropdownButton::CreateButton()
{
    return new GAXDropdownButton;
}

GAXToolBarButtonClass* GAXDropdownButton::GetButtonClass() const
{
    return &classGAXDropdownButton;
}

int GAXDropdownButton::BtnPressDown(CPoint /*pt*/)
{
    if (IsDisabled())
        return 0;
    CWnd* pBar = m_pToolBar;
    if (!pBar || !pBar->GetSafeHwnd())
        return 0;
    m_nStyle |= TBBS_PRESSED;
    Invalidate(TRUE);
    const GAXToolBar* pToolBar = Bar();
    const HWND hFrame = pToolBar ? HandleOf(pToolBar->GetParentWnd()) : nullptr;
    // The handler may rebuild the bar and delete this button: after the command only what was kept on the stack is
    // asked whether the button is still there.
    const WindowWatch watch(*pBar);
    const UINT nID = m_nID;
    const GAXToolBarButton* pSelf = this; // the virtual base is found through the object itself
    pBar->SendMessage(WM_COMMAND, nID, reinterpret_cast<LPARAM>(hFrame));
    if (!watch.IsAlive() || !pToolBar || pToolBar->GetButton(nID) != pSelf)
        return 0;
    m_nStyle &= ~TBBS_PRESSED;
    Invalidate(TRUE);
    return 0;
}

UINT GAXDropdownButton::BtnPressUp(CPoint /*pt*/)
{
    // The press is never taken, so the toolbar never asks for a release.
    KT_VERIFY(false);
    return 0;
}

void GAXDropdownButton::DrawButtonFace(CDC* pDC)
{
    GAXToolBarButton::DrawButtonFace(pDC);
    DrawArrow(pDC, Scaled(m_nArrowRight), Scaled(m_nArrowBottom));
}

// ---- Colour and text button of a pop-up

IMPLEMENT_DYNAMIC(GAXFlyoutColourButton, GAXButton)

BEGIN_MESSAGE_MAP(GAXFlyoutColourButton, GAXButton)
    ON_WM_PAINT()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &GAXFlyoutColourButton::OnTooltipNotify)
END_MESSAGE_MAP()

GAXFlyoutColourButton::GAXFlyoutColourButton(UINT nID, COLORREF colour, CString strToolTip)
    : GAXButton(nullptr, nullptr, nID, 0, nullptr), m_colour(colour), m_strToolTipText(std::move(strToolTip)),
      m_type(ColourButton)
{
    EnableToolTips(TRUE);
}

GAXFlyoutColourButton::GAXFlyoutColourButton(UINT nID, CString strText, CString strToolTip)
    : GAXButton(nullptr, nullptr, nID, 0, nullptr), m_strText(std::move(strText)),
      m_strToolTipText(std::move(strToolTip)), m_type(TextButton)
{
    EnableToolTips(TRUE);
}

HBRUSH GAXFlyoutColourButton::CreateDitherBrush()
{
    return static_cast<HBRUSH>(GAXCreateDitherBrush().Detach());
}

void GAXFlyoutColourButton::OnPaint()
{
    CPaintDC paint(this);
    const CRect rcClient = GetClientRect();
    const ScopedSelect buffer(m_dcBuffer, m_bmpBuffer);
    if (GetState() == StateDown)
        if (const HBRUSH hDither = CreateDitherBrush())
        {
            ::FillRect(m_dcBuffer, rcClient, hDither);
            ::DeleteObject(hDither);
        }
    if (m_type == TextButton)
    {
        const ScopedSelect font(m_dcBuffer, *KTGuiFont::Instance());
        m_dcBuffer.SetBkMode(TRANSPARENT);
        m_dcBuffer.SetTextColor(::GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        CRect rcText = rcClient;
        m_dcBuffer.DrawText(m_strText, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    else
    {
        CRect rcSwatch = rcClient;
        const int nInset = GAXUtil::ScaleToScreen(kSwatchInset);
        rcSwatch.DeflateRect(nInset, nInset);
        m_dcBuffer.FillSolidRect(rcSwatch, m_colour);
        ::FrameRect(m_dcBuffer, rcSwatch, ::GetSysColorBrush(COLOR_BTNSHADOW));
    }
    if (BuiltImages() && GetState() == StateFlyOver)
        DrawFlyBorder(&m_dcBuffer, rcClient);
    else if (BuiltImages() && GetState() == StateDown)
        DrawDownBorder(&m_dcBuffer, rcClient);
    paint.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &m_dcBuffer, 0, 0, SRCCOPY);
}

INT_PTR GAXFlyoutColourButton::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (m_strToolTipText.IsEmpty())
        return CWnd::OnToolHitTest(point, pTI);
    if (pTI)
    {
        pTI->cbSize = sizeof(TOOLINFO);
        pTI->uFlags = TTF_IDISHWND | TTF_ABSOLUTE | TTF_ALWAYSTIP;
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        pTI->hinst = nullptr;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->lParam = 0;
    }
    return 1;
}

BOOL GAXFlyoutColourButton::OnTooltipNotify(UINT /*nID*/, NMHDR* pHeader, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pHeader);
    if (m_strToolTipText.IsEmpty())
        pInfo->szText[0] = L'\0';
    else
        pInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(m_strToolTipText));
    *pResult = 1;
    return TRUE;
}

// ---- Split button with a swatch window

GAXToolBarButtonClass GAXTwoPartDynamicFlyoutButton::classGAXTwoPartDynamicFlyoutButton{
    &GAXTwoPartDynamicFlyoutButton::CreateButton};

GAXToolBarButton* GAXTwoPartDynamicFlyoutButton::CreateButton()
{
    return new GAXTwoPartDynamicFlyoutButton;
}

GAXToolBarButtonClass* GAXTwoPartDynamicFlyoutButton::GetButtonClass() const
{
    return &classGAXTwoPartDynamicFlyoutButton;
}

GAXTwoPartDynamicFlyoutButton::GAXTwoPartDynamicFlyoutButton()
{
    // The swatch window stands in for the flyout toolbar.
    m_bUseFlyoutToolBar = 0;
}

GAXTwoPartDynamicFlyoutButton::~GAXTwoPartDynamicFlyoutButton()
{
    delete m_pSwatchWnd;
    DeleteImages();
}

void GAXTwoPartDynamicFlyoutButton::DeleteImages()
{
    for (HGDIOBJ* pImage : {&m_hImage, &m_hDisabledImage})
        if (*pImage)
        {
            ::DeleteObject(*pImage);
            *pImage = nullptr;
        }
}

void GAXTwoPartDynamicFlyoutButton::AttachSwatchWnd(GAXSwatchWnd* pSwatchWnd)
{
    // Attached again, the window is kept: deleting it would leave the button holding a dead window.
    if (pSwatchWnd != m_pSwatchWnd)
        delete m_pSwatchWnd;
    DeleteImages();
    m_pSwatchWnd = pSwatchWnd;
}

// What the drop-down part does with the swatch window, and how the face looks, is left to derived kinds.
void GAXTwoPartDynamicFlyoutButton::OnDropDown()
{
    KT_VERIFY(false);
}

std::pair<HBITMAP, CPoint> GAXTwoPartDynamicFlyoutButton::GetBitmap() const
{
    KT_VERIFY(false);
    return {nullptr, CPoint(0, 0)};
}

void GAXTwoPartDynamicFlyoutButton::DrawButtonFace(CDC* /*pDC*/)
{
    KT_VERIFY(false);
}
