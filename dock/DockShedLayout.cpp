// How a shed divides its window among the band, its tabs and buttons, and the pane.

#include <OrvelUI/dock/DockShed.h>

#include "DockDrawing.h"
#include "DockGeometry.h"
#include "DockWindows.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>

namespace GAX::Dock
{
namespace
{

// What a tab takes besides its title.
constexpr int kTabPadding = 8;
constexpr int kRowTabPadding = 9;
// Goes to the front tab only while the shed is expanded, and its title is then measured in bold
// too.
constexpr int kFrontTabPadding = 4;
constexpr int kIconPadding = 8;

/// How much larger a button's box is than its image, and how far it keeps from the band's corner.
constexpr CSize kButtonPadding{5, 4};
constexpr CSize kButtonInset{4, 1};

// Where the tabs must end: before the menu button's left edge or, in a floating frame, before its right one.
constexpr int kGapBeforeMenuButton = 12;
constexpr int kFloatingGapInMenuButton = 5;

} // namespace

void Shed::SetRect(const CRect& rect)
{
    if (!m_hWnd)
        return;
    m_rect = rect;
    Place(*this, rect);
}

// In multi-line mode the rows come first, as their number decides the band's height, and the
// buttons then go to the band's bottom. In single-line mode the height is known beforehand, so the
// buttons come first and the tabs are narrowed to the room that is left.
void Shed::UpdateLayout()
{
    if (!BeginLayout())
        return;

    m_bShowTabs = m_bCanShowTabs;
    CRect rectPane = GetInnerRect();
    if (GetFarm()->IsUseMultiLineTab())
    {
        CalculateTabBBoxes();
        rectPane.top = m_rectTabs.Height();
        CalculateButtonBBox();
    }
    else
    {
        // If an unskinned shed, whose inner top is 1, has a title length of 20 and a top margin of
        // 3, the band is 24 high and the pane starts at 24. Without a header the top stays at 1,
        // and the band is only the frame's upper edge.
        if (m_bShowHeader && (m_bShowTabs || (m_nVisible == 1 && !m_pField->IsFloating())))
            rectPane.top += GetRenderer()->GetTitleLength() + GetRenderer()->GetTabTopMargin();
        m_rectTabs.SetRect(0, 0, m_rect.Width(), rectPane.top);
        CalculateButtonBBox();
        CalculateTabSingleLineBBoxes();
    }
    EndLayout(rectPane, m_rectTabs.Size());
}

// Answers false when there is nothing to lay out, and the pass must then stop. A minimised field
// has its shed hidden here; EndLayout shows it again in a later pass.
bool Shed::BeginLayout()
{
    if (!m_hWnd || m_rect.Width() == 0 || m_rect.Height() == 0 || !KT_VERIFY(GetRenderer()))
        return false;

    if (m_pField->IsMinimize())
    {
        SetShown(*this, false);
        Invalidate();
        return false;
    }

    m_nVisible = 0;
    for (Pane* pPane : GetPanesHere())
    {
        // m_nVisible counts the panes that report themselves visible, though only the front one's
        // window is shown.
        SetShown(*pPane, pPane->IsVisible() && pPane == m_pFrontPane);
        m_nVisible += pPane->IsVisible() ? 1 : 0;
    }

    // In a floating field a shed has a title bar only if its paddock lies in another.
    m_bShowTitleBar = !m_pField->IsFloating() || m_pParentPaddock->GetParentPaddock();
    if (m_pField->IsFloating() && m_pFrontPane && m_nVisible == 1)
    {
        m_pField->SetTitleString(m_pFrontPane->GetTitle());
        AfxSetWindowText(::GetParent(*m_pField), m_pField->GetTitleString());
    }
    return true;
}

CRect Shed::GetInnerRect() const
{
    CRect rect(CPoint(), m_rect.Size());
    if (!ArePanesSkinned())
        rect.DeflateRect(1, 1);
    return rect;
}

void Shed::EndLayout(const CRect& rectPane, CSize sizeBuffer)
{
    m_rectPane = rectPane;
    // Panes behind the front one get the rectangle too, so their size is right before they are
    // shown.
    for (Pane* pPane : GetPanesHere())
        pPane->SetRect(rectPane);

    ReplaceBuffer(sizeBuffer);
    SetShown(*this, IsVisible());
    Invalidate();
}

void Shed::ReplaceBuffer(CSize size)
{
    // PaintBand selects the bitmap only while it paints, so the old one is in no DC when it is
    // deleted below.
    if (m_pBufferBitmap && size == m_sizeBuffer)
        return;

    m_pBufferBitmap = std::make_unique<CBitmap>();
    m_pBufferBitmap->CreateBitmap(size.cx, size.cy, 1, m_bufferDC.GetDeviceCaps(BITSPIXEL), nullptr);
    m_sizeBuffer = size;
}

// Takes ownership of the bitmap. The cleared size matches no band that has a width, so the next
// layout pass makes a new one.
void Shed::SetBufferBmp(CBitmap* pBitmap)
{
    if (pBitmap != m_pBufferBitmap.get())
        m_pBufferBitmap.reset(pBitmap);
    m_sizeBuffer = {};
}

// ---- Buttons

void Shed::CalculateButtonBBox()
{
    PlaceButtons(m_rectTabs.Width(), m_rectTabs.bottom);
}

// With images of 16 and a corner at (200, 24), a box is 21 by 20: the hide button spans 175 to 196
// and the menu button 154 to 175. Without a hide button the menu button moves into its place. In a
// flying field both rectangles stay empty, which the tab and title code reads as no button.
void Shed::PlaceButtons(int nRight, int nBottom)
{
    m_rectMenuButton.SetRectEmpty();
    m_rectHideButton.SetRectEmpty();
    if (m_pField->IsFlying())
        return;

    const int nButton = GetRenderer()->GetButtonSize();
    const CSize size = CSize(nButton, nButton) + kButtonPadding;
    CRect box(CPoint(nRight, nBottom) - size - kButtonInset, size);
    if (m_bShowHideButton)
    {
        m_rectHideButton = box;
        box.OffsetRect(-size.cx, 0);
    }
    if (m_bShowMenuButton)
        m_rectMenuButton = box;
}

// ---- Tabs

std::vector<tabInfo> Shed::MeasureTabs(int nPadding) const
{
    // With a padding of 8 and icons 16 wide, a tab takes 8 + 16 + 8 = 32 besides its title.
    if (GetFarm()->GetImageList())
        nPadding += GetFarm()->GetIconSize().cx + kIconPadding;

    std::vector<tabInfo> tabs;
    for (Pane* pPane : GetPanesHere())
    {
        if (!pPane->IsVisible())
            continue;
        const bool bSelected = m_bExpanded && pPane == m_pFrontPane;
        const CString strTitle = pPane->GetTitle();
        const int nText = bSelected ? KTBoldGuiFont::Instance()->GetTextSize(strTitle).cx + kFrontTabPadding
                                    : KTGuiFont::Instance()->GetTextSize(strTitle).cx;
        tabs.push_back({true, bSelected, CRect(0, 0, nText + nPadding, 0), pPane, strTitle});
    }
    return tabs;
}

void Shed::CalculateTabSingleLineBBoxes()
{
    const Renderer* pRenderer = GetRenderer();
    if (!KT_VERIFY(pRenderer))
        return;

    // A menu button from 154 to 175 makes the tabs end at 142 in a docked field and at 170 in a
    // floating one.
    int nLimit = m_rectTabs.right;
    if (!m_rectMenuButton.IsRectEmpty())
        nLimit = m_pField->IsFloating() ? m_rectMenuButton.right - kFloatingGapInMenuButton
                                        : m_rectMenuButton.left - kGapBeforeMenuButton;

    m_tabs = MeasureTabs(kTabPadding);
    NarrowTabs(m_tabs, nLimit - m_rectTabs.left);
    PlaceTabs(m_tabs, pRenderer->GetTabMargin(), pRenderer->GetTabTopMargin(), m_rectTabs.bottom);
}

/// The buttons are placed after the rows, so the room that they take is that of the pass before.
void Shed::CalculateTabBBoxes()
{
    const Renderer& renderer = *GetRenderer();
    const int nLimit = m_rect.Width() - m_rectMenuButton.Width();

    m_tabs.clear();
    int nTop = renderer.GetTabTopMargin();
    for (std::vector<tabInfo>& row : BreakIntoRows(MeasureTabs(kRowTabPadding), renderer.GetTabMargin(), nLimit))
    {
        const int nBottom = nTop + renderer.GetTitleLength();
        PlaceTabs(row, renderer.GetTabMargin(), nTop, nBottom);
        // The rows end up in one list, so a search by pane or by point need not know of them. With
        // a top margin of 3 and a title length of 20, two rows span 3 to 23 and 23 to 43, and the
        // band is 43 high.
        std::ranges::move(row, std::back_inserter(m_tabs));
        nTop = nBottom;
    }
    m_rectTabs.SetRect(0, 0, m_rect.Width(), nTop);
}

// A pane without a tab, such as a hidden one that MeasureTabs left out, gives null and an index of
// -1. The pointer leads into the vector of tabs, so it must not be kept across a layout pass.
tabInfo* Shed::GetTabInfo(const Pane& pane, int& nIndex)
{
    std::vector<tabInfo>& tabs = GetTabInfos();
    const auto it = std::ranges::find(tabs, &pane, &tabInfo::pPane);
    nIndex = it == tabs.end() ? -1 : static_cast<int>(it - tabs.begin());
    return it == tabs.end() ? nullptr : &*it;
}

tabInfo* Shed::GetTabInfo(const Pane& pane)
{
    int nIndex = -1;
    return GetTabInfo(pane, nIndex);
}

int Shed::GetTabInfoIndex(const Pane& pane)
{
    int nIndex = -1;
    GetTabInfo(pane, nIndex);
    return nIndex;
}

CRect Shed::GetTabRect(const Pane& pane)
{
    const tabInfo* pTab = GetTabInfo(pane);
    return pTab ? pTab->rect : CRect();
}

// PtInRect leaves out the right and bottom edges, so a point where two tabs touch belongs to the
// right one.
Pane* Shed::GetPaneFromPoint(CPoint point)
{
    for (const tabInfo& tab : GetTabInfos())
        if (tab.rect.PtInRect(point))
            return tab.pPane;
    return nullptr;
}

} // namespace GAX::Dock
