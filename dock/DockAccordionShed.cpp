#include <OrvelUI/dock/DockAccordionShed.h>

#include "DockDrawing.h"
#include "DockWindows.h"

#include <OrvelCommon/KTDrawing.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/foundation/AnimatedWindow.h>

#include <algorithm>

namespace GAX::Dock
{
namespace
{

constexpr UINT kSlideWindowId = 0;
/// What a floating frame gets beyond the shed's best size.
constexpr CSize kFrameAllowance(0, 6);
/// A header's hit code is its index.
constexpr INT_PTR kMenuButtonTool = 50;

} // namespace

/// What is known of a slide before the switch. Without a picture there is to be none.
struct AccordionShed::Slide
{
    std::unique_ptr<CBitmap> pOldImage;
    CRect area;
    Accordion::tagAccordionAnimationDirection direction = Accordion::TowardsFarEnd;
    unsigned nHeaders = 0;
};

IMPLEMENT_SERIAL(AccordionShed, CWnd, 1)

BEGIN_MESSAGE_MAP(AccordionShed, Shed)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINT, &AccordionShed::OnPrint)
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

AccordionShed::AccordionShed(Accordion::tagAccordionOrientation orientation) : m_orientation(orientation)
{
    SetShowMenuButton(false);
    SetShowHideButton(false);
    m_slideWindow.SetOrientation(orientation);
}

void AccordionShed::SetOrientation(Accordion::tagAccordionOrientation orientation)
{
    m_slideWindow.SetOrientation(orientation);
    if (std::exchange(m_orientation, orientation) != orientation)
        UpdateLayout();
}

void AccordionShed::CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize)
{
    MoveIntoClone(*GetFarm()->FactoryCreateAccordionShed(), dest, pBefore, pSize);
}

// ---- Layout

int AccordionShed::GetHeaderThickness() const
{
    return GetRenderer()->GetTabTopMargin() + GetRenderer()->GetAccordionTitleLength();
}

CRect AccordionShed::GetSection(int nFrom, int nTo) const
{
    return IsStacked() ? CRect(0, nFrom, m_rect.Width(), nTo) : CRect(nFrom, 0, nTo, m_rect.Height());
}

void AccordionShed::UpdateLayout()
{
    if (!BeginLayout())
        return;

    SetShowTabs(true);
    CalculateTabBBoxes();
    const CRect rectPane = GetRoomBetweenGroups();
    SetTabsRect(rectPane);

    // The buttons sit in the front pane's header, as they would in a title band centred on it.
    const int nRise = std::abs(GetRenderer()->GetAccordionTitleLength() - GetRenderer()->GetTitleLength()) / 2;
    PlaceButtons(m_rect.Width(), m_rectLeading.bottom - nRise);
    EndLayout(rectPane, m_rect.Size());
}

void AccordionShed::CalculateTabBBoxes()
{
    std::vector<Pane*> panes = GetPanesHere();
    std::erase_if(panes, [](const Pane* pPane) { return !pPane->IsVisible(); });

    const int nThickness = GetHeaderThickness();
    const int nGap = GetExtent() - nThickness * static_cast<int>(panes.size());

    std::vector<tabInfo>& headers = GetTabInfos();
    headers.clear();
    m_rectLeading = m_rectTrailing = CRect();
    bool bLeading = true;
    for (Pane* pPane : panes)
    {
        const int nStart = nThickness * static_cast<int>(headers.size()) + (bLeading ? 0 : nGap);
        const CRect rect = GetSection(nStart, nStart + nThickness);
        const bool bSelected = IsExpanded() && pPane == GetFrontPane();
        headers.push_back({bLeading, bSelected, rect, pPane, pPane->GetTitle()});
        (bLeading ? m_rectLeading : m_rectTrailing) |= rect;
        bLeading = bLeading && !bSelected;
    }
}

CRect AccordionShed::GetRoomBetweenGroups() const
{
    CRect rect = GetInnerRect();
    (IsStacked() ? rect.top : rect.left) = EndOf(m_rectLeading);
    if (!m_rectTrailing.IsRectEmpty() && StartOf(m_rectTrailing) > EndOf(m_rectLeading))
        (IsStacked() ? rect.bottom : rect.right) = StartOf(m_rectTrailing);
    return rect;
}

void AccordionShed::GetAccordionTabInfos(std::vector<tabInfo>& leading, std::vector<tabInfo>& trailing)
{
    leading.clear();
    trailing.clear();
    for (const tabInfo& header : GetTabInfos())
        (header.bLeading ? leading : trailing).push_back(header);
}

// ---- Painting

void AccordionShed::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc, dc.m_ps.rcPaint);
}

LRESULT AccordionShed::OnPrint(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(*pDC, GetClientRect());
    return 0;
}

void AccordionShed::Paint(CDC& dc, const CRect& clip)
{
    if (m_rect.IsRectEmpty() || !KT_VERIFY(GetRenderer()))
        return;

    if (!ArePanesSkinned())
        DrawFrame(dc);
    if (!GetBufferBmp() || (!Meet(m_rectLeading, clip) && !Meet(m_rectTrailing, clip)))
        return;

    CDC& buffer = *GetBufferDC();
    const ScopedSelect bitmap(buffer, GetBufferBmp());
    DrawHeaders(buffer);
    DrawButtons(buffer, clip);
    for (const CRect& group : {m_rectLeading, m_rectTrailing})
        dc.BitBlt(group.left, group.top, group.Width(), group.Height(), &buffer, group.left, group.top, SRCCOPY);
}

/// A header under the pane closes the frame with its own top line.
void AccordionShed::DrawFrame(CDC& dc)
{
    const bool bHeaderBelow = GetPaneRect().bottom <= m_rectTrailing.bottom - GetRenderer()->GetTitleLength();
    CRect rectFrame = GetPaneRect();
    rectFrame.InflateRect(1, 1, 1, bHeaderBelow ? 0 : 1);

    const ScopedPen pen(dc, GetRenderer()->GetBorderColour());
    dc.Rectangle(rectFrame);
}

void AccordionShed::DrawHeaders(CDC& dc)
{
    Renderer& renderer = *GetRenderer();
    const bool bGripper = !m_pField->IsLocked();
    for (const tabInfo& header : GetTabInfos())
    {
        const CRect& rect = header.rect;
        CString strTitle = header.pPane->GetTitle();
        if (IsStacked())
            renderer.DrawAccordionHeader(header.pPane != GetFrontPane(), dc, rect, strTitle, rect.right, bGripper);
        else
            renderer.DrawVerticalAccordionHeader(dc, rect, strTitle, rect.bottom, bGripper);
    }
}

// ---- Switching panes

void AccordionShed::SelectPane(unsigned int nIndex)
{
    const std::vector<tabInfo>& headers = GetTabInfos();
    if (nIndex < headers.size() && IsPaneHere(*headers[nIndex].pPane))
        SelectPaneNoValidation(*headers[nIndex].pPane);
}

void AccordionShed::SelectPane(Pane& pane)
{
    if (GetTabInfo(pane) && IsPaneHere(pane))
        SelectPaneNoValidation(pane);
}

void AccordionShed::SelectPaneNoValidation(Pane& pane)
{
    m_slideWindow.DestroyWindow();
    const Pane* pOldFront = GetFrontPane();
    Slide slide = PrepareSlide(pane);

    const WindowWatch watch(*this);
    SetFrontPane(pane, true);
    if (!watch.IsAlive() || !pOldFront || !IsExpanded())
        return;

    if (NeedsRefit(pOldFront))
        ResizeFloatingFrame(GetBestSize() + kFrameAllowance);
    LayOutAfterSwitch();
    if (watch.IsAlive() && slide.pOldImage && IsAnimated())
        StartSlide(std::move(slide));
}

bool AccordionShed::IsAnimated() const
{
    return !(GetFarm()->GetFlyoutStyle() & AW_NOANIMATION);
}

/// The picture comes from the screen, so whatever is waiting to be painted must be painted first.
std::unique_ptr<CBitmap> AccordionShed::TakePicture()
{
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return std::unique_ptr<CBitmap>(KTAfxHelper::GetBitmapFromWindow(*this));
}

AccordionShed::Slide AccordionShed::PrepareSlide(Pane& pane)
{
    Slide slide;
    if (IsExpanded() && GetFrontPane() && IsAnimated())
        slide.area = GetBitmapWindowArea(*GetFrontPane(), pane, &slide.direction, &slide.nHeaders);
    if (!slide.area.IsRectEmpty())
        slide.pOldImage = TakePicture();
    return slide;
}

void AccordionShed::StartSlide(Slide slide)
{
    m_slideWindow.SetOldImage(slide.pOldImage.release(), true);
    m_slideWindow.SetNewImage(TakePicture().release(), true);
    m_slideWindow.SetDirection(slide.direction);
    m_slideWindow.SetAnimationStyle(GetFarm()->GetFlyoutStyle() & kAnimationStyles);
    m_slideWindow.SetArea(slide.area);
    m_slideWindow.SetOffset(static_cast<int>(slide.nHeaders) * GetHeaderThickness());
    if (!m_slideWindow.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, GetClientRect(), this, kSlideWindowId))
        return;

    // A new child lies under its siblings. Until it has painted, the screen shows how the slide will end.
    m_slideWindow.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_slideWindow.UpdateWindow();
}

CRect AccordionShed::GetBitmapWindowArea(Pane& oldPane, Pane& newPane,
                                         Accordion::tagAccordionAnimationDirection* pDirection, unsigned* pnHeaders)
{
    std::vector<tabInfo> leading;
    std::vector<tabInfo> trailing;
    GetAccordionTabInfos(leading, trailing);

    int nNew = -1;
    const tabInfo* pNew = GetTabInfo(newPane, nNew);
    const int nLastLeading = static_cast<int>(leading.size()) - 1;
    if (!pNew || !GetTabInfo(oldPane) || leading.empty() || nNew == nLastLeading)
        return {};

    const bool bTrailing = nNew > nLastLeading;
    if (pDirection)
        *pDirection = bTrailing ? Accordion::TowardsNearEnd : Accordion::TowardsFarEnd;
    if (pnHeaders)
        *pnHeaders = std::abs(nNew - nLastLeading);

    if (bTrailing)
        return GetSection(EndOf(leading.back().rect), EndOf(pNew->rect));
    return GetSection(EndOf(pNew->rect), trailing.empty() ? GetExtent() : StartOf(trailing.front().rect));
}

// ---- The mouse

/// No release follows that the shed would see, so the press ends at once.
void AccordionShed::OnRButtonDown(UINT nFlags, CPoint point)
{
    const WindowWatch watch(*this);
    OnLButtonDown(nFlags, point);
    if (watch.IsAlive())
        EndPress();
}

void AccordionShed::OnLButtonUp(UINT, CPoint point)
{
    EndPress();
    SetActiveShed();
    if (IsOnHideButton(point) && GetFrontPane())
        CloseFrontPane();
}

/// Opens the next pane, or from the last the one before it.
void AccordionShed::CloseFrontPane()
{
    Pane& pane = *GetFrontPane();
    Farm& farm = *GetFarm();
    const int nIndex = GetTabInfoIndex(pane);
    const int nNeighbour = nIndex + 1 < std::ssize(GetTabInfos()) ? nIndex + 1 : nIndex - 1;
    if (nNeighbour >= 0)
        SelectPane(static_cast<unsigned>(nNeighbour));

    pane.SetVisible(false, true);
    farm.UpdateLayout();
}

INT_PTR AccordionShed::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (IsOnHideButton(point))
        return DescribeHideButton(pTI);
    if (IsOnMenuButton(point))
        return DescribeTool(pTI, kMenuButtonTool, GetMenuBtnRect(), GetPaneMenuToolTip(GetFrontPane()));

    const int nIndex = GetTabsRect().IsRectEmpty() ? -1 : GetTabIndexAt(point);
    if (nIndex < 0)
        return -1;
    const tabInfo& header = GetTabInfos()[nIndex];
    return DescribeTool(pTI, nIndex, header.rect, header.pPane->GetTitle());
}

} // namespace GAX::Dock
