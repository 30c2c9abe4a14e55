#include <OrvelUI/controls/buttons/GAXTrnsBtn.h>

#include "ButtonSupport.h"

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>

#include <OrvelCommon/KTVerify.h>

#include <vector>

using namespace ButtonSupport;

namespace
{
constexpr UINT_PTR kHoverTimer = 3012;
constexpr UINT kHoverInterval = 100;
constexpr LPCWSTR kWindowName = L"GAXTrnsBtn";

// The weights of red, green and blue in a grey, in hundredths.
constexpr int kRedWeight = 30;
constexpr int kGreenWeight = 59;
constexpr int kBlueWeight = 11;
constexpr int kWeights = 100;

constexpr int kFiveBits = 0x1F;
} // namespace

IMPLEMENT_DYNAMIC(GAXTrnsBtn, CWnd)

BEGIN_MESSAGE_MAP(GAXTrnsBtn, CWnd)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTrnsBtn::OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_GETDLGCODE()
    ON_WM_TIMER()
    // The thread's one tooltip control has the identifier 0.
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &GAXTrnsBtn::GetToolTipDispInfo)
END_MESSAGE_MAP()

// ---- Making it

BOOL GAXTrnsBtn::Create(const wchar_t* pszToolTip, CRect rect, const CWnd* pParent, UINT nID, bool bPlainClass)
{
    m_nID = nID;
    m_strToolTip.Empty();
    if (pszToolTip)
        m_strToolTip = pszToolTip;
    if (!m_strToolTip.IsEmpty())
        EnableToolTips(TRUE);

    const LPCWSTR pszClass = bPlainClass ? AfxRegisterWndClass(0, nullptr, nullptr, nullptr) : nullptr;
    return CWnd::Create(pszClass, kWindowName, WS_CHILD | WS_VISIBLE, rect, const_cast<CWnd*>(pParent), nID);
}

BOOL GAXTrnsBtn::Create(const wchar_t* pszToolTip, CRect rect, const CWnd* pParent)
{
    return Create(pszToolTip, rect, pParent, m_nID, false);
}

void GAXTrnsBtn::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    m_rcActive = GetClientRect();
}

void GAXTrnsBtn::SetImageInfo(CImageList* pImageList, long nNormal, long nPressed, long nHot, long nDisabled)
{
    m_nNormalImage = nNormal;
    m_nPressedImage = nPressed;
    m_nHotImage = nHot;
    m_nDisabledImage = nDisabled;
    m_pImageList = pImageList;

    IMAGEINFO info{};
    m_rcImage = HandleOf(pImageList) && pImageList->GetImageInfo(nNormal, &info) ? CRect(info.rcImage) : CRect();
    if (m_hWnd)
        Invalidate(TRUE);
}

// ---- State

void GAXTrnsBtn::SetState(ButtonState state)
{
    m_state = state;
    Invalidate(TRUE);
}

void GAXTrnsBtn::MoveToState(ButtonState state)
{
    if (m_state == state)
        return;
    m_state = state;
    Invalidate(TRUE);
    UpdateWindow();
    StateChanged();
}

void GAXTrnsBtn::Check(BOOL bCheck)
{
    if (bCheck == m_bChecked || (HasCapture(*this) && LeftButtonDown()))
        return;
    m_bChecked = bCheck;
    if (m_bChecked)
        MoveToState(StatePressed);
    else
        MoveToState(HasCapture(*this) ? StateHot : StateNormal);
}

BOOL GAXTrnsBtn::LeftButtonDown() const
{
    return IsLeftButtonDown();
}

bool GAXTrnsBtn::IsOverButton(CPoint ptClient) const
{
    CPoint ptScreen = ptClient;
    ClientToScreen(&ptScreen);
    return m_rcActive.PtInRect(ptClient) && ::WindowFromPoint(ptScreen) == m_hWnd;
}

void GAXTrnsBtn::ButtonEnter()
{
    SendToParent(*this, WM_BUTTONENTER, GetDlgCtrlID(), reinterpret_cast<LPARAM>(this));
}

void GAXTrnsBtn::ButtonLeave()
{
    SendToParent(*this, WM_BUTTONLEAVE, GetDlgCtrlID(), reinterpret_cast<LPARAM>(this));
}

void GAXTrnsBtn::StopHoverTimer()
{
    if (m_nHoverTimer)
        KillTimer(std::exchange(m_nHoverTimer, 0));
}

// ---- The mouse

void GAXTrnsBtn::OnMouseMove(UINT nFlags, CPoint pt)
{
    CWnd::OnMouseMove(nFlags, pt);
    const bool bOver = IsOverButton(pt);

    if (HasCapture(*this))
    {
        StopHoverTimer();
        if (LeftButtonDown())
            MoveToState(bOver ? StatePressed : StateHot);
        else if (!bOver)
        {
            ::ReleaseCapture();
            if (!m_bChecked)
                MoveToState(StateNormal);
            ButtonLeave();
        }
        return;
    }
    if (nFlags & kAnyMouseButton)
        return;

    if (bOver)
    {
        if (!m_bChecked)
            MoveToState(StateHot);
        const WindowWatch watch(*this);
        ButtonEnter();
        if (watch.IsAlive())
            m_nHoverTimer = SetTimer(kHoverTimer, kHoverInterval, nullptr);
    }
    else if (m_nHoverTimer)
    {
        StopHoverTimer();
        ButtonLeave();
    }
}

void GAXTrnsBtn::OnTimer(UINT_PTR nIDEvent)
{
    CWnd::OnTimer(nIDEvent);
    if (nIDEvent != kHoverTimer || m_rcActive.PtInRect(CursorIn(*this)))
        return;

    MoveToState(m_bChecked ? StatePressed : StateNormal);
    const WindowWatch watch(*this);
    ButtonLeave();
    if (watch.IsAlive())
        StopHoverTimer();
}

void GAXTrnsBtn::OnLButtonDown(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonDown(nFlags, pt);
    if (!HasCapture(*this))
    {
        SetCapture();
        StopHoverTimer();
    }
    m_bLeftPressed = TRUE;
    if (!m_bChecked)
        MoveToState(StatePressed);
}

void GAXTrnsBtn::OnLButtonUp(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonUp(nFlags, pt);
    if (!IsOverButton(pt))
    {
        MoveToState(m_bChecked ? StatePressed : StateNormal);
        ReleaseCaptureOf(*this);
        m_bLeftPressed = FALSE;
        return;
    }
    if (!m_bLeftPressed)
        return;

    m_bLeftPressed = FALSE;
    m_bChecked = !m_bChecked;
    if (!m_bChecked)
        MoveToState(StateHot);
    if (m_buttonStyle == StylePush)
        Check(!m_bChecked);

    const WindowWatch watch(*this);
    PreSendMessage();
    if (watch.IsAlive() && SendCommand(*this, BN_CLICKED))
        PostSendMessage();
}

void GAXTrnsBtn::OnEnable(BOOL bEnable)
{
    ReleaseCaptureOf(*this);
    m_state = StateNormal;
    m_bChecked = FALSE;
    RedrawWindow();
    const WindowWatch watch(*this);
    StateChanged();
    if (watch.IsAlive())
        CWnd::OnEnable(bEnable);
}

void GAXTrnsBtn::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_rcActive.right = cx;
    m_rcActive.bottom = cy;
}

void GAXTrnsBtn::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    Invalidate(TRUE);
}

UINT GAXTrnsBtn::OnGetDlgCode()
{
    return DLGC_BUTTON;
}

// ---- Painting

BOOL GAXTrnsBtn::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXTrnsBtn::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXTrnsBtn::OnPrintClient(WPARAM wParam, LPARAM)
{
    Paint(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void GAXTrnsBtn::Paint(CDC& dc)
{
    if (!HandleOf(m_pImageList))
        return;

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    {
        CClientDC screen(nullptr);
        canvas.CreateCompatibleBitmap(&screen, m_rcActive.Width(), m_rcActive.Height());
    }
    {
        const ScopedSelect selected(memory, &canvas);
        memory.FillSolidRect(CRect(CPoint(), m_rcActive.Size()), ::GetSysColor(COLOR_BTNFACE));
        const CSize spare = m_rcActive.Size() - m_rcImage.Size();
        DrawFace(memory, CPoint(spare.cx / 2, spare.cy / 2));
        dc.BitBlt(0, 0, m_rcActive.Width(), m_rcActive.Height(), &memory, 0, 0, SRCCOPY);
    }
}

void GAXTrnsBtn::DrawFace(CDC& dc, CPoint pt)
{
    const auto draw = [&](long nImage, CPoint ptAt) {
        if (nImage >= 0)
            m_pImageList->Draw(&dc, nImage, ptAt, ILD_TRANSPARENT);
    };
    const CRect rcFrame(CPoint(), m_rcActive.Size());

    if (!IsWindowEnabled() && m_nDisabledImage >= 0)
        return draw(m_nDisabledImage, pt);
    if (m_state == StateNormal && m_nNormalImage >= 0)
        return draw(m_nNormalImage, pt);

    if (m_state == StatePressed)
    {
        int nBits = m_nDrawStyle;
        long nImage = m_nPressedImage;
        if (nImage < 0)
        {
            nImage = m_nNormalImage;
            nBits |= kSunkenWhenPressed | kShiftWhenPressed;
        }
        draw(nImage, nBits & kShiftWhenPressed ? pt + CSize(1, 1) : pt);
        if (nBits & kSunkenWhenPressed)
            dc.Draw3dRect(rcFrame, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    if (m_state == StateHot)
    {
        int nBits = m_nDrawStyle;
        long nImage = m_nHotImage;
        if (nImage < 0)
        {
            nImage = m_nNormalImage;
            nBits |= kRaisedWhenHot;
        }
        draw(nImage, pt);
        if (nBits & kRaisedWhenHot)
            dc.Draw3dRect(rcFrame, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    KT_VERIFY(false);
}

// ---- The tooltip

INT_PTR GAXTrnsBtn::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (const INT_PTR nTool = CWnd::OnToolHitTest(point, pTI); nTool != -1)
        return nTool;
    if (!pTI || pTI->cbSize < TTTOOLINFOW_V2_SIZE || m_strToolTip.IsEmpty())
        return -1;

    pTI->hwnd = m_hWnd;
    pTI->uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    pTI->rect = GetClientRect();
    pTI->uFlags = TTF_ALWAYSTIP | TTF_ABSOLUTE;
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return reinterpret_cast<INT_PTR>(m_hWnd);
}

BOOL GAXTrnsBtn::GetToolTipDispInfo(UINT, NMHDR* pHeader, LRESULT*)
{
    if (m_strToolTip.IsEmpty())
        return FALSE;
    reinterpret_cast<NMTTDISPINFOW*>(pHeader)->lpszText = const_cast<LPWSTR>(m_strToolTip.GetString());
    return TRUE;
}

// ---- Images

int GAXTrnsBtn::Grey(int nRed, int nGreen, int nBlue)
{
    return (kRedWeight * nRed + kGreenWeight * nGreen + kBlueWeight * nBlue) / kWeights;
}

BOOL GAXTrnsBtn::LoadSysColorBitmap(CBitmap& bitmap, const wchar_t* pszResource) const
{
    return GAXLoadSysColourBitmap(bitmap, pszResource);
}

HBITMAP GAXTrnsBtn::Greyscale(HBITMAP hSource)
{
    BITMAP source{};
    if (!::GetObjectW(hSource, sizeof source, &source))
        return nullptr;

    // Room for the header and a colour table or masks, which GDI fills in as it likes, then the bits.
    constexpr size_t kHeaderRoom = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
    std::vector<BYTE> buffer(kHeaderRoom);
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(buffer.data());
    pInfo->bmiHeader = {sizeof(BITMAPINFOHEADER),
                        source.bmWidth,
                        source.bmHeight,
                        1,
                        static_cast<WORD>(source.bmPlanes * source.bmBitsPixel),
                        BI_RGB};

    CClientDC screen(nullptr);
    if (!::GetDIBits(screen, hSource, 0, source.bmHeight, nullptr, pInfo, DIB_RGB_COLORS))
        return nullptr;
    const int nBits = pInfo->bmiHeader.biBitCount;
    const size_t nStride = (static_cast<size_t>(source.bmWidth) * nBits + 31) / 32 * 4;
    const size_t nImage = nStride * std::abs(source.bmHeight);
    buffer.resize(kHeaderRoom + nImage);
    pInfo = reinterpret_cast<BITMAPINFO*>(buffer.data());
    BYTE* pBits = buffer.data() + kHeaderRoom;
    if (!::GetDIBits(screen, hSource, 0, source.bmHeight, pBits, pInfo, DIB_RGB_COLORS))
        return nullptr;

    for (int y = 0; y < std::abs(source.bmHeight); ++y)
    {
        BYTE* pRow = pBits + y * nStride;
        for (int x = 0; x < source.bmWidth; ++x)
        {
            if (nBits == 24 || nBits == 32)
            {
                BYTE* pPixel = pRow + x * (nBits / 8);
                const BYTE grey = static_cast<BYTE>(Grey(pPixel[2], pPixel[1], pPixel[0]));
                pPixel[0] = pPixel[1] = pPixel[2] = grey;
            }
            else if (nBits == 16)
            {
                auto* pPixel = reinterpret_cast<WORD*>(pRow + x * 2);
                const int nBlue = *pPixel & kFiveBits;
                const int nGreen = (*pPixel >> 5) & kFiveBits;
                const int nRed = (*pPixel >> 10) & kFiveBits;
                const WORD grey = static_cast<WORD>(Grey(nRed, nGreen, nBlue));
                *pPixel = static_cast<WORD>(grey | grey << 5 | grey << 10);
            }
        }
    }
    return ::CreateDIBitmap(screen, &pInfo->bmiHeader, CBM_INIT, pBits, pInfo, DIB_RGB_COLORS);
}
