// A bar's life: creation, title, docking and floating.

#include <OrvelUI/bars/core/GAXControlBar.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>

#include <set>

IMPLEMENT_SERIAL(GAXControlBar, CControlBar, VERSIONABLE_SCHEMA)

BEGIN_MESSAGE_MAP(GAXControlBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_SETTINGCHANGE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &GAXControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_INITIALUPDATE, &GAXControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

GAXControlBar::BarArray GAXControlBar::m_arrBars;

// ---- Creation and destruction

GAXControlBar::GAXControlBar() = default;

GAXControlBar::~GAXControlBar()
{
    LeaveSizingBars();
}

BOOL GAXControlBar::Create(UINT nID, LPCWSTR lpszWindowName, const CFrameWnd* pParent, CSize sizeDefault, BOOL bGripper,
                           BOOL bEdges, BOOL bCloseButton, DWORD dwStyle)
{
    // The identifier, style bits, gripper and size go in before the window is made, because
    // creation already sends messages such as WM_NCCALCSIZE whose handlers read them. The style
    // flags are only added, so a FALSE argument does not clear a bit that is set beforehand.
    m_nID = nID;
    m_dwSCBStyle |= (bEdges ? SCBS_EDGEALL : 0) | (bGripper ? SCBS_GRIPPER : 0) | (bCloseButton ? SCBS_CLOSEBUTTON : 0);
    m_cyGripper = bGripper ? m_nGripperSize : 0;
    SetSize(sizeDefault);
    return CreateBar(nullptr, lpszWindowName, dwStyle, const_cast<CFrameWnd*>(pParent), nID);
}

int GAXControlBar::OnCreate(LPCREATESTRUCT pCreate)
{
    // A bar joins the shared array only after the base has succeeded, so a failed creation leaves
    // no pointer behind in it.
    if (CControlBar::OnCreate(pCreate) == -1)
        return -1;
    m_bDragShowContent = Kernel::SPIGetDragFullWindows();
    m_arrBars.Add(this);
    return 0;
}

void GAXControlBar::OnSettingChange(UINT nFlags, LPCTSTR pszSection)
{
    CControlBar::OnSettingChange(nFlags, pszSection);
    // The user can change full-window dragging while the program runs, so the value cached in
    // OnCreate is read again.
    m_bDragShowContent = Kernel::SPIGetDragFullWindows();
}

BOOL GAXControlBar::DestroyWindow()
{
    LeaveSizingBars();
    return CControlBar::DestroyWindow();
}

void GAXControlBar::PostNcDestroy()
{
    // A window that goes down with its parent gets no DestroyWindow call of its own, so the array
    // is cleared of it here too. The base call must stay last, since an auto-deleting bar may be
    // gone when it returns.
    LeaveSizingBars();
    m_bTracking = FALSE;
    CControlBar::PostNcDestroy();
}

// The array holds plain pointers, so a bar has to leave it before it dies. Searching first makes
// repeated calls harmless, as when DestroyWindow, PostNcDestroy and the destructor run one after
// another.
void GAXControlBar::LeaveSizingBars()
{
    if (const int nIndex = FindSizingBar(this); nIndex != -1)
        m_arrBars.RemoveAt(nIndex);
}

// ---- Identifier and title

void GAXControlBar::SetID(UINT nID)
{
    m_nID = nID;
    SetDlgCtrlID(static_cast<int>(nID));
}

// Counts up from nFirst to the first identifier that no bar of the frame uses: with 100, 101 and
// 103 taken, 100 gives 102. Nothing is reserved, so a second call before the new bar exists gives
// the same answer. Without a frame the result is 0.
UINT GAXControlBar::GetUniqueBarID(CFrameWnd* pFrame, UINT nFirst)
{
    if (!pFrame)
        return 0;
    std::set<UINT> taken;
    for (const CControlBar* pBar : pFrame->m_listControlBars)
        taken.insert(pBar->GetDlgCtrlID());
    while (taken.contains(nFirst))
        ++nFirst;
    return nFirst;
}

void GAXControlBar::SetTitle(CString strTitle)
{
    SetWindowText(strTitle);
    auto* pDockBar = dynamic_cast<CDockBar*>(GetParent());
    if (!pDockBar)
        return;
    pDockBar->SetWindowText(strTitle);
    // For a bar docked at a side the dock bar's parent is the main frame, so this cast fails and
    // the application's own title stays as it is.
    if (auto* pFrame = dynamic_cast<CMiniDockFrameWnd*>(pDockBar->GetParent()))
        pFrame->SetWindowText(strTitle);
}

// ---- Showing, docking and floating

void GAXControlBar::ShowControlBar(BOOL bShow, BOOL bDelay)
{
    CFrameWnd* pFrame = GetParentFrame();
    // A floating bar's parent frame is the small frame around it, so the request goes one step
    // further up, to the frame that manages the bar.
    if (dynamic_cast<CMiniDockFrameWnd*>(pFrame))
        pFrame = pFrame->GetParentFrame();
    if (pFrame)
        pFrame->ShowControlBar(this, bShow, bDelay);
}

void GAXControlBar::FloatControlBar(CFrameWnd* pFrame, CPoint pt, DWORD dwStyle)
{
    pFrame->FloatControlBar(this, pt, dwStyle, [&](DWORD dwFrameStyle) {
        CMiniDockFrameWnd* pFloating = CreateFloatingFrame(pFrame, dwFrameStyle);
        // Only an owner that is still just the parent is replaced, so one that the frame chose for
        // itself stays.
        if (pFloating->GetOwner() == pFloating->GetParent())
            pFloating->SetOwner(this);
        return pFloating;
    });
}

// Throws when the window cannot be made and so never returns null, which FloatControlBar relies
// on.
CMiniDockFrameWnd* GAXControlBar::CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle)
{
    auto* pFloating = new GAXMiniDockFrameWnd;
    if (!pFloating->Create(pFrame, dwStyle))
        AfxThrowResourceException();
    return pFloating;
}

BOOL GAXControlBar::QueryDesiredMiniDockFrameWndDim(const GAXMiniDockFrameWnd* /*pFrame*/, CSize* pSize)
{
    constexpr CSize kUsualFrame(300, 180);
    *pSize = kUsualFrame;
    return TRUE;
}

void GAXControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pDockBar || !m_pDockContext)
        return CWnd::OnLButtonDown(nFlags, point);
    // The drag works in screen coordinates. If floating is disabled, a dockable bar swallows the
    // press.
    ClientToScreen(&point);
    if (m_bFloatingEnabled)
        m_pDockContext->StartDrag(point);
}

void GAXControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A floating bar may go back to its dock even if floating has been disabled since.
    if (m_pDockBar && m_pDockContext && (IsFloating() || m_bFloatingEnabled))
        m_pDockContext->ToggleDocking();
    else
        CWnd::OnLButtonDblClk(nFlags, point);
}

void GAXControlBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    // The non-client area depends on the side and on the neighbours, and not only on the size.
    pPos->flags |= SWP_FRAMECHANGED;
    CControlBar::OnWindowPosChanging(pPos);
    // Docking gives the bar a new parent, so the side is read afresh on each change of position.
    // GetInnerEdge depends on it.
    m_nDockBarID = ::GetDlgCtrlID(::GetParent(m_hWnd));
    if (IsDocked() && (pPos->flags & SWP_SHOWWINDOW))
        m_bKeepSize = TRUE;
}

void GAXControlBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    ClientAreaChanged(GetClientRect());
}

// Constructing the paint DC validates the update region; without it Windows would keep sending
// WM_PAINT.
void GAXControlBar::OnPaint()
{
    // The children paint the client area.
    const CPaintDC validating(this);
}

LRESULT GAXControlBar::OnIdleUpdateCmdUI(WPARAM /*wParam*/, LPARAM lParam)
{
    // FALSE stands for bDisableIfNoHandler, so controls whose commands have no handler stay
    // enabled.
    return CControlBar::OnIdleUpdateCmdUI(FALSE, lParam);
}
