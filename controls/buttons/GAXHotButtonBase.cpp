#include <OrvelUI/controls/buttons/GAXHotButtonBase.h>

#include "ButtonSupport.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXMouseTracker.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <algorithm>
#include <utility>

using namespace ButtonSupport;

GAXHotButtonBase::~GAXHotButtonBase() = default;

BOOL GAXHotButtonBase::Create(bool bEnabled, const CRect& rect, CWnd* pParent, UINT nID)
{
    return Create(CString(), bEnabled, rect, pParent, nID);
}

void GAXHotButtonBase::Invalidate()
{
    if (m_pWnd && m_pWnd->InvalidateRect(m_rect))
        m_pWnd->UpdateWindow();
}

// ---- Settings

void GAXHotButtonBase::SetImages(CImageList& images, int nNormal, int nHot, int nDisabled)
{
    m_pImages = &images;
    m_nNormalImage = nNormal;
    m_nHotImage = nHot;
    m_nDisabledImage = nDisabled;
    m_imageSize = images.GetImageSize();
    if (m_pWnd)
        m_pWnd->Invalidate();
}

void GAXHotButtonBase::SetImageNormal(int nImage)
{
    m_nNormalImage = nImage;
    Invalidate();
}

void GAXHotButtonBase::SetImageHot(int nImage)
{
    m_nHotImage = nImage;
    Invalidate();
}

void GAXHotButtonBase::SetImageDisabled(int nImage)
{
    m_nDisabledImage = nImage;
    Invalidate();
}

void GAXHotButtonBase::SetColours(COLORREF highlight, COLORREF shadow)
{
    m_highlight = highlight;
    m_shadow = shadow;
}

void GAXHotButtonBase::GetColours(COLORREF& highlight, COLORREF& shadow) const
{
    const bool bOwn = m_highlight != CLR_INVALID;
    highlight = bOwn ? m_highlight : ::GetSysColor(COLOR_BTNHIGHLIGHT);
    shadow = bOwn ? m_shadow : ::GetSysColor(COLOR_BTNSHADOW);
}

KTGuiFontBase* GAXHotButtonBase::GetFont() const
{
    if (HasStyle(StyleBold))
        return KTBoldGuiFont::Instance();
    return KTGuiFont::Instance();
}

void GAXHotButtonBase::SetTooltips(const CString& strTooltips)
{
    const int nBreak = strTooltips.Find(L'\n');
    m_strHint = strTooltips.Left(std::max(nBreak, 0));
    m_strTooltip = strTooltips.Mid(nBreak + 1);
}

void GAXHotButtonBase::UpdateToolTips(const CString& strTooltip)
{
    m_strTooltip = strTooltip;
    if (m_tip.pControl)
        m_tip.pControl->UpdateTipText(m_strTooltip, m_pWnd);
}

void GAXHotButtonBase::SetCheck(CheckState check)
{
    if (std::exchange(m_check, check) != check)
        Invalidate();
}

void GAXHotButtonBase::SetHidden(bool bHidden)
{
    if (std::exchange(m_bHidden, bHidden) == bHidden)
        return;
    Invalidate();
    if (m_bHidden)
        OnMouseLeave();
}

void GAXHotButtonBase::UpdateUI(CWnd*, bool bDisableIfNoHandler, int nID)
{
    if (CWnd* pMainWnd = AfxGetMainWnd())
        GAXHotButtonUpdater(*this, nID).DoUpdate(pMainWnd, bDisableIfNoHandler);
}

// ---- Input

bool GAXHotButtonBase::OnLButtonDown(CPoint pt)
{
    if (!IsEnabled() || m_bHidden || !m_rect.PtInRect(pt) || !KT_VERIFY(m_pWnd))
        return m_bPressed;

    if (HasStyle(StyleClickOnPress))
    {
        const WindowWatch watch(*m_pWnd);
        OnClick();
        if (!watch.IsAlive())
            return false;
    }
    else
    {
        if (!HasStyle(StyleNoCapture))
            m_pWnd->SetCapture();
        m_bPressed = true;
    }

    if (!NotifyAndSurvive(HBN_PRESSED))
        return false;
    Invalidate();
    return m_bPressed;
}

bool GAXHotButtonBase::OnLButtonUp(CPoint)
{
    if (!m_bPressed)
        return false;

    EndPress();
    if (m_bMouseOver && HasStyle(StyleCheck))
        m_check = IsChecked() ? Unchecked : Checked;
    Invalidate();
    if (m_bMouseOver && NotifyAndSurvive(HBN_RELEASED))
        OnClick();
    return true;
}

void GAXHotButtonBase::EndPress()
{
    m_bPressed = false;
    if (!HasStyle(StyleNoCapture))
        ReleaseCaptureOf(*m_pWnd);
}

bool GAXHotButtonBase::OnMouseMove(CPoint pt)
{
    if (m_bHidden || !m_pWnd)
        return false;

    if (m_bPressed && !HasStyle(StyleNoCapture) && !HasCapture(*m_pWnd))
    {
        m_bPressed = false;
        OnMouseLeave();
        Invalidate();
        return false;
    }

    // A notification comes last, for it may end the button's life.
    const bool bPressed = m_bPressed;
    const bool bWasOver = m_bMouseOver;
    if (m_rect.PtInRect(pt))
    {
        Hover(pt);
    }
    else if (bWasOver)
    {
        GAXMouseTracker::Instance().Cancel(*m_pWnd);
        OnMouseLeave();
    }

    if (bPressed && m_bMouseOver != bWasOver)
        SendNotify(bWasOver ? HBN_RELEASED : HBN_PRESSED);
    return bPressed;
}

void GAXHotButtonBase::Hover(CPoint pt)
{
    const int nCovered = m_bIgnoreLayered ? GAXMouseTracker::IncludeCovered : 0;
    GAXMouseTracker::Instance().TrackMouseLeave(m_pWnd, GAXMouseTracker::ExcludeChildren | nCovered);
    FeedToolTip(pt);
    if (!std::exchange(m_bMouseOver, true))
    {
        SetStatusbarText(true);
        Invalidate();
    }
}

void GAXHotButtonBase::FeedToolTip(CPoint pt)
{
    if (!m_tip.pControl && !m_strTooltip.IsEmpty())
        m_tip.pControl = CreateToolTip(*m_pWnd, m_strTooltip, 0);
    RelayMouseMessage(m_tip.pControl.get(), MSG{m_pWnd->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)});
}

void GAXHotButtonBase::OnMouseLeave()
{
    if (std::exchange(m_bMouseOver, false))
    {
        Invalidate();
        SetStatusbarText(false);
    }
    m_tip.pControl.reset();
}

void GAXHotButtonBase::OnEnable(BOOL bEnable)
{
    if (!bEnable && m_bPressed)
        EndPress();
    Invalidate();
}

// ---- Telling the host

void GAXHotButtonBase::OnClick()
{
    SendNotify(HBN_CLICK);
}

void GAXHotButtonBase::SendNotify(NotifyCode code)
{
    const HWND hWnd = HandleOf(m_pWnd);
    if (m_pNotify)
        m_pNotify->OnNotify(GetId(), code);
    else if (const HWND hTarget = m_hNotifyWnd ? m_hNotifyWnd : hWnd)
        ::PostMessage(hTarget, WM_COMMAND, MAKEWPARAM(GetId(), code), reinterpret_cast<LPARAM>(hWnd));
}

bool GAXHotButtonBase::NotifyAndSurvive(NotifyCode code)
{
    const WindowWatch watch(*m_pWnd);
    SendNotify(code);
    return watch.IsAlive();
}

void GAXHotButtonBase::SetStatusbarText(bool bShow) const
{
    auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!pFrame || m_strHint.IsEmpty())
        return;

    if (bShow)
        pFrame->SetMessageText(m_strHint);
    else if (const CWnd* pBar = pFrame->GetMessageBar(); pBar && pBar->GetWindowText() == m_strHint)
        pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

// ---- Layout

CSize GAXHotButtonBase::GetBestSize() const
{
    CSize size = m_imageSize + m_border + m_border;
    if (m_imageSize.cx > 0 || m_imageSize.cy > 0)
        size += m_border;

    CString strText;
    GetText(strText);
    if (!strText.IsEmpty())
    {
        const CSize text = GetFont()->GetTextSize(strText);
        if (HasStyle(StyleTextBelow))
            size = CSize(std::max(size.cx, text.cx), size.cy + m_border.cy + text.cy);
        else
            size = CSize(size.cx + m_border.cx + text.cx, std::max(size.cy, text.cy));
    }
    return size + m_border;
}

GAXHotButtonBase::Layout GAXHotButtonBase::LayOut(bool bHasText) const
{
    const CSize spare = m_rect.Size() - m_imageSize;
    Layout layout{.rcText = CRect(m_rect.TopLeft(), CSize(spare.cx - m_border.cx - 1, m_rect.Height() - 1))};
    if (m_imageSize.cx != 0 && m_imageSize.cy != 0)
        layout.imageOffset = CPoint(spare.cx / 2, spare.cy / 2);

    if (bHasText && HasStyle(StyleTextBelow))
    {
        layout.imageOffset.y = m_border.cy;
        if (m_imageSize.cy != 0)
        {
            layout.rcText.top += m_imageSize.cy + m_border.cy;
            layout.rcText.right = m_rect.right - 1;
        }
    }
    else if (bHasText && HasStyle(StyleImageRight))
    {
        layout.imageOffset.x = spare.cx - m_border.cx;
    }
    else if (bHasText)
    {
        layout.imageOffset.x = m_border.cx;
        if (m_imageSize.cx != 0)
            layout.rcText.OffsetRect(m_border.cx + m_imageSize.cx, 0);
    }

    if (m_bPressed && m_bMouseOver)
        return {layout.imageOffset + kPressOffset, layout.rcText + kPressOffset};
    return layout;
}

// ---- Drawing

void GAXHotButtonBase::Draw(CDC& dc) const
{
    if (HasStyle(StyleDirect))
        return DrawContents(dc);

    GAXMemoryDC buffer(&dc, m_rect, true);
    DrawBackground(&buffer);
    DrawContents(buffer);
}

void GAXHotButtonBase::DrawBackground(CDC* pDC) const
{
    pDC->FillSolidRect(m_rect, ::GetSysColor(COLOR_BTNFACE));
}

void GAXHotButtonBase::DrawContents(CDC& dc) const
{
    if (m_bHidden)
        return;
    if (!HasStyle(StyleNoFrame) && IsEnabled())
        DrawFrame(dc);

    CString strText;
    GetText(strText);
    const Layout layout = LayOut(!strText.IsEmpty());
    DrawImage(&dc, layout.imageOffset);
    DrawTextW(&dc, layout.rcText, strText);
}

void GAXHotButtonBase::DrawFrame(CDC& dc) const
{
    const bool bMayBeThemed = !HasStyle(StyleDirect) && !HasStyle(StyleNoTheme);
    if (const HTHEME hTheme = bMayBeThemed ? GAXThemeManager::Instance().GetTheme(m_pWnd, L"Toolbar") : nullptr)
        ::DrawThemeBackground(hTheme, dc, TP_BUTTON, ThemeState(), m_rect, nullptr);
    else
        DrawClassicFrame(dc);
}

int GAXHotButtonBase::ThemeState() const
{
    if (!m_bMouseOver)
        return IsChecked() ? TS_CHECKED : TS_NORMAL;
    if (m_bPressed)
        return TS_PRESSED;
    return IsChecked() ? TS_HOTCHECKED : TS_HOT;
}

void GAXHotButtonBase::DrawClassicFrame(CDC& dc) const
{
    COLORREF highlight, shadow;
    GetColours(highlight, shadow);
    const bool bSunken = m_bPressed || IsChecked();
    if (bSunken)
        dc.Draw3dRect(m_rect, shadow, highlight);

    if (!HasStyle(StyleRaised) && (bSunken || m_bMouseOver))
        dc.FillSolidRect(Deflated(m_rect, 1, 1), highlight);
    else if (m_bMouseOver && !bSunken)
        dc.Draw3dRect(m_rect, highlight, shadow);
}

int GAXHotButtonBase::CurrentImage() const
{
    if (IsEnabled())
        return m_bMouseOver && m_nHotImage != kNoImage ? m_nHotImage : m_nNormalImage;

    if (m_nDisabledImage == kNoImage)
    {
        COLORREF highlight, shadow;
        GetColours(highlight, shadow);
        m_nDisabledImage = GAXUtil::AddDisabledImage(*m_pImages, m_nNormalImage, highlight, shadow);
    }
    return m_nDisabledImage;
}

void GAXHotButtonBase::DrawImage(CDC* pDC, CPoint offset) const
{
    if (const int nImage = m_pImages ? CurrentImage() : kNoImage; nImage != kNoImage)
        m_pImages->Draw(pDC, nImage, m_rect.TopLeft() + offset, ILD_NORMAL);
}

COLORREF GAXHotButtonBase::GetTextColour(bool bEnabled) const
{
    return ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

void GAXHotButtonBase::DrawTextW(CDC* pDC, CRect rect, CString& strText) const
{
    if (strText.IsEmpty())
        return;
    const ScopedSaveDC saved(*pDC);
    const ScopedSelect font(*pDC, GetFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetTextColour(IsEnabled()));
    pDC->DrawText(strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
}

// ---- GAXHotButtonUpdater

GAXHotButtonUpdater::GAXHotButtonUpdater(GAXHotButtonBase& button, int nID) : m_pButton(&button)
{
    m_nID = nID != 0 ? nID : button.GetId();
}

void GAXHotButtonUpdater::Enable(BOOL bOn)
{
    m_pButton->Enable(bOn);
    m_bEnableChanged = TRUE;
}

void GAXHotButtonUpdater::SetCheck(int nCheck)
{
    m_pButton->SetCheck(nCheck != 0);
}
