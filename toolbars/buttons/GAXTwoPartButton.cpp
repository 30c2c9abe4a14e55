// Split buttons: a main part that gives the command and a drop-down part that acts at once.

#include <OrvelUI/toolbars/buttons/GAXTwoPartButton.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>
#include <OrvelUI/toolbars/core/GAXToolBarFlyout.h>

#include <vsstyle.h>

namespace
{
constexpr int kDropPartWidth = 11;
/// The drop part's arrow lies this far in from the right, and its foot as far below the middle, at 96 DPI.
constexpr int kDropArrowInset = 2;
/// The colour split button's bar, at 96 DPI: four pixels high, the upper two over the foot of the centred image.
constexpr int kColourBarHeight = 4;
constexpr int kColourBarOverImage = 2;

KTStyleClass& ButtonSkin()
{
    return KTStyleClass::GetInstance()["toolbar"]["button"];
}
} // namespace

// ---- The plain split button

GAXToolBarButtonClass GAXTwoPartButton::classGAXTwoPartButton{&GAXTwoPartButton::CreateButton};

GAXToolBarButton* GAXTwoPartButton::CreateButton()
{
    return new GAXTwoPartButton;
}

GAXToolBarButtonClass* GAXTwoPartButton::GetButtonClass() const
{
    return &classGAXTwoPartButton;
}

int GAXTwoPartButton::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    m_nWidth = GetStandardBtnWidth() + m_nDropWidth;
    m_nHeight = GetStandardBtnHeight();
    return TRUE;
}

void GAXTwoPartButton::AdjustSize()
{
    m_nDropWidth = Scaled(kDropPartWidth);
    m_nWidth = GetStandardBtnWidth() + m_nDropWidth;
    m_nHeight = GetStandardBtnHeight();
}

void GAXTwoPartButton::SetMode(int nMode)
{
    GAXToolBarButton::SetMode(nMode);
    m_nWidth = GetStandardBtnWidth() + m_nDropWidth;
}

bool GAXTwoPartButton::PointInButton(const CPoint& pt, bool bDropPart) const
{
    const int nMain = GetStandardBtnWidth();
    const int nLeft = bDropPart ? m_pt.x + nMain : m_pt.x;
    const int nRight = bDropPart ? m_pt.x + nMain + m_nDropWidth : m_pt.x + nMain;
    return nLeft <= pt.x && pt.x < nRight && m_pt.y <= pt.y && pt.y < m_pt.y + GetStandardBtnHeight();
}

int GAXTwoPartButton::BtnPressDown(CPoint pt)
{
    if (IsDisabled())
        return 0;
    if ((m_nStyle & TBBS_WHOLEDROPDOWN) || pt.x >= m_pt.x + GetStandardBtnWidth())
    {
        // The handler may rebuild the bar and delete this button: nothing is touched afterwards.
        OnDropDown();
        return 0;
    }
    m_nStyle |= TBBS_PRESSED;
    m_bDropPressed = 0;
    Invalidate(TRUE);
    return 1;
}

void GAXTwoPartButton::BtnPressMouseMove(CPoint pt)
{
    if (PointInButton(pt, false))
        m_nStyle |= TBBS_PRESSED;
    else
        m_nStyle &= ~TBBS_PRESSED;
    Invalidate(TRUE);
}

UINT GAXTwoPartButton::BtnPressUp(CPoint pt)
{
    m_nStyle &= ~TBBS_PRESSED;
    if (!PointInButton(pt, false))
    {
        Invalidate(TRUE);
        return 0;
    }
    if (!IsDisabled() && (m_nStyle & TBBS_CHECKBOX))
    {
        m_nStyle &= ~TBBS_INDETERMINATE;
        m_nStyle ^= TBBS_CHECKED;
    }
    Invalidate(TRUE);
    return m_nID;
}

void GAXTwoPartButton::OnDropDown()
{
    if (!m_pToolBar)
        return;
    if (CWnd* pOwner = m_pToolBar->GetOwner())
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, 1), reinterpret_cast<LPARAM>(m_pToolBar->GetSafeHwnd()));
}

void GAXTwoPartButton::DrawButtonFace(CDC* pDC)
{
    GAXBitmapManager* pImages = Bar() ? GetBitmapManager() : nullptr;
    const CSize szImage = pImages ? pImages->GetBitmapSize() : CSize(0, 0);
    const CPoint ptImage(m_pt.x + (m_nWidth - m_nDropWidth - szImage.cx) / 2 + m_szFaceNudge.cx,
                         m_pt.y + (m_nHeight - szImage.cy) / 2 + m_szFaceNudge.cy);
    GAXToolBarButton::DrawButtonFace(pDC, ptImage);
}

void GAXTwoPartButton::DrawButtonBackground(CDC* pDC)
{
    if (!KT_VERIFY(pDC))
        return;
    const int nMain = GetStandardBtnWidth();
    const int nHeight = GetStandardBtnHeight();
    const CRect rcWhole(m_pt.x, m_pt.y, m_pt.x + nMain + m_nDropWidth, m_pt.y + nHeight);
    const CRect rcDrop(m_pt.x + nMain, m_pt.y, m_pt.x + nMain + m_nDropWidth, m_pt.y + nHeight);
    const bool bWhole = (m_nStyle & TBBS_WHOLEDROPDOWN) != 0;

    KTStyleClass& skin = ButtonSkin();
    if (KTStyleClass& dropSkin = skin["dropdown"]; dropSkin.IsBackgroundAvailable() && skin.IsBackgroundAvailable())
    {
        if (IsDisabled())
            skin["disabled"].DrawBackground(pDC, rcWhole);
        else if (m_nStyle & TBBS_PRESSED)
            skin["pressed"].DrawBackground(pDC, rcWhole);
        else if (IsRaised())
        {
            // The skin draws nothing of its own for a raised, checked button.
            if (!IsChecked())
                skin["hover"].DrawBackground(pDC, rcWhole);
        }
        else if (IsChecked())
            skin["checked"].DrawBackground(pDC, rcWhole);
        dropSkin.DrawBackground(pDC, rcDrop);
        return;
    }

    if (!bWhole)
        GAXToolBarButton::DrawButtonBackground(pDC);

    if (const HTHEME hTheme = GetThemeHandle())
    {
        int nState = TS_NORMAL;
        if (!IsBarInConfigMode())
        {
            if (IsDisabled())
                nState = TS_DISABLED;
            else if (m_bDropPressed)
                nState = TS_PRESSED;
            else if (IsChecked() || IsRaised())
                nState = TS_HOT;
        }
        if (bWhole)
        {
            ::DrawThemeBackground(hTheme, *pDC, TP_DROPDOWNBUTTON, nState, rcWhole, nullptr);
            ::DrawThemeBackground(hTheme, *pDC, TP_DROPDOWNBUTTONGLYPH, nState, rcDrop, nullptr);
        }
        else
            ::DrawThemeBackground(hTheme, *pDC, TP_SPLITBUTTONDROPDOWN, nState, rcDrop, nullptr);
        return;
    }

    if (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED | TBBS_RAISED))
        pDC->Draw3dRect(bWhole ? rcWhole : rcDrop, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    DrawArrow(pDC, Scaled(kDropArrowInset), nHeight / 2 - Scaled(kDropArrowInset));
}

// ---- The colour split button

GAXToolBarButtonClass GAXTwoPartColourButton::classGAXTwoPartColourButton{&GAXTwoPartColourButton::CreateButton};

GAXToolBarButton* GAXTwoPartColourButton::CreateButton()
{
    return new GAXTwoPartColourButton;
}

GAXToolBarButtonClass* GAXTwoPartColourButton::GetButtonClass() const
{
    return &classGAXTwoPartColourButton;
}

GAXTwoPartColourButton::GAXTwoPartColourButton(const GAXTwoPartColourButton& other)
    : GAXToolBarButton(other), GAXTwoPartButton(other),
      m_pColour(other.m_pColour ? std::make_unique<COLORREF>(*other.m_pColour) : nullptr)
{
}

GAXTwoPartColourButton& GAXTwoPartColourButton::operator=(const GAXTwoPartColourButton& other)
{
    if (this != &other)
    {
        GAXToolBarButton::operator=(other);
        GAXTwoPartButton::operator=(other);
        m_pColour = other.m_pColour ? std::make_unique<COLORREF>(*other.m_pColour) : nullptr;
    }
    return *this;
}

void GAXTwoPartColourButton::SetSelectedColour(const DWORD* pColour)
{
    if (!pColour && !m_pColour)
        return;
    if (pColour && m_pColour && *pColour == *m_pColour)
        return;
    m_pColour = pColour ? std::make_unique<COLORREF>(*pColour) : nullptr;
    RedrawColour();
}

void GAXTwoPartColourButton::RedrawColour()
{
    if (!m_pToolBar || !m_pToolBar->GetSafeHwnd())
        return;
    CRect rc;
    GetItemRect(rc);
    m_pToolBar->InvalidateRect(rc, FALSE);
}

CRect GAXTwoPartColourButton::GetColourRect() const
{
    const GAXToolBar* pBar = Bar();
    const int nImageWidth = pBar ? pBar->GetImgWidth() : 0;
    const int nImageHeight = pBar ? pBar->GetImgHeight() : 0;
    const int nLeft = m_pt.x + (GetStandardBtnWidth() - nImageWidth) / 2;
    const int nImageBottom = m_pt.y + (GetStandardBtnHeight() - nImageHeight) / 2 + nImageHeight;
    const int nTop = nImageBottom - Scaled(kColourBarOverImage);
    return CRect(nLeft, nTop, nLeft + nImageWidth, nTop + Scaled(kColourBarHeight));
}

void GAXTwoPartColourButton::DrawButtonFace(CDC* pDC)
{
    GAXTwoPartButton::DrawButtonFace(pDC);
    const CRect rc = GetColourRect();
    if (IsDisabled())
        ::FillRect(*pDC, rc, ::GetSysColorBrush(COLOR_BTNSHADOW));
    const HBRUSH hBlack = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    if (!m_pColour)
    {
        pDC->FillSolidRect(rc, RGB(0xFF, 0xFF, 0xFF));
        ::FrameRect(*pDC, rc, hBlack);
    }
    else if (*m_pColour == ::GetSysColor(COLOR_BTNFACE))
        ::FrameRect(*pDC, rc, hBlack);
    else
        pDC->FillSolidRect(rc, *m_pColour);
}

// ---- Split buttons with a flyout

GAXTwoPartFlyoutButtonBase::GAXTwoPartFlyoutButtonBase() = default;
GAXTwoPartFlyoutButtonBase::~GAXTwoPartFlyoutButtonBase() = default;
GAXTwoPartFlyoutButton::GAXTwoPartFlyoutButton() = default;
GAXTwoPartFlyoutButton::~GAXTwoPartFlyoutButton() = default;
GAXTwoPartButtonDynamicFace::GAXTwoPartButtonDynamicFace() = default;
GAXTwoPartButtonDynamicFace::~GAXTwoPartButtonDynamicFace() = default;

int GAXTwoPartFlyoutButtonBase::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    const UINT nFace = pExtra ? static_cast<UINT>(pExtra[2]) : 0;
    m_bDynamicFace = nFace == 0;
    m_nStaticFace = nFace;
    GAXTwoPartButton::Init(nStyle, pToolBar, nID, pExtra);
    GAXFlyoutButtonBase::Init(pExtra ? static_cast<UINT>(pExtra[0]) : 0, pExtra ? static_cast<int>(pExtra[1]) : 0,
                              pToolBar);
    if (!m_bDynamicFace)
        m_nStyle &= ~TBBS_FLYOUTTIPS;
    return TRUE;
}

void GAXTwoPartFlyoutButtonBase::SetStaticBtnFaceBitmap(UINT nID)
{
    m_bDynamicFace = 0;
    m_nStaticFace = nID;
}

void GAXTwoPartFlyoutButtonBase::SetDynamicBtnFaceBitmap()
{
    m_bDynamicFace = 1;
    m_nStaticFace = 0;
}

std::pair<HBITMAP, CPoint> GAXTwoPartFlyoutButtonBase::FlyoutFace(const char* pszSource) const
{
    const UINT nCommand = m_pFlyout && m_bDynamicFace ? ChosenCommand() : m_nStaticFace;
    return FaceBitmap(nCommand, pszSource);
}

GAXToolBarButtonClass GAXTwoPartFlyoutButton::classGAXTwoPartFlyoutButton{&GAXTwoPartFlyoutButton::CreateButton};

GAXToolBarButton* GAXTwoPartFlyoutButton::CreateButton()
{
    return new GAXTwoPartFlyoutButton;
}

GAXToolBarButtonClass* GAXTwoPartFlyoutButton::GetButtonClass() const
{
    return &classGAXTwoPartFlyoutButton;
}

void GAXTwoPartFlyoutButton::OnDropDown()
{
    DoFlyout();
}

std::pair<HBITMAP, CPoint> GAXTwoPartFlyoutButton::GetBitmap() const
{
    return FlyoutFace("GAXTwoPartFlyoutButton");
}

GAXToolBarButtonClass GAXTwoPartButtonDynamicFace::classGAXTwoPartButtonDynamicFace{
    &GAXTwoPartButtonDynamicFace::CreateButton};

GAXToolBarButton* GAXTwoPartButtonDynamicFace::CreateButton()
{
    return new GAXTwoPartButtonDynamicFace;
}

GAXToolBarButtonClass* GAXTwoPartButtonDynamicFace::GetButtonClass() const
{
    return &classGAXTwoPartButtonDynamicFace;
}

void GAXTwoPartButtonDynamicFace::OnDropDown()
{
    GAXTwoPartButton::OnDropDown();
}

std::pair<HBITMAP, CPoint> GAXTwoPartButtonDynamicFace::GetBitmap() const
{
    return FlyoutFace("GAXTwoPartButtonDynamicFace");
}
