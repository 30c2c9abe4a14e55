// Headers and toolbars.

#include "Painters.h"

using namespace Cool;

// ---- CCMHeaderCtrl

CRect Manager::CCMHeaderCtrl::ItemRect(int nItem) const
{
    CRect rc;
    Send(HDM_GETITEMRECT, nItem, &rc);
    return rc;
}

int Manager::CCMHeaderCtrl::ItemAt(CPoint ptScreen) const
{
    // A header that is scrolled sticks out of its list view.
    const CWnd* pParent = Control()->GetParent();
    CRect rcVisible = pParent ? pParent->GetClientRect() : CRect();
    if (pParent)
        pParent->ClientToScreen(&rcVisible);
    if (!rcVisible.PtInRect(ptScreen))
        return kNoItem;

    const CPoint pt = ToClient(ptScreen);
    for (int nItem = 0, nCount = Send(HDM_GETITEMCOUNT); nItem < nCount; ++nItem)
    {
        if (ItemRect(nItem).PtInRect(pt))
            return nItem;
    }
    return kNoItem;
}

bool Manager::CCMHeaderCtrl::NeedsHotChange(CPoint ptScreen)
{
    return CCMControl::NeedsHotChange(ptScreen) || ItemAt(ptScreen) != m_nHotItem;
}

void Manager::CCMHeaderCtrl::DrawFrame(CDC& /*dcWindow*/, const CRect& /*rc*/)
{
    const int nWasHot = std::exchange(m_nHotItem, ItemAt(CursorOnScreen()));

    CClientDC dc(Control());
    CRect rcRest = Control()->GetClientRect();
    for (int nItem = 0, nCount = Send(HDM_GETITEMCOUNT); nItem < nCount; ++nItem)
    {
        const CRect rcItem = ItemRect(nItem);
        DrawButtonEdge(dc, rcItem, nItem == m_nHotItem);
        rcRest.left = std::max(rcRest.left, rcItem.right);
    }
    DrawButtonEdge(dc, rcRest, false);

    const auto pList = Instance().PainterOf(::GetParent(m_hWnd));
    if (pList && (m_nHotItem != kNoItem || nWasHot != kNoItem))
        pList->SetHot(m_nHotItem != kNoItem);
    else if (pList)
        pList->Redraw();
}

// ---- CCMToolbar

std::vector<Manager::CCMToolbar::Button> Manager::CCMToolbar::Buttons() const
{
    std::vector<Button> buttons;
    for (int nIndex = 0, nCount = Send(TB_BUTTONCOUNT); nIndex < nCount; ++nIndex)
    {
        TBBUTTON button{};
        CRect rc;
        if (Send(TB_GETBUTTON, nIndex, &button) && !(button.fsStyle & BTNS_SEP) && Send(TB_GETITEMRECT, nIndex, &rc))
            buttons.push_back({nIndex, button.fsState, rc});
    }
    return buttons;
}

int Manager::CCMToolbar::EnabledButtonAt(const std::vector<Button>& buttons, CPoint pt)
{
    const auto it = std::ranges::find_if(buttons, [pt](const Button& button) { return button.rc.PtInRect(pt); });
    return it != buttons.end() && (it->nState & TBSTATE_ENABLED) ? it->nIndex : kNoItem;
}

LRESULT Manager::CCMToolbar::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The control paints over the lit button, which the next tick then lights again.
    if (nMessage == WM_PAINT || nMessage == WM_NCPAINT)
        m_nHotButton = kNoItem;
    return CCMControl::WindowProc(nMessage, wParam, lParam);
}

bool Manager::CCMToolbar::NeedsHotChange(CPoint ptScreen)
{
    return CCMControl::NeedsHotChange(ptScreen) || EnabledButtonAt(Buttons(), ToClient(ptScreen)) != m_nHotButton;
}

void Manager::CCMToolbar::DrawFrame(CDC& /*dcWindow*/, const CRect& /*rc*/)
{
    const std::vector<Button> buttons = Buttons();
    m_nHotButton = EnabledButtonAt(buttons, ToClient(CursorOnScreen()));
    if (Style() & TBSTYLE_FLAT)
        return;

    CClientDC dc(Control());
    for (const Button& button : buttons)
    {
        const bool bHot = button.nIndex == m_nHotButton;
        if (!(button.nState & TBSTATE_CHECKED))
            DrawButtonEdge(dc, button.rc, bHot);
        else if (bHot)
            DrawFrames(dc, button.rc, {{DarkShadow, Hilite}, {Shadow, Shadow}});
        else
            DrawFrames(dc, button.rc, {{Shadow, Hilite}, {Face, Face}});
    }
}
