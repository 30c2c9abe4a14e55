#include <OrvelUI/controls/buttons/GAXButton.h>

#include "ButtonSupport.h"

#include <OrvelCommon/KTText.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/foundation/GAXBitmap.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>

#include <utility>
#include <vector>

using namespace ButtonSupport;

namespace
{
constexpr UINT kHoverPollMilliseconds = 100;

BITMAP FormatOf(const CBitmap& bitmap)
{
    BITMAP format{};
    bitmap.GetBitmap(&format);
    return format;
}

/// A copy in the screen's format; without a handle when there is nothing to copy.
CBitmap ScreenCopyOf(CBitmap* pSource)
{
    CBitmap copy;
    const BITMAP format = pSource ? FormatOf(*pSource) : BITMAP{};
    const CClientDC screen(nullptr);
    if (format.bmWidth == 0 || !copy.CreateCompatibleBitmap(&screen, format.bmWidth, format.bmHeight))
        return copy;

    // Taking the bytes works even while the source is selected into a device context, which drawing does not.
    if (FormatOf(copy).bmBitsPixel == format.bmBitsPixel)
    {
        std::vector<BYTE> bytes(static_cast<size_t>(format.bmWidthBytes) * format.bmHeight);
        copy.SetBitmapBits(pSource->GetBitmapBits(static_cast<DWORD>(bytes.size()), bytes.data()), bytes.data());
    }
    else if (CDC dc; dc.CreateCompatibleDC(&screen))
    {
        const ScopedSelect target(dc, copy);
        GAXBitmap(pSource).Draw(dc, 0, 0);
    }
    return copy;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXButton, CWnd)

BEGIN_MESSAGE_MAP(GAXButton, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_ENABLE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_GETDLGCODE()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastChildID, &GAXButton::OnToolTipText)
END_MESSAGE_MAP()

GAXButton::GAXButton(UINT nID, BOOL bStretch, LPCWSTR pszTip) : m_bStretch(bStretch), m_nID(nID)
{
    m_dcImage.CreateCompatibleDC(nullptr);
    m_dcBuffer.CreateCompatibleDC(nullptr);
    if (pszTip)
    {
        m_strToolTip = KTVersionString(pszTip);
        EnableToolTips(TRUE);
    }
}

GAXButton::GAXButton(CBitmap* pUp, CBitmap* pDisabled, UINT nID, BOOL bStretch, LPCWSTR pszTip)
    : GAXButton(nID, bStretch, pszTip)
{
    ReInit(pUp, pDisabled);
}

GAXButton::GAXButton(UINT nUp, UINT nDisabled, UINT nID, BOOL bStretch, LPCWSTR pszTip)
    : GAXButton(nID, bStretch, pszTip)
{
    ReInit(nUp, nDisabled);
}

GAXButton::GAXButton(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled, UINT nID, BOOL bStretch, LPCWSTR pszTip)
    : GAXButton(nID, bStretch, pszTip)
{
    ReInit(nUp, nDown, nFly, nDisabled);
}

BOOL GAXButton::Create(const CWnd* pParent, CRect rect)
{
    return CWnd::Create(nullptr, L"GAXButton", WS_CHILD | WS_VISIBLE, rect, const_cast<CWnd*>(pParent), m_nID);
}

void GAXButton::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // A window that exists already may never be sized again.
    MakeBackBuffer(GetClientRect().Size());
}

// ---- Images

void GAXButton::ReInit(CBitmap* pUp, CBitmap* pDisabled)
{
    // Both are copied before either is replaced, since they may be the button's own.
    Image up{ScreenCopyOf(pUp)};
    m_disabled = {ScreenCopyOf(pUp ? pDisabled : nullptr)};
    m_up = std::move(up);
    m_down = {};
    m_fly = {};
    m_bBuiltImages = TRUE;
    ImagesChanged();
}

void GAXButton::ReInit(UINT nUp, UINT nDisabled)
{
    m_bBuiltImages = TRUE;
    SetResources(nUp, 0, 0, nDisabled);
}

void GAXButton::ReInit(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled)
{
    m_bBuiltImages = FALSE;
    SetResources(nUp, nDown, nFly, nDisabled);
}

void GAXButton::SetResources(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled)
{
    const auto load = [this](UINT nResourceID) {
        Image image{.nResourceID = nResourceID};
        LoadSysColorBitmap(image.bitmap, MAKEINTRESOURCE(nResourceID));
        return image;
    };
    m_up = load(nUp);
    m_down = load(nDown);
    m_fly = load(nFly);
    m_disabled = load(nDisabled);
    ImagesChanged();
}

void GAXButton::ImagesChanged()
{
    const BITMAP format = FormatOf(m_up.bitmap);
    m_rcImage.SetRect(0, 0, format.bmWidth, format.bmHeight);
    Invalidate();
}

void GAXButton::GetResourceID(UINT& nUp, UINT& nDown, UINT& nFly, UINT& nDisabled) const
{
    nUp = m_up.nResourceID;
    nDown = m_down.nResourceID;
    nFly = m_fly.nResourceID;
    nDisabled = m_disabled.nResourceID;
}

BOOL GAXButton::LoadSysColorBitmap(CBitmap& bitmap, LPCWSTR pszName) const
{
    return GAXLoadSysColourBitmap(bitmap, pszName);
}

void GAXButton::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    if (m_up.nResourceID != 0 && m_disabled.nResourceID != 0)
        SetResources(m_up.nResourceID, m_down.nResourceID, m_fly.nResourceID, m_disabled.nResourceID);
    Invalidate();
}

// ---- Painting

void GAXButton::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    MakeBackBuffer(CSize(cx, cy));
}

void GAXButton::MakeBackBuffer(CSize size)
{
    m_rcClient = CRect(CPoint(), size);
    const CClientDC screen(nullptr);
    m_bmpBuffer.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    ClearBackBuffer();
}

void GAXButton::ClearBackBuffer()
{
    const ScopedSelect buffer(m_dcBuffer, m_bmpBuffer);
    ::FillRect(m_dcBuffer, m_rcClient, ::GetSysColorBrush(COLOR_BTNFACE));
}

BOOL GAXButton::OnEraseBkgnd(CDC*)
{
    ClearBackBuffer();
    return TRUE;
}

void GAXButton::OnPaint()
{
    CPaintDC paint(this);
    const ScopedSelect buffer(m_dcBuffer, m_bmpBuffer);
    if (const CBitmap* pImage = CurrentImage(); HandleOf(pImage))
        DrawImage(*pImage);

    if (m_bBuiltImages && m_state == StateFlyOver)
        DrawFlyBorder(&m_dcBuffer, m_rcClient);
    else if (m_bBuiltImages && m_state == StateDown)
        DrawDownBorder(&m_dcBuffer, m_rcClient);
    paint.BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &m_dcBuffer, 0, 0, SRCCOPY);
}

const CBitmap* GAXButton::CurrentImage() const
{
    if (!IsWindowEnabled())
        return &m_disabled.bitmap;
    if (!KT_VERIFY(m_state >= StateUp && m_state <= StateFlyOver))
        return nullptr;
    if (m_bBuiltImages || m_state == StateUp)
        return &m_up.bitmap;
    return m_state == StateDown ? &m_down.bitmap : &m_fly.bitmap;
}

void GAXButton::DrawImage(const CBitmap& image)
{
    const ScopedSelect source(m_dcImage, image);
    const CSize client = m_rcClient.Size();
    const CSize size = m_rcImage.Size();
    if (m_bStretch)
    {
        const int nMode = m_dcBuffer.SetStretchBltMode(COLORONCOLOR);
        m_dcBuffer.StretchBlt(0, 0, client.cx, client.cy, &m_dcImage, 0, 0, size.cx, size.cy, SRCCOPY);
        m_dcBuffer.SetStretchBltMode(nMode);
    }
    else
    {
        m_dcBuffer.BitBlt((client.cx - size.cx) / 2, (client.cy - size.cy) / 2, size.cx, size.cy, &m_dcImage, 0, 0,
                          SRCCOPY);
    }
}

void GAXButton::DrawFlyBorder(CDC* pDC, CRect rect)
{
    DrawButtonEdge(*pDC, CRect(CPoint(), rect.Size()), false);
}

void GAXButton::DrawDownBorder(CDC* pDC, CRect rect)
{
    DrawButtonEdge(*pDC, CRect(CPoint(), rect.Size()), true);
}

// ---- State

void GAXButton::SetState(const ButtonState* pState)
{
    if (!KT_VERIFY(pState))
        return;
    m_state = *pState;
    Invalidate();
}

void GAXButton::Check(BOOL bCheck)
{
    if (!bCheck == !m_bChecked || (HasCapture(*this) && LeftButtonDown()))
        return;
    m_bChecked = bCheck;
    ShowState(!m_bChecked && HasCapture(*this) ? StateFlyOver : RestingState());
}

bool GAXButton::ChangeState(ButtonState state)
{
    return state == m_state || ShowState(state);
}

bool GAXButton::ShowState(ButtonState state)
{
    const WindowWatch watch(*this);
    m_state = state;
    Invalidate();
    UpdateWindow();
    StateChanged();
    return watch.IsAlive();
}

void GAXButton::OnEnable(BOOL bEnable)
{
    ReleaseCaptureOf(*this);
    m_bChecked = FALSE;
    if (ShowState(StateUp))
        CWnd::OnEnable(bEnable);
}

// ---- The mouse

BOOL GAXButton::LeftButtonDown()
{
    return IsLeftButtonDown();
}

void GAXButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    CWnd::OnMouseMove(nFlags, pt);
    if (HasCapture(*this))
        TrackCaptured(pt);
    else if (!(nFlags & kAnyMouseButton))
        TrackHover(pt);
}

void GAXButton::TrackCaptured(CPoint pt)
{
    StopHoverTimer();
    const bool bInside = IsOver(*this, pt);
    if (LeftButtonDown())
    {
        ChangeState(bInside ? StateDown : StateFlyOver);
    }
    else if (!bInside)
    {
        ::ReleaseCapture();
        if (m_bChecked || ChangeState(StateUp))
            ButtonLeave();
    }
}

void GAXButton::TrackHover(CPoint pt)
{
    if (!IsOver(*this, pt))
    {
        if (StopHoverTimer())
            ButtonLeave();
        return;
    }

    m_nHoverTimer = SetTimer(kHoverTimer, kHoverPollMilliseconds);
    if (m_bChecked || ChangeState(StateFlyOver))
        ButtonEnter();
}

void GAXButton::OnTimer(UINT_PTR nTimer)
{
    CWnd::OnTimer(nTimer);
    if (nTimer != kHoverTimer || m_rcClient.PtInRect(CursorIn(*this)))
        return;
    StopHoverTimer();
    if (ChangeState(RestingState()))
        ButtonLeave();
}

bool GAXButton::StopHoverTimer()
{
    return m_nHoverTimer != 0 && KillTimer(std::exchange(m_nHoverTimer, 0));
}

void GAXButton::OnLButtonDown(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonDown(nFlags, pt);
    if (!HasCapture(*this))
    {
        SetCapture();
        StopHoverTimer();
    }
    m_bPressed = true;
    if (!m_bChecked)
        ChangeState(StateDown);
}

void GAXButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonUp(nFlags, pt);
    if (!IsOver(*this, pt))
    {
        if (ChangeState(RestingState()))
            ReleaseCaptureOf(*this);
    }
    else if (std::exchange(m_bPressed, false))
    {
        // The capture is kept, so that the first move outside ends the fly-over look.
        Click();
    }
}

void GAXButton::Click()
{
    const WindowWatch watch(*this);
    const BOOL bWasChecked = std::exchange(m_bChecked, !m_bChecked);
    if (bWasChecked && !ChangeState(StateFlyOver))
        return;

    PreSendMessage();
    if (!watch.IsAlive() || !SendCommand(*this))
        return;
    PostSendMessage();
    if (watch.IsAlive() && m_style == StylePush)
        Check(bWasChecked);
}

UINT GAXButton::OnGetDlgCode()
{
    return DLGC_BUTTON;
}

// ---- Telling the parent

void GAXButton::TellParent(UINT message)
{
    SendToParent(*this, message, GetDlgCtrlID(), reinterpret_cast<LPARAM>(this));
}

void GAXButton::StateChanged()
{
    TellParent(WM_BUTTONSTATECHANGED);
}

void GAXButton::ButtonEnter()
{
    TellParent(WM_BUTTONENTER);
}

void GAXButton::ButtonLeave()
{
    TellParent(WM_BUTTONLEAVE);
}

void GAXButton::PreSendMessage() {}

void GAXButton::PostSendMessage() {}

// ---- The tooltip

INT_PTR GAXButton::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (m_strToolTip.IsEmpty())
        return CWnd::OnToolHitTest(point, pTI);

    if (pTI)
    {
        pTI->uFlags = TTF_IDISHWND | TTF_ABSOLUTE | TTF_ALWAYSTIP;
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        pTI->hinst = nullptr;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->lParam = 0;
    }
    return 1;
}

BOOL GAXButton::OnToolTipText(UINT, NMHDR* pHeader, LRESULT* pResult)
{
    auto& request = *reinterpret_cast<NMTTDISPINFOW*>(pHeader);
    if (m_strToolTip.IsEmpty())
        request.szText[0] = L'\0';
    else
        request.lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(m_strToolTip));
    *pResult = TRUE;
    return TRUE;
}
