#include <OrvelUI/dock/DockDragger.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>

namespace GAX::Dock
{
namespace
{

constexpr int kTranslucentBorder = 6;
constexpr int kInvertedBorder = 5;

constexpr COLORREF kSeeThrough = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(64, 64, 64);
constexpr COLORREF kOutline = RGB(255, 255, 255);
constexpr COLORREF kHalftoneGround = RGB(128, 128, 128);
constexpr BYTE kHalfOpaque = 128;

} // namespace

// ---- CDragRectWnd

BEGIN_MESSAGE_MAP(CDragRectWnd, CFrameWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

bool CDragRectWnd::Create(CWnd* pOwner)
{
    // Created with WS_VISIBLE it would take the activation, by which a flyout decides whether to hide.
    if (!Create(nullptr, nullptr, WS_POPUP | WS_DISABLED, CRect(), pOwner ? pOwner : AfxGetThread()->GetMainWnd()))
        return false;

    ModifyStyleEx(WS_EX_CLIENTEDGE, WS_EX_LAYERED | WS_EX_TRANSPARENT, SWP_FRAMECHANGED);
    SetLayeredWindowAttributes(kSeeThrough, kHalfOpaque, m_bLineDrag ? LWA_ALPHA : LWA_ALPHA | LWA_COLORKEY);
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
    return true;
}

void CDragRectWnd::MoveTo(const CRect& rect)
{
    // At another size, the pixels that Windows would keep have the old border in them.
    const UINT nRepaint = rect.Size() != GetWindowRect().Size() ? SWP_NOCOPYBITS : 0;
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE | nRepaint);
}

BOOL CDragRectWnd::OnEraseBkgnd(CDC* pDC)
{
    const auto drawBox = [pDC](CRect rect, COLORREF inside) {
        pDC->FillSolidRect(rect, inside);
        pDC->Draw3dRect(rect, kOutline, kOutline);
    };

    CRect rect = GetClientRect();
    drawBox(rect, kFill);
    rect.DeflateRect(kTranslucentBorder, kTranslucentBorder);
    if (!m_bLineDrag && !rect.IsRectEmpty())
        drawBox(rect, kSeeThrough);
    return TRUE;
}

// ---- CDesktopDC

CDesktopDC::CDesktopDC()
{
    m_hDC = m_hAttribDC = m_screen.GetDC().m_hDC;
}

CDesktopDC::~CDesktopDC()
{
    m_hDC = m_hAttribDC = nullptr;
}

// ---- Dragger

Dragger::Dragger(CWnd& tracked, CFrameWnd* pFrame)
    : m_bNewerWindows(GAXGetWindowsVersion() >= GAXWindowsVista), m_pTracked(&tracked), m_pFrame(pFrame)
{
    ::GetCursorPos(&m_ptMouse);
}

DragEnd Dragger::Track(bool bRelative)
{
    const auto onMove = [this](CPoint ptScreen) { FollowMouse(ptScreen); };
    const auto onKey = [this](UINT nKey, bool) {
        if (nKey == VK_CONTROL)
            FollowMouse(m_ptMouse);
    };

    m_bRelative = bRelative;
    BeginFeedback();
    const DragResult drag = RunDragLoop(*m_pTracked, {.onMove = onMove, .onKey = onKey});
    DrawDragRect(true);
    m_pDesktopDC.reset();

    // The window goes only after the drop. Were the main frame uncovered just where a floating frame then appears, Wine
    // would take it to lie in front of all its floating frames.
    const std::unique_ptr<CDragRectWnd> pDragWnd = std::move(m_pDragWnd);
    if (drag.WasDropped())
        OnDrop();
    return drag.end;
}

void Dragger::BeginFeedback()
{
    if (m_bNewerWindows)
    {
        m_pDragWnd = std::make_unique<CDragRectWnd>(IsLineDrag());
        if (!m_pDragWnd->Create(m_pFrame))
            m_pDragWnd.reset();
    }
    else
        m_pDesktopDC = std::make_unique<CDesktopDC>();
    DrawDragRect(false);
}

void Dragger::FollowMouse(CPoint ptScreen)
{
    m_ptMouse = ptScreen;
    CPoint point = ptScreen;
    if (m_bRelative)
        m_pTracked->ScreenToClient(&point);

    DrawDragRect(true);
    OnMove(point);
    DrawDragRect(false);
}

void Dragger::DrawDragRect(bool bErase)
{
    if (!KT_VERIFY(m_pDesktopDC || m_pDragWnd))
        return;

    // Erasing goes by what was drawn, since the dragged thing may be gone by then.
    if (!bErase)
    {
        m_rectShown = GetDragRect();
        if (m_bRelative)
            m_pTracked->ClientToScreen(&m_rectShown);
    }

    if (m_pDesktopDC)
        Invert(m_rectShown);
    else if (!bErase)
        m_pDragWnd->MoveTo(m_rectShown);
}

void Dragger::Invert(const CRect& rect)
{
    CDC& dc = *m_pDesktopDC;
    dc.SetBkColor(kHalftoneGround);
    if (IsLineDrag())
    {
        const ScopedSelect brush(dc, CDC::GetHalftoneBrush());
        dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    }
    else
        dc.DrawDragRect(rect, CSize(GetDragBorderWidth(), GetDragBorderWidth()), nullptr, CSize());
}

int Dragger::GetDragBorderWidth() const
{
    return m_bNewerWindows ? kTranslucentBorder : kInvertedBorder;
}

CRect Dragger::BarAt(CRect rect, int nPosition, bool bHorizontal) const
{
    const int nStart = nPosition - GetDragBorderWidth() / 2;
    (bHorizontal ? rect.top : rect.left) = nStart;
    (bHorizontal ? rect.bottom : rect.right) = nStart + GetDragBorderWidth();
    return rect;
}

} // namespace GAX::Dock
