/*
 * Implements what the bars at the edges of a frame share. OnCreate enters a bar in the list of its
 * parent frame, and LeaveFrame takes it out again. In a layout pass, OnSizeParent has ClaimSpace
 * cut the bar's strip off the rectangle that is still free, so bars asked earlier lie further out.
 * A change of visibility can wait in m_bDelayedShow until a layout or an idle update carries it
 * out, and IsVisible already answers with the awaited state. Commands, notifications and
 * owner-draw messages that nobody handles here go on to the owner.
 */
#include <OrvelFramework/ControlBar.h>

#include "../window/Internals.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/ScopedRestore.h>

#include <new>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_MOUSEACTIVATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_INITIALUPDATE, &CControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_DRAWITEM, &CControlBar::OnOwnerDraw)
    ON_MESSAGE(WM_MEASUREITEM, &CControlBar::OnOwnerDraw)
    ON_MESSAGE(WM_COMPAREITEM, &CControlBar::OnOwnerDraw)
    ON_MESSAGE(WM_DELETEITEM, &CControlBar::OnOwnerDraw)
END_MESSAGE_MAP()

namespace
{
constexpr UINT STAY_IN_PLACE = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

/// Looks for the mouse while the status text describes a tool, since a tool's own window may be what the mouse leaves.
constexpr UINT_PTR FLYBY_TIMER = 0xE000;
constexpr UINT FLYBY_INTERVAL = 200;

constexpr int BORDER_LINE = 1;
// The ridge with its margins: 2 + 3 + 2 = 7. It has to follow the constants in DrawRidge.
constexpr int GRIPPER_ROOM = 7;

/// The thickness of the border line at each side.
CRect BorderLines(DWORD dwStyle)
{
    // The result holds four thicknesses, not corners, as DeflateRect expects them. CBRS_BORDER_TOP
    // alone gives {0, 1, 0, 0}.
    const auto line = [&](DWORD dwSide) { return dwStyle & dwSide ? BORDER_LINE : 0; };
    return {line(CBRS_BORDER_LEFT), line(CBRS_BORDER_TOP), line(CBRS_BORDER_RIGHT), line(CBRS_BORDER_BOTTOM)};
}

bool ShowsGripper(DWORD dwStyle)
{
    return (dwStyle & CBRS_GRIPPER) && !(dwStyle & CBRS_FLOATING);
}

/// A raised ridge across the leading end of a bar.
void DrawRidge(CDC& dc, CRect rect, bool bHorz)
{
    constexpr int MARGIN = 2;
    constexpr int THICKNESS = 3;
    rect.DeflateRect(MARGIN, MARGIN);
    if (bHorz)
        rect.right = rect.left + THICKNESS;
    else
        rect.bottom = rect.top + THICKNESS;
    dc.Draw3dRect(rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

/// The control that an owner-draw message is about. A measurement names it only by its identifier.
CWnd* OwnerDrawnControl(const CWnd& bar, UINT message, LPARAM lParam)
{
    switch (message)
    {
    case WM_DRAWITEM:
        return CWnd::FromHandlePermanent(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem);
    case WM_COMPAREITEM:
        return CWnd::FromHandlePermanent(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem);
    case WM_DELETEITEM:
        return CWnd::FromHandlePermanent(reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem);
    default:
        // WM_MEASUREITEM carries no window handle. For a menu item the identifier names no
        // control, so it must not be looked up among the children.
        const auto* pItem = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        return pItem->CtlType == ODT_MENU ? nullptr : bar.GetDescendantWindow(pItem->CtlID, TRUE);
    }
}
} // namespace

// ---- Creation and destruction

CControlBar::~CControlBar()
{
    // The object is already being destroyed, so PostNcDestroy must not delete it a second time.
    m_bAutoDelete = FALSE;
    CControlBar::DestroyWindow();
    LeaveFrame();
    delete std::exchange(m_pDockContext, nullptr);
}

BOOL CControlBar::CreateBar(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, CWnd* pParentWnd, UINT nID)
{
    // The CBRS_ bits are kept apart from the window's style, where the same bits have other
    // meanings. They are stored before the window is made, because OnCreate already reads them.
    m_dwStyle = dwStyle & CBRS_ALL;
    return CWnd::Create(pszClassName, pszWindowName, dwStyle & ~CBRS_ALL, CRect(), pParentWnd, nID);
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without CS_DBLCLKS in the class, Windows sends no WM_LBUTTONDBLCLK, and a double click could
    // not toggle docking.
    if (!cs.lpszClass)
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CControlBar::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    if (m_dwStyle & CBRS_TOOLTIPS)
        EnableToolTips();
    // Under a parent that is not a frame, the cast gives null, and the bar belongs to no list.
    m_pDockSite = dynamic_cast<CFrameWnd*>(GetParent());
    if (m_pDockSite)
        m_pDockSite->m_listControlBars.AddTail(this);
    return 0;
}

BOOL CControlBar::DestroyWindow()
{
    // The last bar of a floating dock bar takes the floating frame with it, so that no empty frame
    // stays behind. A count of 1 is this bar itself; with more, only its own window goes.
    CFrameWnd* pFrame = m_hWnd && m_pDockBar && m_pDockBar->m_bFloating ? GetParentFrame() : nullptr;
    return pFrame && m_pDockBar->GetDockedCount() == 1 ? pFrame->DestroyWindow() : CWnd::DestroyWindow();
}

void CControlBar::OnDestroy()
{
    LeaveFrame();
    CWnd::OnDestroy();
}

void CControlBar::PostNcDestroy()
{
    // Again, for a handler of WM_DESTROY that has not called its base.
    LeaveFrame();
    // Nothing may touch the object after this, so it stays the last step.
    if (m_bAutoDelete)
        delete this;
}

void CControlBar::LeaveFrame()
{
    // The idle message comes back while the bar still has a window. Otherwise the owner would go
    // on describing a tool that is gone.
    if (m_nDescribedTool != -1 && m_hWnd)
        SetStatusText(-1);
    m_nDescribedTool = -1;
    m_bDelayedShow.reset();

    if (m_pDockBar)
        m_pDockBar->RemoveControlBar(this);
    // Taking the pointer out makes repeated calls harmless: the second finds no frame and asks for
    // no layout.
    if (CFrameWnd* pFrame = std::exchange(m_pDockSite, nullptr))
    {
        if (const POSITION pos = pFrame->m_listControlBars.Find(this))
            pFrame->m_listControlBars.RemoveAt(pos);
        pFrame->DelayRecalcLayout();
    }
}

BOOL CControlBar::AllocElements(int nElements, int cbElement)
{
    // Dividing tests the product without overflowing. With cbElement 16, at most 2147483647 / 16 =
    // 134217727 elements pass. The test for cbElement > 0 also prevents a division by zero.
    if (nElements < 0 || cbElement < 0 || (cbElement > 0 && nElements > MAXLONG / cbElement))
        return FALSE;
    std::unique_ptr<std::byte[]> pBlock;
    if (const size_t nBytes = static_cast<size_t>(nElements) * static_cast<size_t>(cbElement); nBytes > 0)
    {
        pBlock.reset(new (std::nothrow) std::byte[nBytes]());
        if (!pBlock)
            return FALSE;
    }
    // The members change only once the allocation has succeeded, so a failure leaves the old
    // elements in place. Success replaces them with zeroed memory and carries nothing over. For
    // zero bytes m_pData becomes null, even if nElements is not 0.
    m_pElements = std::move(pBlock);
    m_pData = m_pElements.get();
    m_nCount = nElements;
    return TRUE;
}

// ---- Styles and docking

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    EnableToolTips((dwStyle & CBRS_TOOLTIPS) != 0);
    // m_dwStyle already holds the new style when OnBarStyleChange runs, so an override learns the
    // old one only from its parameter.
    if (const DWORD dwOldStyle = std::exchange(m_dwStyle, dwStyle); dwOldStyle != dwStyle)
        OnBarStyleChange(dwOldStyle, dwStyle);
}

void CControlBar::OnBarStyleChange(DWORD /*dwOldStyle*/, DWORD /*dwNewStyle*/)
{
    Invalidate();
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    // A second call changes only the permitted sides. The context stays, and with it the
    // remembered docking and floating positions.
    if (!m_pDockContext)
        m_pDockContext = CreateDockContext();
    // Makes the present owner explicit. Docking can give the bar another parent, but commands and
    // status texts must still reach the same window.
    SetOwner(GetOwner());
}

CDockContext* CControlBar::CreateDockContext()
{
    return new CDockContext(this);
}

BOOL CControlBar::IsFloating() const
{
    // A dock bar answers for itself, any other bar for the dock bar that holds it. Without one, a
    // bar does not float.
    const CDockBar* pDockBar = IsDockBar() ? static_cast<const CDockBar*>(this) : m_pDockBar;
    return pDockBar && pDockBar->m_bFloating;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame ? pFrame : m_pDockSite;
}

// ---- Showing

BOOL CControlBar::IsVisible() const
{
    // The awaited state outranks the window's style: after DelayShow(FALSE) this is FALSE,
    // although the window is still on the screen.
    return m_bDelayedShow.value_or((GetStyle() & WS_VISIBLE) != 0);
}

void CControlBar::DelayShow(BOOL bShow)
{
    m_bDelayedShow = bShow != FALSE;
}

void CControlBar::ShowAtOnce(BOOL bShow)
{
    // An older wish is dropped even if the window is already as asked, or the next idle update
    // would carry it out against this call.
    m_bDelayedShow.reset();
    if ((bShow != FALSE) != ((GetStyle() & WS_VISIBLE) != 0))
        SetWindowPos(nullptr, 0, 0, 0, 0, STAY_IN_PLACE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

DWORD CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* pLayout)
{
    // Uses the awaited visibility, so a bar about to appear gets its space in this very pass.
    // Without hDWP the pass only measures, and the wish stays pending.
    const DWORD dwStyle = (m_dwStyle & CBRS_ALL) | (IsVisible() ? WS_VISIBLE : 0);
    // Deferred, the change would not show in the window's style, and IsVisible would be wrong for the rest of the
    // layout.
    if (pLayout->hDWP && m_bDelayedShow)
        ShowAtOnce(*m_bDelayedShow);
    return dwStyle;
}

// ---- Sizes

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // A plain bar has no thickness of its own. ClaimSpace cuts the unlimited length down to the
    // room there is.
    const int nLength = bStretch ? UNLIMITED_LENGTH : 0;
    return bHorz ? CSize(nLength, 0) : CSize(0, nLength);
}

CSize CControlBar::CalcDynamicLayout(int /*nLength*/, DWORD dwMode)
{
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    rect.DeflateRect(BorderLines(m_dwStyle));
    const int nGripper = ShowsGripper(m_dwStyle) ? GRIPPER_ROOM : 0;
    // The borders are named as for a horizontal bar and turn with it, so the gripper stays at the
    // leading end. With m_cxLeftBorder 6 and a gripper, 6 + 7 = 13 comes off the left of a
    // horizontal bar, but off the top of a vertical one.
    if (bHorz)
        rect.DeflateRect(m_cxLeftBorder + nGripper, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    else
        rect.DeflateRect(m_cyTopBorder, m_cxLeftBorder + nGripper, m_cyBottomBorder, m_cxRightBorder);
}

DWORD CControlBar::GetLayoutMode() const
{
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH;
    return m_dwStyle & CBRS_ORIENT_HORZ ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK;
}

std::optional<CRect> CControlBar::ClaimSpace(AFX_SIZEPARENTPARAMS& layout)
{
    const DWORD dwStyle = RecalcDelayShow(&layout);
    if (!(dwStyle & WS_VISIBLE) || !(dwStyle & CBRS_ALIGN_ANY))
        return std::nullopt;

    // A reference, because what is cut off here must be missing for the next bar. In a free area
    // of 800 by 600, a stretched bar 28 high is cut to 800 wide. At the top it moves rest.top to
    // 28; at the bottom rest.bottom becomes 572 and the bar lies from 572 to 600.
    RECT& rest = layout.rect;
    CRect rect(CRect(rest).TopLeft(), CalcDynamicLayout(-1, GetLayoutMode() | (layout.bStretch ? LM_STRETCH : 0)));
    if (dwStyle & CBRS_ORIENT_HORZ)
    {
        rect.right = std::min(rect.right, rest.right);
        // Stacked bars add up their heights, while the widest alone sets the width. Vertical bars
        // do the reverse.
        layout.sizeTotal = {std::max<LONG>(layout.sizeTotal.cx, rect.Width()), layout.sizeTotal.cy + rect.Height()};
        if (dwStyle & CBRS_ALIGN_TOP)
            rest.top += rect.Height();
        else
            rect.MoveToY(rest.bottom -= rect.Height());
    }
    else
    {
        rect.bottom = std::min(rect.bottom, rest.bottom);
        layout.sizeTotal = {layout.sizeTotal.cx + rect.Width(), std::max<LONG>(layout.sizeTotal.cy, rect.Height())};
        if (dwStyle & CBRS_ALIGN_LEFT)
            rest.left += rect.Width();
        else
            rect.MoveToX(rest.right -= rect.Width());
    }
    return rect;
}

LRESULT CControlBar::OnSizeParent(WPARAM /*wParam*/, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (const std::optional<CRect> rect = ClaimSpace(*pLayout))
        AfxRepositionWindow(pLayout, m_hWnd, *rect);
    return 0;
}

// ---- Painting

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect = GetClientRect();
    DrawBorders(pDC, rect);
    if (ShowsGripper(m_dwStyle))
        DrawRidge(*pDC, rect, m_dwStyle & CBRS_ORIENT_HORZ);
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    const CRect lines = BorderLines(m_dwStyle);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // A side without a line has thickness 0 and fills nothing. The shadow is drawn last and so
    // wins the corners that it shares with the light lines.
    pDC->FillSolidRect(rect.left, rect.top, lines.left, rect.Height(), light);
    pDC->FillSolidRect(rect.left, rect.top, rect.Width(), lines.top, light);
    pDC->FillSolidRect(rect.right - lines.right, rect.top, lines.right, rect.Height(), shadow);
    pDC->FillSolidRect(rect.left, rect.bottom - lines.bottom, rect.Width(), lines.bottom, shadow);
    rect.DeflateRect(lines);
}

void CControlBar::EraseNonClient()
{
    const CRect rcWindow = GetWindowRect();
    CRect rcClient = GetClientRect();
    ClientToScreen(&rcClient);

    CWindowDC dc(this);
    // A window DC counts from the window's own corner, so the client area is moved from screen
    // coordinates to that origin. Left out of the clip region, it keeps its contents.
    dc.ExcludeClipRect(rcClient - rcWindow.TopLeft());
    CRect rect(CPoint(), rcWindow.Size());
    DrawBorders(&dc, rect);
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
}

void CControlBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    // The default handling comes first, because it may still change the size in pPos that is
    // compared below.
    Default();
    const CSize sizeChange = CSize(pPos->cx, pPos->cy) - GetWindowRect().Size();
    if ((pPos->flags & SWP_NOSIZE) || sizeChange == CSize())
        return;

    // Windows keeps what was painted, in which the far border lines are now in the wrong place.
    if (m_dwStyle & (CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM))
        pPos->flags |= SWP_NOCOPYBITS;
}

// ---- Idle time

void CControlBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHandler*/) {}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM /*lParam*/)
{
    // Comes before the test of visibility, since a bar waiting to be hidden must still be hidden.
    // Beyond it, a bar in a hidden dock bar is skipped too: its own style may say visible.
    if (m_bDelayedShow)
        ShowAtOnce(*m_bDelayedShow);
    if (!IsVisible() || (m_pDockBar && !m_pDockBar->IsVisible()))
        return 0;

    // The owner is preferred, because the parent frame of a floating bar is only the small frame
    // around it.
    CFrameWnd* pTarget = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!pTarget)
        pTarget = GetParentFrame();
    if (pTarget)
        OnUpdateCmdUI(pTarget, wParam != 0);
    return 0;
}

// ---- The mouse

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    // Moves over the bar's child windows pass through here as well, which a handler of the bar's
    // own WM_MOUSEMOVE would miss. While the mouse is captured, the text stays as it is.
    if (pMsg->message == WM_MOUSEMOVE && (m_dwStyle & CBRS_FLYBY) && !::GetCapture())
        FollowMouseWithStatusText();
    return CWnd::PreTranslateMessage(pMsg);
}

void CControlBar::FollowMouseWithStatusText()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    // The timer calls this too, when the mouse may be over another program's window, so the place
    // is asked for afresh and not taken from a message.
    const HWND hUnder = ::WindowFromPoint(pt);
    const bool bOver = (hUnder == m_hWnd || ::IsChild(m_hWnd, hUnder)) && IsTopParentActive();
    ScreenToClient(&pt);
    const INT_PTR nHit = bOver ? OnToolHitTest(pt, nullptr) : -1;
    // Only a change goes further. From tool 5 to 5 nothing is sent; from 5 to -1 the timer stops
    // and the idle message returns.
    if (std::exchange(m_nDescribedTool, nHit) == nHit)
        return;

    if (nHit == -1)
        KillTimer(FLYBY_TIMER);
    else
        SetTimer(FLYBY_TIMER, FLYBY_INTERVAL);
    SetStatusText(nHit);
}

// The hit code serves as the identifier of the message to show, and -1 stands for the idle
// message.
void CControlBar::SetStatusText(INT_PTR nHit)
{
    ::SendMessageW(HandleOf(GetOwner()), WM_SETMESSAGESTRING, nHit == -1 ? AFX_IDS_IDLEMESSAGE : nHit, 0);
}

void CControlBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != FLYBY_TIMER)
        CWnd::OnTimer(nIDEvent);
    else if (!::GetCapture())
        FollowMouseWithStatusText();
}

int CControlBar::OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message)
{
    if (!IsFloating())
        return CWnd::OnMouseActivate(pTopWnd, nHitTest, message);
    // The top parent is activated in place of the floating frame. MA_NOACTIVATE still lets the
    // click through to the bar.
    ActivateTopParent();
    return MA_NOACTIVATE;
}

bool CControlBar::IsDragHandle(CPoint point) const
{
    // Only a spot without a tool drags the bar. The callers use m_pDockContext unchecked and rely
    // on the test here.
    return m_pDockBar && m_pDockContext && OnToolHitTest(point, nullptr) == -1;
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!IsDragHandle(point))
        return CWnd::OnLButtonDown(nFlags, point);
    ClientToScreen(&point);
    m_pDockContext->StartDrag(point);
}

void CControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsDragHandle(point))
        m_pDockContext->ToggleDocking();
    else
        CWnd::OnLButtonDblClk(nFlags, point);
}

// ---- What goes on to the owner

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COMMAND && message != WM_NOTIFY && message != WM_VKEYTOITEM && message != WM_CHARTOITEM)
        return CWnd::WindowProc(message, wParam, lParam);

    // A command's handler may destroy the bar, and with m_bAutoDelete the object too. The watch
    // tells, and then no member may be used any more.
    const WindowWatch watch(*this);
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result) || !watch.IsAlive())
        return result;
    return PassToOwner(message, wParam, lParam);
}

LRESULT CControlBar::OnOwnerDraw(WPARAM wParam, LPARAM lParam)
{
    // One handler serves four messages, and its parameters do not say which of them came.
    const UINT message = GetCurrentMessage()->message;
    const WindowWatch watch(*this);
    LRESULT result = 0;
    CWnd* pControl = OwnerDrawnControl(*this, message, lParam);
    // The control itself is asked first, and the owner only if it declines and the bar has
    // survived the call.
    if (pControl && (pControl->SendChildNotifyLastMsg(&result) || !watch.IsAlive()))
        return result;
    return PassToOwner(message, wParam, lParam);
}

LRESULT CControlBar::PassToOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hOwner = HandleOf(GetOwner());
    if (!hOwner)
        return DefWindowProc(message, wParam, lParam);

    // The guard needs a name to live until SendMessageW returns, so that passedOn describes this
    // message for as long as the owner handles it.
    const ScopedRestore passedOn(ThreadWindows::Current().passedOn, MSG{hOwner, message, wParam, lParam});
    return ::SendMessageW(hOwner, message, wParam, lParam);
}
