#include <OrvelUI/controls/buttons/GAXHotButtonBar.h>

#include "ButtonSupport.h"

#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr int kSeparatorWidth = 5;
} // namespace

// ---- GAXFakeHotButton

BOOL GAXFakeHotButton::Create(const CString& strTooltips, bool bEnabled, const CRect& rect, CWnd* pBar, UINT nID)
{
    m_rect = rect;
    m_bEnabled = bEnabled;
    m_nID = nID;
    m_pWnd = pBar;
    SetTooltips(strTooltips);
    return TRUE;
}

bool GAXFakeHotButton::IsEnabled() const
{
    return m_bEnabled && m_pWnd && m_pWnd->IsWindowEnabled();
}

void GAXFakeHotButton::Enable(bool bEnable)
{
    if (std::exchange(m_bEnabled, bEnable) != bEnable)
        OnEnable(bEnable);
}

void GAXFakeHotButton::SetRect(const CRect& rect)
{
    if (std::exchange(m_rect, rect) != rect)
        Invalidate();
}

// ---- GAXHotButtonBar

BEGIN_MESSAGE_MAP(GAXHotButtonBar, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_ENABLE()
    ON_WM_MOVE()
END_MESSAGE_MAP()

BOOL GAXHotButtonBar::Create(CWnd& parent, UINT nID)
{
    const LPCTSTR pszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    if (!CWnd::Create(pszClass, L"GAXHotButtonBar", WS_CHILD | WS_VISIBLE, CRect(), &parent, nID))
        return FALSE;
    if (m_pendingSize.cx != 0)
        Resize(m_pendingSize);
    return TRUE;
}

void GAXHotButtonBar::AddButton(GAXHotButtonBase& button, int nIndex)
{
    const bool bAppend = nIndex < 0 || nIndex > std::ssize(m_items);
    m_items.insert(bAppend ? m_items.end() : m_items.begin() + nIndex, &button);
}

void GAXHotButtonBar::AddSeperator()
{
    m_items.push_back(nullptr);
}

std::vector<GAXHotButtonBase*> GAXHotButtonBar::Buttons() const
{
    std::vector<GAXHotButtonBase*> buttons = m_items;
    std::erase(buttons, nullptr);
    return buttons;
}

CSize GAXHotButtonBar::ResizeToContent(int nGap)
{
    CSize largest;
    for (const GAXHotButtonBase* pButton : Buttons())
    {
        const CSize best = pButton->GetBestSize();
        largest = CSize(std::max(largest.cx, best.cx), std::max(largest.cy, best.cy));
    }

    int x = 0;
    for (GAXHotButtonBase* pItem : m_items)
    {
        int nWidth = kSeparatorWidth;
        if (pItem)
        {
            nWidth = m_bSameWidth ? largest.cx : pItem->GetBestSize().cx;
            pItem->SetRect(CRect(x, 0, x + nWidth, largest.cy));
        }
        x += nWidth + nGap;
    }

    const CSize size(x, largest.cy);
    Resize(size);
    return size;
}

void GAXHotButtonBar::Resize(CSize size)
{
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        m_pendingSize = size;
}

BOOL GAXHotButtonBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Updates, WM_NOTIFY and the search for a handler come this way too, and are no commands.
    if (pExtra || pHandlerInfo)
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);

    ButtonSupport::SendToParent(*this, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
}

void GAXHotButtonBar::OfferToButtons(bool (GAXHotButtonBase::*handler)(CPoint), CPoint pt)
{
    const WindowWatch watch(*this);
    for (GAXHotButtonBase* pButton : Buttons())
    {
        if ((pButton->*handler)(pt) || !watch.IsAlive())
            return;
    }
}

void GAXHotButtonBar::OnLButtonDown(UINT, CPoint pt)
{
    OfferToButtons(&GAXHotButtonBase::OnLButtonDown, pt);
}

void GAXHotButtonBar::OnLButtonUp(UINT, CPoint pt)
{
    OfferToButtons(&GAXHotButtonBase::OnLButtonUp, pt);
}

void GAXHotButtonBar::OnMouseMove(UINT, CPoint pt)
{
    // The button that is left goes first: it cancels the bar's mouse tracking, which the one that is entered needs.
    for (GAXHotButtonBase* pButton : Buttons())
    {
        if (pButton->IsMouseOver() && !pButton->IsPressed() && !pButton->GetRect().PtInRect(pt))
            pButton->OnMouseMove(pt);
    }
    OfferToButtons(&GAXHotButtonBase::OnMouseMove, pt);
}

void GAXHotButtonBar::OnMouseLeave()
{
    for (GAXHotButtonBase* pButton : Buttons())
        pButton->OnMouseLeave();
}

void GAXHotButtonBar::OnEnable(BOOL bEnable)
{
    for (GAXHotButtonBase* pButton : Buttons())
        pButton->OnEnable(bEnable);
}

void GAXHotButtonBar::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    // The parent's background may be a pattern, which does not move along.
    Invalidate();
}

void GAXHotButtonBar::OnPaint()
{
    CPaintDC paint(this);
    CRect rcClip;
    paint.GetClipBox(&rcClip);
    GAXMemoryDC dc(&paint, rcClip, true);
    DrawBackground(dc);
    for (const GAXHotButtonBase* pButton : Buttons())
    {
        if (paint.RectVisible(pButton->GetRect()))
            pButton->Draw(dc);
    }
}

void GAXHotButtonBar::DrawBackground(CDC& dc) const
{
    const LRESULT brush = ::SendMessage(::GetParent(m_hWnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                        reinterpret_cast<LPARAM>(m_hWnd));
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    ::FillRect(dc, rcClip, reinterpret_cast<HBRUSH>(brush));
}
