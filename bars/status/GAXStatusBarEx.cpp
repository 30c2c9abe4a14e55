// The extended bar's records, controls, mouse and update-UI. Its painting is in GAXStatusBarExDrawing.cpp.

#include <OrvelUI/bars/status/GAXStatusBarEx.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/MDIFrameWnd.h>
#include <OrvelUI/foundation/GAXToolTip.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(GAXStatusBarEx, GAXStatusBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &GAXStatusBarEx::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kPlaceControl = SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
constexpr UINT kRedrawControl = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

bool IsLive(HWND hWnd)
{
    return hWnd && ::IsWindow(hWnd);
}

/// Whether the thread's main window is an MDI frame with an active view, which keeps the panes enabled.
bool HasActiveMdiView()
{
    const auto* pFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    const CMDIChildWnd* pChild = pFrame ? pFrame->MDIGetActive() : nullptr;
    return pChild && pChild->GetActiveView();
}
} // namespace

GAXStatusBarEx::GAXStatusBarEx()
{
    SetBorders(0, 2, 0, 0);
    m_nMinHeight = 0;
}

GAXStatusBarEx::~GAXStatusBarEx()
{
    m_pToolTip.reset();
    for (STATUSBARPANE& pane : m_panes)
    {
        LetGoOfControl(pane);
        DestroyPane(pane);
    }
    m_panes.clear();
}

void GAXStatusBarEx::InitialisePane(STATUSBARPANE& pane)
{
    pane.nID = 0;
    pane.cxWidth = 0;
    pane.nStyle = 0;
    pane.nFlags = 0;
    pane.hWndControl = nullptr;
    pane.bDestroyControl = false;
    pane.nTextAlign = 0;
    pane.nControlHeight = 0;
    pane.nFullWidth = 0;
    pane.pBitmap = nullptr;
}

void GAXStatusBarEx::LetGoOfControl(const STATUSBARPANE& pane)
{
    if (!IsLive(pane.hWndControl))
        return;
    ::ShowWindow(pane.hWndControl, SW_HIDE);
    if (pane.bDestroyControl)
        ::DestroyWindow(pane.hWndControl);
}

const STATUSBARPANE* GAXStatusBarEx::RecordAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()) && nIndex < m_nCount
               ? &m_panes[static_cast<size_t>(nIndex)]
               : nullptr;
}

STATUSBARPANE* GAXStatusBarEx::RecordAt(int nIndex)
{
    return const_cast<STATUSBARPANE*>(std::as_const(*this).RecordAt(nIndex));
}

// ---- Panes

BOOL GAXStatusBarEx::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    for (const STATUSBARPANE& pane : m_panes)
        LetGoOfControl(pane);
    m_panes.clear();

    if (const BOOL bResult = GAXStatusBar::SetIndicators(lpIDArray, nIDCount); !bResult)
        return bResult;

    // Without an array the records have identifier 0, as the panes have. Records that cannot be had leave no panes.
    try
    {
        m_panes.resize(static_cast<size_t>(m_nCount));
    }
    catch (const std::bad_alloc&)
    {
        GAXStatusBar::SetIndicators(nullptr, 0);
        return FALSE;
    }
    for (int i = 0; i < m_nCount && lpIDArray; ++i)
        m_panes[static_cast<size_t>(i)].nID = lpIDArray[i];
    return TRUE;
}

void GAXStatusBarEx::RebuildPanes()
{
    std::vector<UINT> ids;
    for (const STATUSBARPANE& pane : m_panes)
        ids.push_back(pane.nID);
    GAXStatusBar::SetIndicators(ids.data(), static_cast<int>(ids.size()));
}

bool GAXStatusBarEx::AddPane(UINT nID, int nIndex)
{
    if (nIndex != m_nCount || CommandToIndex(nID) != -1)
        return false;

    STATUSBARPANE pane;
    InitialisePane(pane);
    pane.nID = nID;
    m_panes.insert(m_panes.begin() + nIndex, pane);
    RebuildPanes();
    SetPaneInfoEx(nIndex, &pane);
    RepositionControls();
    return true;
}

bool GAXStatusBarEx::RemovePane(UINT nID)
{
    const int nIndex = CommandToIndex(nID);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
        return false;

    LetGoOfControl(m_panes[static_cast<size_t>(nIndex)]);
    m_panes.erase(m_panes.begin() + nIndex);
    if (m_nHotPane >= static_cast<int>(m_panes.size()))
        m_nHotPane = -1;
    RebuildPanes();
    RepositionControls();
    return true;
}

STATUSBARPANE* GAXStatusBarEx::GetPanePtr(int nIndex)
{
    STATUSBARPANE* pPane = RecordAt(nIndex);
    KT_VERIFY(pPane);
    return pPane;
}

bool GAXStatusBarEx::GetPaneInfoEx(int nIndex, STATUSBARPANE* pPane) const
{
    const STATUSBARPANE* pRecord = RecordAt(nIndex);
    if (!pRecord || !pPane)
        return false;
    CopyPane(*pPane, *pRecord);
    GAXStatusBar::GetPaneInfo(nIndex, pPane->nID, pPane->nStyle, pPane->cxWidth);
    pPane->strText = GetPaneText(nIndex);
    if (pPane->nFlags & SBPF_DROPDOWN)
        pPane->cxWidth -= m_nDropWidth;
    return true;
}

bool GAXStatusBarEx::SetPaneInfoEx(int nIndex, STATUSBARPANE* pPane)
{
    if (!RecordAt(nIndex) || !pPane)
        return false;
    // The record may be the bar's own.
    const STATUSBARPANE copy = *pPane;
    SetPaneText(nIndex, copy.strText, TRUE);
    SetPaneInfo(nIndex, copy.nID, copy.nStyle, copy.cxWidth + (copy.nFlags & SBPF_DROPDOWN ? m_nDropWidth : 0));
    if (STATUSBARPANE* pRecord = RecordAt(nIndex))
        CopyPane(*pRecord, copy);
    return true;
}

void GAXStatusBarEx::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    STATUSBARPANE* pRecord = RecordAt(nIndex);
    if (!pRecord)
        return;
    // The bar draws the panes' frames itself.
    GAXStatusBar::SetPaneInfo(nIndex, nID, nStyle | SBPS_NOBORDERS, cxWidth);
    pRecord->nID = nID;
    pRecord->nStyle = nStyle;
    pRecord->cxWidth = pRecord->nFullWidth = cxWidth - (pRecord->nFlags & SBPF_DROPDOWN ? m_nDropWidth : 0);
    EnableControlOf(nIndex, nStyle);
}

void GAXStatusBarEx::SetPaneStyle(int nIndex, UINT nStyle)
{
    STATUSBARPANE* pRecord = RecordAt(nIndex);
    if (!pRecord)
        return;
    GAXStatusBar::SetPaneStyle(nIndex, nStyle);
    pRecord->nStyle = nStyle;
    EnableControlOf(nIndex, nStyle);
}

void GAXStatusBarEx::EnableControlOf(int nIndex, UINT nStyle)
{
    if (const STATUSBARPANE* pRecord = RecordAt(nIndex); pRecord && IsLive(pRecord->hWndControl))
        ::EnableWindow(pRecord->hWndControl, !(nStyle & SBPS_DISABLED));
}

void GAXStatusBarEx::SetPaneWidth(int nIndex, int cxWidth)
{
    STATUSBARPANE pane;
    if (!GetPaneInfoEx(nIndex, &pane))
        return;
    pane.cxWidth = pane.nFullWidth = cxWidth;
    SetPaneInfoEx(nIndex, &pane);
}

BOOL GAXStatusBarEx::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (const BOOL bResult = GAXStatusBar::SetPaneText(nIndex, lpszNewText, bUpdate); !bResult)
        return bResult;

    const STATUSBARPANE* pRecord = RecordAt(nIndex);
    if (pRecord && (pRecord->nFlags & SBPF_COLLAPSE))
    {
        // The drop area comes back with the pane, which the full width leaves out.
        const bool bEmpty = !lpszNewText || !*lpszNewText;
        const int cxWhole = pRecord->nFullWidth + (pRecord->nFlags & SBPF_DROPDOWN ? m_nDropWidth : 0);
        GAXStatusBar::SetPaneInfo(nIndex, pRecord->nID, pRecord->nStyle | SBPS_NOBORDERS, bEmpty ? 0 : cxWhole);
    }
    return TRUE;
}

void GAXStatusBarEx::GetPaneRect(int nIndex, RECT* lpRect, bool bWhole) const
{
    if (!bWhole)
    {
        CRect inner = GetInnerPaneRect(nIndex);
        const STATUSBARPANE* pRecord = RecordAt(nIndex);
        if (pRecord && !inner.IsRectNull())
        {
            if (pRecord->nFlags & SBPF_SEPARATORLEFT)
                inner.left += 2;
            if (pRecord->nFlags & SBPF_SEPARATORRIGHT)
                inner.right -= 2;
        }
        *lpRect = inner;
        return;
    }

    ::SetRectEmpty(lpRect);
    std::array<int, kMostParts> edges{};
    if (nIndex < 0 || nIndex >= std::min(m_nCount, GetPartEdges(edges)))
        return;
    const auto i = static_cast<size_t>(nIndex);
    lpRect->left = nIndex == 0 ? 0 : edges[i - 1];
    lpRect->right = edges[i] == -1 ? GetClientRect().right : edges[i];
    lpRect->top = 0;
    lpRect->bottom = GetClientRect().bottom + 1;
}

int GAXStatusBarEx::PaneIndexFromPoint(const CPoint& pt) const
{
    for (int i = 0; i < m_nCount; ++i)
    {
        CRect rect;
        GetPaneRect(i, &rect, true);
        if (rect.PtInRect(pt))
            return i;
    }
    return -1;
}

void GAXStatusBarEx::InvalidatePane(int nIndex, BOOL bErase)
{
    if (nIndex < 0)
        return;
    CRect rect;
    GetPaneRect(nIndex, &rect, true);
    InvalidateRect(rect, bErase);
}

// ---- Controls in panes

bool GAXStatusBarEx::AddPaneControl(HWND hWnd, UINT nID, bool bAutoDestroy)
{
    STATUSBARPANE* pRecord = RecordAt(CommandToIndex(nID));
    if (!pRecord)
        return false;
    pRecord->hWndControl = hWnd;
    pRecord->bDestroyControl = bAutoDestroy;
    RepositionControls();
    return true;
}

bool GAXStatusBarEx::AddPaneControl(const CWnd* pWnd, UINT nID, bool bAutoDestroy)
{
    return AddPaneControl(HandleOf(pWnd), nID, bAutoDestroy);
}

void GAXStatusBarEx::EnableControl(int nIndex, bool bEnable)
{
    if (const STATUSBARPANE* pRecord = GetPanePtr(nIndex); pRecord && IsLive(pRecord->hWndControl))
        ::EnableWindow(pRecord->hWndControl, bEnable);
}

void GAXStatusBarEx::ShowControl(int nIndex, bool bShow)
{
    if (const STATUSBARPANE* pRecord = GetPanePtr(nIndex); pRecord && IsLive(pRecord->hWndControl))
        ::ShowWindow(pRecord->hWndControl, bShow ? SW_SHOWNORMAL : SW_HIDE);
}

void GAXStatusBarEx::RepositionControls()
{
    if (!m_hWnd)
        return;
    HDWP hDefer = ::BeginDeferWindowPos(static_cast<int>(m_panes.size()));
    std::vector<HWND> moved;
    for (int i = 0; i < static_cast<int>(m_panes.size()) && i < m_nCount; ++i)
    {
        const STATUSBARPANE& pane = m_panes[static_cast<size_t>(i)];
        if (!IsLive(pane.hWndControl))
            continue;

        const CRect part = GetPartRect(i);
        CRect rect;
        GetPaneRect(i, &rect, false);
        CRect place(rect.left, part.top, rect.right, part.bottom + pane.nControlHeight);
        if (pane.nControlHeight == -1)
        {
            CRect own;
            ::GetWindowRect(pane.hWndControl, &own);
            place = CRect(
                CPoint(rect.left + (rect.Width() - own.Width()) / 2, part.top + (rect.Height() - own.Height()) / 2),
                own.Size());
        }
        if (hDefer)
            hDefer = ::DeferWindowPos(hDefer, pane.hWndControl, nullptr, place.left, place.top, place.Width(),
                                      place.Height(), kPlaceControl);
        moved.push_back(pane.hWndControl);
    }
    if (hDefer)
        ::EndDeferWindowPos(hDefer);
    for (const HWND hWnd : moved)
    {
        if (IsLive(hWnd))
            ::RedrawWindow(hWnd, nullptr, nullptr, kRedrawControl);
    }
}

LRESULT GAXStatusBarEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowWatch watch(*this);
    const LRESULT result = GAXStatusBar::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE && watch.IsAlive())
        RepositionControls();
    return result;
}

// ---- The mouse

bool GAXStatusBarEx::IsPaneEnabled(int nPane) const
{
    const STATUSBARPANE* pRecord = RecordAt(nPane);
    return pRecord && !(GetPaneStyle(nPane) & SBPS_DISABLED);
}

bool GAXStatusBarEx::IsPaneClickable(int nPane) const
{
    const STATUSBARPANE* pRecord = RecordAt(nPane);
    return pRecord && (pRecord->nFlags & SBPF_CLICKABLE);
}

bool GAXStatusBarEx::HasLiveControl(int nPane) const
{
    const STATUSBARPANE* pRecord = RecordAt(nPane);
    return pRecord && IsLive(pRecord->hWndControl);
}

CRect GAXStatusBarEx::GetDropRect(int nPane) const
{
    CRect rect;
    GetPaneRect(nPane, &rect, false);
    rect.left = std::max<LONG>(rect.left, rect.right - m_nDropWidth);
    return rect;
}

void GAXStatusBarEx::OnMouseMove(UINT nFlags, CPoint point)
{
    GAXControlBar::OnMouseMove(nFlags, point);
    const int nPane = PaneIndexFromPoint(point);
    if (m_pToolTip && m_nToolTipPane != -1 && m_nToolTipPane != nPane)
    {
        m_pToolTip->Hide();
        m_nToolTipPane = -1;
    }

    const auto reacts = [this](int n) { return (IsPaneEnabled(n) && IsPaneClickable(n)) || HasLiveControl(n); };
    if (m_nHotPane != -1 && m_nHotPane != nPane && reacts(m_nHotPane))
        MouseLeave(m_nHotPane);
    if (nPane == -1)
    {
        m_nHotPane = -1;
        return;
    }

    if (reacts(nPane))
    {
        MouseMove(nFlags, point, nPane);
        m_nHotPane = nPane;
    }
    else
    {
        m_nHotPane = -1;
    }
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    if (const STATUSBARPANE* pRecord = RecordAt(nPane); pRecord && (pRecord->nFlags & SBPF_TOOLTIP))
        track.dwFlags |= TME_HOVER;
    ::TrackMouseEvent(&track);
}

void GAXStatusBarEx::MouseMove(UINT /*nFlags*/, CPoint /*point*/, int nPane)
{
    if (nPane == m_nHotPane)
        return;
    InvalidatePane(nPane, TRUE);
    if (const STATUSBARPANE* pRecord = RecordAt(nPane); pRecord && IsLive(pRecord->hWndControl))
        ::InvalidateRect(pRecord->hWndControl, nullptr, FALSE);
}

void GAXStatusBarEx::OnMouseLeave()
{
    MouseLeave(m_nHotPane);
    m_nHotPane = -1;
}

void GAXStatusBarEx::MouseLeave(int nPane)
{
    if (nPane < 0)
        return;
    if (m_nHotPane != -1)
        InvalidatePane(m_nHotPane, TRUE);
    if (const STATUSBARPANE* pRecord = RecordAt(nPane); pRecord && IsLive(pRecord->hWndControl))
        ::InvalidateRect(pRecord->hWndControl, nullptr, FALSE);
}

void GAXStatusBarEx::OnMouseHover(UINT, CPoint point)
{
    const int nPane = PaneIndexFromPoint(point);
    const STATUSBARPANE* pRecord = RecordAt(nPane);
    if (!m_pToolTip)
        m_pToolTip = std::make_unique<GAXToolTip>(*this, false, 0);
    m_pToolTip->SetText(pRecord ? pRecord->strToolTip : CString());
    m_pToolTip->Show(point);
    m_nToolTipPane = nPane;

    TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_HOVER, m_hWnd, 0};
    ::TrackMouseEvent(&cancel);
}

void GAXStatusBarEx::OnLButtonDown(UINT nFlags, CPoint point)
{
    GAXControlBar::OnLButtonDown(nFlags, point);
    const int nPane = PaneIndexFromPoint(point);
    if (!IsPaneEnabled(nPane) || !IsPaneClickable(nPane))
        return;
    SetCapture();
    m_bPressed = TRUE;
    LButtonDown(nFlags, point, nPane);
}

void GAXStatusBarEx::LButtonDown(UINT /*nFlags*/, CPoint point, int nPane)
{
    InvalidatePane(nPane, TRUE);
    const STATUSBARPANE* pRecord = RecordAt(nPane);
    if (!pRecord || !(pRecord->nFlags & SBPF_DROPDOWN) || !GetDropRect(nPane).PtInRect(point))
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bPressed = FALSE;
    ContextMenu(nPane, point, false);
}

void GAXStatusBarEx::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking)
        StopTracking();
    const WindowWatch watch(*this);
    Default();
    if (!watch.IsAlive())
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!std::exchange(m_bPressed, FALSE))
        return;
    if (const int nPane = PaneIndexFromPoint(point); IsPaneEnabled(nPane) && IsPaneClickable(nPane))
        LButtonUp(nFlags, point, nPane);
}

void GAXStatusBarEx::LButtonUp(UINT /*nFlags*/, CPoint /*point*/, int nPane)
{
    InvalidatePane(nPane, TRUE);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, GetItemID(nPane), reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXStatusBarEx::OnContextMenu(CWnd*, CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    if (!ContextMenu(PaneIndexFromPoint(client), point, true))
        Default();
}

bool GAXStatusBarEx::ContextMenu(int /*nPane*/, CPoint /*point*/, bool /*bFromContextMenu*/)
{
    return false;
}

BOOL GAXStatusBarEx::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

// ---- Update-UI

LRESULT GAXStatusBarEx::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    return CControlBar::OnIdleUpdateCmdUI(wParam, lParam);
}

void GAXStatusBarEx::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    const bool bKeepEnabled = HasActiveMdiView();
    GAXStatusCmdUIEx state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_nCount);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        const STATUSBARPANE* pRecord = RecordAt(static_cast<int>(state.m_nIndex));
        state.m_nID = pRecord ? pRecord->nID : GetItemID(static_cast<int>(state.m_nIndex));
        state.m_bEnableChanged = FALSE;
        if (!CCmdTarget::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            state.DoUpdate(pTarget, FALSE);
        // A pane is disabled unless a handler enables it. Disabling it first and enabling it again would take the
        // capture and the focus from its control at every idle time, and ends a drag of a slider there.
        if (!bKeepEnabled && !state.m_bEnableChanged)
            state.Enable(FALSE);
    }
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void GAXStatusCmdUIEx::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    auto* pBar = static_cast<GAXStatusBarEx*>(m_pOther);
    const int nIndex = static_cast<int>(m_nIndex);
    const UINT nOld = pBar->GetPaneStyle(nIndex);
    const UINT nNew = bOn ? nOld & ~SBPS_DISABLED : nOld | SBPS_DISABLED;
    pBar->SetPaneStyle(nIndex, nNew);
    if (const STATUSBARPANE* pRecord = pBar->GetPanePtr(nIndex); pRecord && ::IsWindow(pRecord->hWndControl))
        ::EnableWindow(pRecord->hWndControl, bOn);
    if (nNew != nOld)
        pBar->InvalidatePane(nIndex, TRUE);
}

void GAXStatusCmdUIEx::SetCheck(int nCheck)
{
    auto* pBar = static_cast<GAXStatusBarEx*>(m_pOther);
    const int nIndex = static_cast<int>(m_nIndex);
    const UINT nOld = pBar->GetPaneStyle(nIndex);
    const UINT nNew = nCheck ? nOld | SBPS_POPOUT : nOld & ~SBPS_POPOUT;
    pBar->SetPaneStyle(nIndex, nNew);
    if (const STATUSBARPANE* pRecord = pBar->GetPanePtr(nIndex); pRecord && ::IsWindow(pRecord->hWndControl))
        ::SendMessage(pRecord->hWndControl, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
    if (nNew != nOld)
        pBar->InvalidatePane(nIndex, TRUE);
}

void GAXStatusCmdUIEx::SetText(LPCTSTR lpszText)
{
    static_cast<GAXStatusBarEx*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText, TRUE);
}
