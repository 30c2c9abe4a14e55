#include <OrvelUI/dock/DockField.h>

#include "DockGeometry.h"
#include "DockWindows.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>

namespace GAX::Dock
{
namespace
{

/// How far from the frame's edge an empty field takes a drop.
constexpr int kDropMargin = 10;

void ShowActivation(Shed* pShed, bool bActive)
{
    if (!pShed)
        return;
    pShed->OnActivate(bActive);
    pShed->Invalidate();
}

} // namespace

BEGIN_MESSAGE_MAP(Field, CWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINT, OnPrint)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

Field::Field(Farm& farm, FieldType type, int nHeight, CFrameWnd* pFrame)
    : m_pFarm(&farm), m_pFrame(pFrame), m_type(type), m_nHeight(nHeight)
{
    m_pRoot.reset(farm.FactoryCreatePaddock(*this));
}

Field::~Field()
{
    if (m_pFarm && m_type != Fixed)
        m_pFarm->RemoveFloatingField(*this);
    m_pRoot->DeleteChildren();
}

bool Field::Create(CWnd& parent, FieldEdge edge)
{
    m_edge = edge;
    return CWnd::Create(nullptr, nullptr, kContainerStyle, CRect(), &parent, kDockWindowId);
}

/// A frame destroys its windows before it deletes its field, and would take the panes' windows with it.
void Field::OnDestroy()
{
    struct Rescuer : Visitor
    {
        void VisitShed(Shed& shed) override { shed.ParkPaneWindows(); }
    } rescuer;

    if (m_type != Fixed)
        m_pRoot->Traverse(rescuer);
    CWnd::OnDestroy();
}

void Field::ClearPaddock(bool bDelete)
{
    std::unique_ptr<Paddock> pOld(m_pFarm->FactoryCreatePaddock(*this));
    m_pRoot.swap(pOld);
    if (m_type == Fixed)
        m_pRoot->SetVert(IsVert());
    if (!bDelete)
        pOld.release();
}

void Field::SetActiveShed(Shed* pShed)
{
    const bool bChanges = pShed != m_pActiveShed;
    if (bChanges)
        ShowActivation(m_pActiveShed, false);

    // The focus may be coming back from another field, which leaves this one's active shed as it was.
    m_pActiveShed = pShed;
    if (m_pFarm && (bChanges || pShed))
        m_pFarm->SetActiveShed(pShed);
    if (bChanges)
        ShowActivation(pShed, true);
}

// ---- Size

int Field::GetSplitterLength() const
{
    const Renderer* pRenderer = m_pFarm ? m_pFarm->GetRenderer() : nullptr;
    return pRenderer ? pRenderer->GetFieldSplitterLength() : 0;
}

void Field::SetHeight(int nHeight, bool bRecalcLayout)
{
    m_nHeight = nHeight;
    if (bRecalcLayout)
        RecalcParentLayout();
}

void Field::RecalcParentLayout()
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
}

int Field::ResolveSavedHeight()
{
    if (m_nSavedHeight == kNoSavedHeight)
        m_nSavedHeight = m_nStdHeight;
    return m_nSavedHeight;
}

CSize Field::GetMinimumSize() const
{
    return m_pRoot->GetMinimumSize();
}

CSize Field::GetBestSize() const
{
    return m_pRoot->GetBestSize();
}

CSize Field::GetDreamSize() const
{
    return m_pRoot->GetDreamSize();
}

bool Field::IsMinimize() const
{
    return m_pFarm->IsMinimize(this);
}

void Field::OnMinimize(bool bMinimised)
{
    m_pRoot->OnMinimize(bMinimised);
}

CRect Field::GetStrip(FieldEdge edge, int nHeight) const
{
    const CRect& room = m_pFarm->GetRect();
    if (edge == EdgeLeft || edge == EdgeTop)
        nHeight = std::min(nHeight, edge == EdgeLeft ? room.Width() : room.Height());

    const auto heightAt = [this](FieldEdge side) {
        const Field* pField = m_pFarm->GetField(side);
        return pField ? pField->GetHeight() : 0;
    };
    CRect strip = StripAlong(room, edge, nHeight);
    if ((edge == EdgeTop || edge == EdgeBottom) && m_pFarm->IsVerticalFieldsOnTop())
        strip.DeflateRect(heightAt(EdgeLeft), 0, heightAt(EdgeRight), 0);
    else if ((edge == EdgeLeft || edge == EdgeRight) && m_pFarm->IsHorizontalFieldsOnTop())
        strip.DeflateRect(0, heightAt(EdgeTop), 0, heightAt(EdgeBottom));
    return strip;
}

CRect Field::GetSplitterRect() const
{
    return IsFrameEdge(m_edge) ? StripAlong(GetClientRect(), OppositeEdge(m_edge), GetSplitterLength()) : CRect();
}

CRect Field::GetGripperRect() const
{
    return IsFrameEdge(m_edge) ? m_pFarm->GetRenderer()->GetGripperRect(GetSplitterRect(), IsHorz()) : CRect();
}

bool Field::IsOnSplitter(CPoint point) const
{
    const int nAcross = IsVert() ? point.x : point.y;
    if (m_edge == EdgeLeft || m_edge == EdgeTop)
        return nAcross >= GetHeight() - GetSplitterLength();
    return m_edge != EdgeNone && KT_VERIFY(IsFrameEdge(m_edge)) && nAcross < GetSplitterLength();
}

CRect Field::GetContentRect() const
{
    if (GetHeight() <= GetSplitterLength())
        return {};

    const CRect client = GetClientRect();
    const int nThickness = IsVert() ? client.Width() : client.Height();
    return nThickness > 0 ? StripAlong(client, m_edge, nThickness - GetSplitterLength()) : client;
}

bool Field::UpdateLayout()
{
    if (!m_hWnd)
        return false;

    m_pRoot->SetRect(GetContentRect());
    m_strTitle.Empty();
    m_pRoot->UpdateLayout();

    if (IsFloating())
    {
        AfxSetWindowText(::GetParent(m_hWnd), m_strTitle);
        return false;
    }
    const bool bOccupied = IsFlying() || m_pRoot->GetVisibleChildCount() > 0;
    return std::exchange(m_bOccupied, bOccupied) != bOccupied && !IsFlying();
}

void Field::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 && cy == 0)
        return;

    UpdateLayout();
    // The splitter and its gripper have moved with the size, and the window's class does not repaint for that.
    InvalidateRect(GetSplitterRect(), FALSE);
}

/// The strip is not taken off the layout's rectangle: the host shrinks its view by the farm's borders.
LRESULT Field::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (IsFloating() || !pLayout->hDWP)
        return 0;

    KT_VERIFY(IsFrameEdge(m_edge));
    AfxRepositionWindow(pLayout, m_hWnd, GetStrip(m_edge, GetHeight()));
    return 0;
}

// ---- Painting

void Field::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT Field::OnPrint(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(*pDC);
    return 0;
}

void Field::Paint(CDC& dc)
{
    if (!IsFloating())
    {
        Renderer& renderer = *m_pFarm->GetRenderer();
        CRect client = GetClientRect();
        renderer.DrawFieldBkgnd(dc, client);
        if (IsFrameEdge(m_edge))
            renderer.DrawFieldSplitter(dc, GetSplitterRect(), m_edge, IsMinimize(), m_bGripperHot);
    }
    if (IsFloating() || GetHeight() > GetSplitterLength())
        DrawPaddocks(dc);
}

void Field::DrawPaddocks(CDC& dc)
{
    struct Painter : Visitor
    {
        explicit Painter(CDC& dc) : m_dc(dc) {}
        void VisitPaddock(Paddock& paddock) override { paddock.DrawSplitters(m_dc); }
        CDC& m_dc;
    } painter(dc);
    m_pRoot->Traverse(painter);
}

// ---- The mouse

BOOL Field::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);

    HCURSOR hCursor = nullptr;
    if (GetGripperRect().PtInRect(point))
        hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    else if (!IsFlying() && IsOnSplitter(point))
        hCursor = ::LoadCursor(nullptr, IsVert() ? IDC_SIZEWE : IDC_SIZENS);
    else
        hCursor = m_pRoot->GetCursor(point);

    if (!hCursor)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hCursor);
    return TRUE;
}

void Field::SetGripperHot(bool bHot)
{
    m_bGripperHot = bHot;
    InvalidateRect(GetGripperRect());
}

void Field::TrackMouse(DWORD dwFlags)
{
    TRACKMOUSEEVENT track{sizeof(track), dwFlags, m_hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&track);
}

void Field::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);

    const bool bHot = GetGripperRect().PtInRect(point);
    if ((bHot && !m_bGripperHot) || m_pFarm->IsExpandOnFullBar())
        TrackMouse(TME_HOVER | TME_LEAVE);
    if (bHot != m_bGripperHot)
        SetGripperHot(bHot);
}

LRESULT Field::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_bGripperHot)
    {
        SetGripperHot(false);
        TrackMouse(TME_CANCEL | TME_LEAVE);
    }
    return 0;
}

LRESULT Field::OnMouseHover(WPARAM, LPARAM)
{
    if (IsMinimize() && m_bEnabled && (m_bGripperHot || m_pFarm->IsExpandOnFullBar()))
        m_pFarm->AutoFlyout(this, false);
    return 0;
}

void Field::OnLButtonDown(UINT, CPoint point)
{
    if (IsFloating())
        TrackPaddockSplitter(point);
    else if (GetGripperRect().PtInRect(point))
        m_bGripperPressed = true;
    else if (IsFlying())
        return;
    else if (KT_VERIFY(IsFrameEdge(m_edge)) && IsOnSplitter(point))
        TrackSplitter(point);
    else
        TrackPaddockSplitter(point);
}

void Field::TrackPaddockSplitter(CPoint point)
{
    UpdateWindow();
    HitTestResult hit;
    m_pRoot->HitTest(point, hit);
    if (auto* pPaddock = dynamic_cast<Paddock*>(hit.pTarget); pPaddock && pPaddock->GetVisibleChildCount() > 0)
        pPaddock->DragStart(point);
}

void Field::OnLButtonUp(UINT nFlags, CPoint point)
{
    const WindowWatch watch(*this);
    if (std::exchange(m_bGripperPressed, false) && GetGripperRect().PtInRect(point))
    {
        if (IsFlying())
            m_pFarm->RedockFlyout();
        else
            m_pFarm->Minimize(this, !IsMinimize());
    }
    if (watch.IsAlive())
        CWnd::OnLButtonUp(nFlags, point);
}

void Field::OnLButtonDblClk(UINT, CPoint)
{
    m_pFarm->OnSplitterDblClk(this);
}

// ---- Dropping

bool Field::HitTestEdges(CPoint point, HitTestResult& result)
{
    if (m_pRoot->GetVisibleChildCount() > 0 || !KT_VERIFY(IsFrameEdge(m_edge)) ||
        !StripAlong(GetWindowRect(), m_edge, kDropMargin).PtInRect(point))
        return false;

    result.pTarget = this;
    result.nCode = m_edge;
    return true;
}

void Field::AcceptDrop(int, DragSource& source)
{
    if (!m_bOccupied)
        source.CloneIntoPaddock(*m_pRoot, nullptr, nullptr);
}

void Field::GetDragRect(int nCode, const CSize&, CRect& rect)
{
    KT_VERIFY(IsFrameEdge(nCode));
    rect = GetStrip(nCode, m_nHeight);
    m_pFarm->GetMainFrameWnd()->ClientToScreen(&rect);
}

} // namespace GAX::Dock
