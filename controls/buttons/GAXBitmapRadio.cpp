#include <OrvelUI/controls/buttons/GAXBitmapRadio.h>

#include "ButtonSupport.h"

#include <OrvelCommon/KTText.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/buttons/GAXDitherBrush.h>

#include <algorithm>
#include <utility>

using namespace ButtonSupport;

namespace
{
constexpr int kFocusInset = 1;
constexpr int kCheckInset = 2;
constexpr int kCheckThickness = 2;

template <class Radios, class Predicate>
int IndexWhere(const Radios& radios, Predicate matches)
{
    const auto it = std::ranges::find_if(radios, [&](const auto& pRadio) { return matches(*pRadio); });
    return it == radios.end() ? -1 : static_cast<int>(it - radios.begin());
}
} // namespace

// ---- GAXBitmapRadio

IMPLEMENT_DYNCREATE(GAXBitmapRadio, CWnd)

BEGIN_MESSAGE_MAP(GAXBitmapRadio, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

BOOL GAXBitmapRadio::Create(DWORD dwStyle, CRect& rect, CWnd* pParent, UINT nID)
{
    if (dwStyle & WS_DISABLED)
        m_nStyle |= StyleDisabled;
    return CreateEx(WS_EX_STATICEDGE, nullptr, L"", dwStyle | WS_CHILD, rect, pParent, nID);
}

BOOL GAXBitmapRadio::LoadBitmap(LPCWSTR pszName)
{
    m_bitmap.DeleteObject();
    BITMAP format{};
    const bool bLoaded = pszName && m_bitmap.LoadBitmap(pszName) && m_bitmap.GetBitmap(&format);
    m_bitmapSize = CSize(format.bmWidth, format.bmHeight);
    Invalidate();
    return bLoaded;
}

BOOL GAXBitmapRadio::LoadBitmap(UINT nID)
{
    return LoadBitmap(MAKEINTRESOURCE(nID));
}

BOOL GAXBitmapRadio::ModifyButtonStyle(UINT nRemove, UINT nAdd)
{
    const UINT nStyle = (m_nStyle & ~nRemove) | nAdd;
    if (std::exchange(m_nStyle, nStyle) == nStyle)
        return FALSE;
    RedrawWindow();
    return TRUE;
}

void GAXBitmapRadio::OnEnable(BOOL bEnable)
{
    ModifyButtonStyle(StyleDisabled, bEnable ? 0 : UINT{StyleDisabled});
}

void GAXBitmapRadio::TakeFromGroup(UINT nBits)
{
    ModifyButtonStyle(0, nBits);
    if (m_pManager)
        m_pManager->UpdateGroup(this, nBits);
}

void GAXBitmapRadio::Choose(UINT nCode)
{
    TakeFromGroup(StyleChecked);
    SendCommand(*this, nCode);
}

void GAXBitmapRadio::OnLButtonDown(UINT, CPoint)
{
    SetCapture();
    m_bTracking = true;
    m_bDoubleClick = false;
    TakeFromGroup(StyleFocused);
}

void GAXBitmapRadio::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    OnLButtonDown(nFlags, pt);
    m_bDoubleClick = true;
}

void GAXBitmapRadio::OnLButtonUp(UINT, CPoint pt)
{
    if (!std::exchange(m_bTracking, false))
        return;

    ReleaseCaptureOf(*this);
    ClientToScreen(&pt);
    if (::WindowFromPoint(pt) == m_hWnd)
        Choose(m_bDoubleClick ? BN_DOUBLECLICKED : BN_CLICKED);
    else
        ModifyButtonStyle(StyleChecked, 0);
}

void GAXBitmapRadio::OnMouseMove(UINT, CPoint) {}

void GAXBitmapRadio::OnSetFocus(CWnd*)
{
    TakeFromGroup(StyleFocused);
    Choose(BN_CLICKED);
}

BOOL GAXBitmapRadio::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXBitmapRadio::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(dc);
}

BOOL GAXBitmapRadio::CreateDitherBrush(CBrush& brush)
{
    return brush.Attach(GAXCreateDitherBrush().Detach());
}

void GAXBitmapRadio::DoPaint(CDC& dc)
{
    const CRect rect = GetClientRect();
    CBrush dither;
    ::FillRect(dc, rect, IsDisabled() && CreateDitherBrush(dither) ? dither : ::GetSysColorBrush(COLOR_WINDOW));
    DrawBitmap(dc, rect);
    if (IsDisabled())
        return;

    if (IsFocused())
        dc.DrawFocusRect(Deflated(rect, kFocusInset, kFocusInset));
    if (IsChecked())
    {
        for (int nInset = kCheckInset; nInset < kCheckInset + kCheckThickness; ++nInset)
            ::FrameRect(dc, Deflated(rect, nInset, nInset), ::GetSysColorBrush(COLOR_HIGHLIGHT));
    }
}

void GAXBitmapRadio::DrawBitmap(CDC& dc, const CRect& rect)
{
    CDC source;
    if (!m_bitmap.m_hObject || !source.CreateCompatibleDC(&dc))
        return;
    const ScopedSelect bitmap(source, m_bitmap);
    const CPoint pt = CentredIn(rect, m_bitmapSize);
    dc.BitBlt(pt.x, pt.y, m_bitmapSize.cx, m_bitmapSize.cy, &source, 0, 0, SRCAND);
}

// ---- GAXBitmapRadioManager

BOOL GAXBitmapRadioManager::AddButtonFromStatic(DWORD dwStyle, CWnd* pParent, UINT nID, UINT nBitmapID)
{
    const HWND hStatic = ::GetDlgItem(HandleOf(pParent), nID);
    if (!hStatic)
        return FALSE;
    CRect rect = WindowRectIn(hStatic, *pParent);
    return AddButton(dwStyle, rect, pParent, nID, nBitmapID, KTUnicowsGetWindowText(hStatic));
}

BOOL GAXBitmapRadioManager::AddButton(DWORD dwStyle, CRect& rect, CWnd* pParent, UINT nID, GAXBitmapRadio* pRadio)
{
    if (!KT_VERIFY(pRadio) || !pRadio->Create(dwStyle, rect, pParent, nID))
        return FALSE;
    pRadio->SetManager(this);
    m_radios.emplace_back(pRadio);
    return TRUE;
}

BOOL GAXBitmapRadioManager::AddButton(DWORD dwStyle, CRect& rect, CWnd* pParent, UINT nID, UINT nBitmapID,
                                      LPCWSTR pszText)
{
    auto pNew = std::make_unique<GAXBitmapRadio>();
    if (!AddButton(dwStyle, rect, pParent, nID, pNew.get()))
        return FALSE;

    GAXBitmapRadio& radio = *pNew.release();
    if (pszText)
        radio.SetWindowText(pszText);
    if (nBitmapID != 0)
        radio.LoadBitmap(nBitmapID);
    return TRUE;
}

int GAXBitmapRadioManager::ButtonToIndex(const GAXBitmapRadio* pRadio) const
{
    return IndexWhere(m_radios, [=](const GAXBitmapRadio& radio) { return &radio == pRadio; });
}

int GAXBitmapRadioManager::CommandToIndex(UINT nID) const
{
    return IndexWhere(m_radios,
                      [=](const GAXBitmapRadio& radio) { return static_cast<UINT>(radio.GetDlgCtrlID()) == nID; });
}

int GAXBitmapRadioManager::GetCurrentIndex() const
{
    return IndexWhere(m_radios, [](const GAXBitmapRadio& radio) { return radio.IsChecked(); });
}

int GAXBitmapRadioManager::GetCurrentID() const
{
    const int nIndex = GetCurrentIndex();
    return nIndex < 0 ? -1 : m_radios[nIndex]->GetDlgCtrlID();
}

void GAXBitmapRadioManager::SetCurrentIndex(int nIndex)
{
    UpdateGroup(nIndex >= 0 && nIndex < GetButtonCount() ? m_radios[nIndex].get() : nullptr,
                GAXBitmapRadio::StyleChecked | GAXBitmapRadio::StyleFocused);
}

GAXBitmapRadio* GAXBitmapRadioManager::GetButtonFromIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount())
        AfxThrowInvalidArgException();
    return m_radios[nIndex].get();
}

GAXBitmapRadio* GAXBitmapRadioManager::GetButtonFromID(UINT nID) const
{
    return GetButtonFromIndex(CommandToIndex(nID));
}

void GAXBitmapRadioManager::EnableButton(UINT nID, bool bEnable)
{
    GetButtonFromID(nID)->EnableWindow(bEnable);
}

void GAXBitmapRadioManager::EnableAll(bool bEnable)
{
    for (const auto& pRadio : m_radios)
        pRadio->EnableWindow(bEnable);
}

void GAXBitmapRadioManager::ShowAll(bool bShow)
{
    for (const auto& pRadio : m_radios)
        pRadio->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void GAXBitmapRadioManager::UpdateGroup(GAXBitmapRadio* pRadio, UINT nBits)
{
    for (const auto& pMember : m_radios)
        pMember->ModifyButtonStyle(nBits, pMember.get() == pRadio ? nBits : 0);
}
