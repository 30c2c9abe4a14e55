#include <OrvelUI/bars/studio/GAXStudio.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>

#include <algorithm>
#include <map>

IMPLEMENT_DYNAMIC_AS(GAXStudio::Barlet, GAXControlBar, "Barlet")

namespace GAXStudio
{
BEGIN_MESSAGE_MAP(Barlet, GAXControlBar)
    ON_WM_MOVE()
    ON_WM_DESTROY()
    ON_WM_NCLBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

namespace
{
constexpr int kTabFontSize = 85; // tenths of a point
/// The low four bits of a system command are the system's own.
constexpr WPARAM kSysCommandMask = 0xFFF0;
constexpr DWORD kBarletStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_GRIPPER | CBRS_ALIGN_LEFT |
                               CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_SIZE_DYNAMIC;

/// The window procedures that the hook of each floating barlet frame stands in front of.
std::map<HWND, WNDPROC>& HookedFrames()
{
    static std::map<HWND, WNDPROC> frames;
    return frames;
}

bool IsFrameDockBar(UINT nID)
{
    return nID >= AFX_IDW_DOCKBAR_TOP && nID <= AFX_IDW_DOCKBAR_BOTTOM;
}
} // namespace

Barlet::Barlet(Manager* pManager) : m_tabBar(pManager), m_pManager(pManager)
{
    m_bAutoDelete = TRUE;
    m_tabBar.SetParent(this);
}

Barlet::~Barlet()
{
    // Only a barlet whose window was never made still holds pages here.
    DeletePages();
}

void Barlet::DeletePages()
{
    for (Page*& pPage : m_pages)
    {
        if (pPage->m_hWnd)
            pPage->DestroyWindow();
        delete std::exchange(pPage, nullptr);
    }
    m_pages.clear();
}

bool Barlet::Create(CFrameWnd* pFrame, CSize sizePage, bool bVisible)
{
    m_szVert = DockedSizeFor(sizePage);
    m_sizePage = sizePage;
    EnableFloating(TRUE);
    {
        // A window that is refused while it is being made is destroyed at once; the barlet then stays for its
        // manager to delete.
        const ScopedRestore<BOOL> keep(m_bAutoDelete, FALSE);
        if (!GAXControlBar::Create(0, L" Bar", pFrame, m_szVert, TRUE, TRUE, TRUE,
                                   kBarletStyle | (bVisible ? WS_VISIBLE : 0)))
            return false;
    }
    m_szFloat = FloatingSizeFor(sizePage);
    EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    pFrame->DockControlBar(this, AFX_IDW_DOCKBAR_RIGHT);

    LOGFONTW font{};
    KTGuiFontMap::MapFont(&font, L"Arial", kTabFontSize, 0, FW_NORMAL, false, false, 0);
    m_fontTabs.CreatePointFontIndirect(&font);
    m_tabBar.Create(WS_CHILD | WS_VISIBLE, CRect(), this, 0, &m_fontTabs, GAXTabBar::PosRight);
    m_tabBar.SetImageList(m_pManager->GetImageList());
    m_tabBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_bDragShowContent = FALSE;
    m_bCreated = true;
    // Only now is the tab column's thickness known, and with it the size that holds the page area.
    SetPageSize(sizePage);
    // The dock bar may have laid the barlet out before the tab bar was there.
    DoSize();
    return true;
}

// ---- Pages

Page* Barlet::GetPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetNumPages() ? m_pages[static_cast<size_t>(nIndex)] : nullptr;
}

Page& Barlet::PageAt(int nIndex) const
{
    Page* pPage = GetPage(nIndex);
    if (!pPage)
        AfxThrowInvalidArgException();
    return *pPage;
}

int Barlet::AddPage(Page* pPage, bool bNoSelect)
{
    // A page window that cannot be made is reported by the splitter window's own check, and the page still joins.
    if (!pPage->m_hWnd)
        pPage->Create(&m_tabBar, CRect(), static_cast<UINT>(GetNumPages()), FALSE);
    else
        pPage->SetParent(&m_tabBar);
    if (pPage->m_hWnd)
        pPage->ShowWindow(SW_HIDE);
    const int nTab = m_tabBar.InsertItem(pPage->GetTitle(), pPage->GetID(), pPage->GetID(), false);
    m_pages.insert(m_pages.begin() + std::clamp(nTab, 0, GetNumPages()), pPage);
    if (!bNoSelect)
        SetCurSel(nTab);
    return GetNumPages() - 1;
}

Page* Barlet::RemovePage(int nIndex, bool bNoReselect)
{
    Page* pPage = &PageAt(nIndex);
    const int nCurrent = GetCurSel();
    int nNext = FindSafeSel();
    if (nNext > nIndex)
        --nNext;
    if (pPage->m_hWnd)
    {
        pPage->ShowWindow(SW_HIDE);
        pPage->SetParent(nullptr);
    }
    m_pages.erase(m_pages.begin() + nIndex);
    m_tabBar.RemoveItem(nIndex);
    // The selection number keeps naming the page that was selected, or nothing.
    if (nIndex == nCurrent)
    {
        m_tabBar.SetCurSel(-1);
        if (!bNoReselect)
            SetCurSel(nNext);
    }
    else if (nIndex < nCurrent)
    {
        m_tabBar.SetCurSel(nCurrent - 1);
    }
    return pPage;
}

bool Barlet::RemovePage(Page* pPage)
{
    const auto it = std::ranges::find(m_pages, pPage);
    if (it == m_pages.end())
        return false;
    RemovePage(static_cast<int>(it - m_pages.begin()), false);
    return true;
}

void Barlet::RemoveAllPages()
{
    for (int i = GetNumPages() - 1; i >= 0; --i)
        RemovePage(i, true);
}

bool Barlet::MoveAllPagesTo(Barlet* pTarget)
{
    if (pTarget == this || !pTarget)
        return false;
    for (int n = GetNumPages(); n > 0; --n)
    {
        const bool bVisible = IsPageVisible(0);
        Page* pPage = RemovePage(0, true);
        const int nIndex = pTarget->AddPage(pPage, false);
        if (!bVisible)
            pTarget->ShowPageByIndex(nIndex, 0, false);
    }
    m_pManager->RemoveBarlet(this);
    pTarget->DoSize();
    return true;
}

Page* Barlet::FindPageFromID(int nID) const
{
    return GetPage(FindIndexFromID(nID));
}

int Barlet::FindIndexFromID(int nID) const
{
    const auto it = std::ranges::find_if(m_pages, [nID](const Page* p) { return p->GetID() == nID; });
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int Barlet::GetIDFromIndex(int nIndex) const
{
    return PageAt(nIndex).GetID();
}

// ---- Selection and visibility

void Barlet::SetCurSel(int nIndex)
{
    const int nPrevious = GetCurSel();
    m_tabBar.SetCurSel(nIndex);
    if (Page* pPrevious = GetPage(nPrevious); pPrevious && pPrevious->m_hWnd && nPrevious != nIndex)
        pPrevious->ShowWindow(SW_HIDE);
    if (Page* pPage = GetPage(nIndex))
    {
        if (pPage->m_hWnd)
            pPage->ShowWindow(SW_SHOW);
        pPage->DoActivate();
        if (m_hWnd)
        {
            SetWindowText(pPage->GetTitle());
            if (!m_bDocked)
                if (CWnd* pFrame = GetParentFrame())
                    pFrame->SetWindowText(L"");
        }
    }
    if (m_tabBar.m_hWnd)
    {
        m_tabBar.Invalidate(TRUE);
        m_tabBar.UpdateWindow();
    }
}

int Barlet::FindSafeSel() const
{
    const int nCurrent = GetCurSel();
    for (int i = std::min(nCurrent, GetNumPages()) - 1; i >= 0; --i)
        if (IsPageVisible(i))
            return i;
    for (int i = nCurrent + 1; i < GetNumPages(); ++i)
        if (i >= 0 && IsPageVisible(i))
            return i;
    return -1;
}

void Barlet::HideTabOf(int nIndex)
{
    // The tab bar moves the selection when the selected tab hides; the barlet keeps its number.
    const int nCurrent = GetCurSel();
    m_tabBar.SetItemHidden(nIndex, true);
    m_tabBar.SetCurSel(nCurrent);
    if (Page* pPage = GetPage(nIndex); pPage && pPage->m_hWnd)
        pPage->ShowWindow(SW_HIDE);
}

void Barlet::ShowPageByIndex(int nIndex, int nShow, bool bNoSelect)
{
    if (!GetPage(nIndex))
        return;
    const bool bHidden = m_tabBar.IsItemHidden(nIndex);
    if (nShow == 1 || (nShow == 2 && bHidden))
    {
        if (bHidden)
        {
            const int nCurrent = GetCurSel();
            m_tabBar.SetItemHidden(nIndex, false);
            m_tabBar.SetCurSel(nCurrent);
        }
        // A page that is shown brings its barlet back too, as one that the host hid.
        if (m_pManager->IsVisible())
            ShowControlBar(TRUE, TRUE);
        if (!bNoSelect)
            SetCurSel(nIndex);
        return;
    }
    if (bHidden)
        return;
    HideTabOf(nIndex);
    if (!bNoSelect && nIndex == GetCurSel())
        SetCurSel(FindSafeSel());
    if (GetNumVisiblePages() == 0)
        ShowControlBar(FALSE, FALSE);
}

bool Barlet::ShowPage(int nID, int nShow, bool bNoSelect)
{
    const int nIndex = FindIndexFromID(nID);
    if (nIndex < 0)
        return false;
    ShowPageByIndex(nIndex, nShow, bNoSelect);
    m_pManager->CheckIfAllPagesHidden();
    return true;
}

void Barlet::ShowAllPages(int nShow)
{
    for (int i = 0; i < GetNumPages(); ++i)
        ShowPageByIndex(i, nShow, true);
    if (GetNumPages() > 0)
        SetCurSel(0);
    m_pManager->CheckIfAllPagesHidden();
}

int Barlet::GetNumVisiblePages() const
{
    int nCount = 0;
    for (int i = 0; i < GetNumPages(); ++i)
        nCount += IsPageVisible(i) ? 1 : 0;
    return nCount;
}

// ---- Geometry

void Barlet::GetRect(CRect& rect) const
{
    const CWnd* pWnd = this;
    if (!m_bDocked && GetParent() && GetParent()->GetParent())
        pWnd = GetParent()->GetParent();
    rect = pWnd->GetWindowRect();
}

void Barlet::GetPageRect(CRect& rect) const
{
    const Page& page = PageAt(0);
    rect = page.m_hWnd ? page.GetClientRect() : CRect();
}

DWORD Barlet::GetDockedSide() const
{
    if (m_hWnd && m_pDockBar && m_pDockBar->m_hWnd && IsFrameDockBar(m_pDockBar->GetDlgCtrlID()))
        return m_dwStyle & CBRS_ALIGN_ANY;
    return 0;
}

int Barlet::GetPageFloatingHeight(int nIndex) const
{
    const Page* pPage = GetPage(nIndex);
    return pPage && pPage->GetFloatingHeight() >= 0 ? pPage->GetFloatingHeight() : m_sizePage.cy;
}

CSize Barlet::GetPageSize(bool bDocked, int nIndex) const
{
    if (bDocked)
        return m_sizePage;
    const Page* pPage = GetPage(nIndex);
    return pPage && pPage->GetFloatingHeight() >= 0 ? CSize(m_sizePage.cx, pPage->GetFloatingHeight()) : m_sizePage;
}

void Barlet::SetPageSize(CSize size)
{
    m_szVert = DockedSizeFor(size);
    m_szFloat = FloatingSizeFor(size);
    m_sizePage = size;
}

CSize Barlet::DockedSizeFor(CSize sizePage) const
{
    return {sizePage.cx + kDockedExtraWidth + TabColumnGrowth(), sizePage.cy};
}

CSize Barlet::FloatingSizeFor(CSize sizePage) const
{
    return {sizePage.cx + kFloatingExtraWidth + TabColumnGrowth(), sizePage.cy + kFloatingExtraHeight};
}

int Barlet::TabColumnGrowth() const
{
    return m_tabBar.m_hWnd ? m_tabBar.GetBandThickness() - kTabColumn : 0;
}

void Barlet::SetPageWidth(int nWidth)
{
    m_sizePage.cx = nWidth;
    m_szFloat.cx = FloatingSizeFor(m_sizePage).cx;
    m_szVert.cx = DockedSizeFor(m_sizePage).cx;
    if (CFrameWnd* pFrame = HoldingFrame())
        pFrame->RecalcLayout(TRUE);
}

CFrameWnd* Barlet::HoldingFrame() const
{
    if (m_bDocked)
        return m_pManager->GetFrame();
    return m_hWnd ? GetParentFrame() : nullptr;
}

void Barlet::DoSize()
{
    if (m_hWnd)
        ClientAreaChanged(GetClientRect());
}

void Barlet::ClientAreaChanged(CRect rcClient)
{
    if (m_nSkipLayouts > 0)
    {
        --m_nSkipLayouts;
        return;
    }
    if (!m_bCreated || rcClient.IsRectEmpty())
        return;
    m_tabBar.SetWindowPos(nullptr, rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcPage = rcClient;
    rcPage.DeflateRect(kMargin, kMargin);
    if (m_tabBar.GetItemCount() > 0)
        rcPage.right -= m_tabBar.GetItemSize(0).cy;
    m_sizePage = rcPage.Size();
    for (Page* pPage : m_pages)
    {
        if (pPage->m_hWnd)
            pPage->SetWindowPos(nullptr, rcPage.left, rcPage.top, rcPage.Width(), rcPage.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
        if (!m_bDocked)
            pPage->SetFloatingHeight(rcPage.Height());
        pPage->DoSize(rcPage.Width(), rcPage.Height(), m_bDocked);
    }
}

// ---- Overrides

void Barlet::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    if (Page* pPage = GetPage(GetCurSel()); pPage && pPage->m_hWnd)
        pPage->UpdateDialogControls(pTarget, bDisableIfNoHandler);
    GAXControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
}

CMiniDockFrameWnd* Barlet::CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle)
{
    auto* pFloating = new BarletMiniDockFrameWnd;
    if (!pFloating->Create(pFrame, dwStyle))
        AfxThrowResourceException();
    return pFloating;
}

CDockContext* Barlet::CreateDockContext()
{
    return new DockContext(this);
}

// ---- Hooks

void Barlet::OnDragEnd()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    Manager* pManager = m_pManager;
    if (Barlet* pTarget = pManager->BarletFromPoint(pt); pTarget && pTarget != this)
    {
        // The target may be hidden: show what it now holds.
        MoveAllPagesTo(pTarget);
        pManager->ShowBarlets(true);
        pManager->m_bVisible = true;
    }
}

bool Barlet::OnHideButtonPressed(bool /*bDocked*/)
{
    for (int i = 0; i < GetNumPages(); ++i)
        if (IsPageVisible(i))
            HideTabOf(i);
    if (GetNumVisiblePages() == 0)
        ShowControlBar(FALSE, FALSE);
    m_pManager->CheckIfAllPagesHidden();
    return false;
}

bool Barlet::OnTitleDblClk(bool /*bDocked*/)
{
    if (m_bDocked)
        return true;
    Manager* pManager = m_pManager;
    if (Barlet* pTarget = pManager->FindDefaultBarlet(); pTarget && pTarget != this)
    {
        // The target may be hidden: show what it now holds.
        MoveAllPagesTo(pTarget);
        pManager->ShowBarlets(true);
        pManager->m_bVisible = true;
    }
    else if (CFrameWnd* pFrame = pManager->GetFrame())
    {
        {
            const auto skips = SkipLayouts(2);
            pFrame->DockControlBar(this, AFX_IDW_DOCKBAR_RIGHT);
        }
        pFrame->RecalcLayout();
        DoSize();
    }
    return false;
}

bool Barlet::OnVerifyHitTest(UINT nHitTest)
{
    if (m_pManager->CanSizeSideways())
        return true;
    switch (nHitTest)
    {
    case HTLEFT:
    case HTRIGHT:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        return false;
    default:
        return true;
    }
}

void Barlet::OnDockOrFloat(bool bDocked)
{
    if (bDocked)
        m_szVert.cx = DockedSizeFor(m_sizePage).cx;
    else
        m_szFloat = FloatingSizeFor(m_sizePage);
}

bool Barlet::DockRequest(CDockBar* pDockBar)
{
    if (!pDockBar)
        return true;
    const DWORD dwSide = pDockBar->m_dwStyle & CBRS_ALIGN_ANY;
    for (int i = 0; i < m_pManager->GetNumBarlets(); ++i)
    {
        Barlet* pOther = m_pManager->GetBarletFromIndex(i);
        if (pOther != this && (pOther->GetDockedSide() & dwSide) && pOther->IsWindowVisible())
            return false;
    }
    return true;
}

void Barlet::PreDock(DWORD dwSide)
{
    if (!dwSide)
        return;
    Manager* pManager = m_pManager;
    // This barlet may itself be docked on that side, ahead of the other one.
    const auto it = std::ranges::find_if(pManager->m_barlets, [this, dwSide](const Barlet* pBarlet) {
        return pBarlet != this && (pBarlet->GetDockedSide() & dwSide);
    });
    if (it != pManager->m_barlets.end())
    {
        MoveAllPagesTo(*it);
        pManager->ShowBarlets(true);
        pManager->m_bVisible = true;
    }
}

void Barlet::PreDock(CDockBar* pDockBar)
{
    PreDock(pDockBar ? pDockBar->m_dwStyle & CBRS_ALIGN_ANY : 0);
}

// ---- Messages

void Barlet::OnMove(int /*x*/, int /*y*/)
{
    if (!m_bCreated)
        return;
    const CWnd* pParent = GetParent();
    const CWnd* pGrand = pParent ? pParent->GetParent() : nullptr;
    const bool bDocked = pGrand && pGrand == m_pManager->GetFrame();
    if (!bDocked && pGrand)
        HookFrame();
    if (bDocked != m_bDocked)
    {
        m_bDocked = bDocked;
        OnDockOrFloat(bDocked);
    }
}

void Barlet::HookFrame()
{
    const HWND hFrame = ::GetParent(::GetParent(m_hWnd));
    auto& frames = HookedFrames();
    if (!hFrame || frames.contains(hFrame))
        return;
    const auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Barlet::FrameHook)));
    frames[hFrame] = previous;
    m_hHookedFrame = hFrame;
}

void Barlet::UnhookFrame()
{
    auto& frames = HookedFrames();
    const HWND hFrame = std::exchange(m_hHookedFrame, nullptr);
    // A frame that is gone dropped its entry already, and its handle may now name another barlet's frame.
    if (!hFrame || !m_hWnd || ::GetParent(::GetParent(m_hWnd)) != hFrame)
        return;
    const auto it = frames.find(hFrame);
    if (it == frames.end())
        return;
    // Only a hook that is still in front can step aside. Behind a later subclasser it stays in the chain, and keeps
    // its entry to pass every message on until the frame goes.
    if (!IsHookInFront(hFrame))
        return;
    ::SetWindowLongPtrW(hFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second));
    frames.erase(it);
}

bool Barlet::IsHookInFront(HWND hFrame)
{
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hFrame, GWLP_WNDPROC)) == &Barlet::FrameHook;
}

LRESULT CALLBACK Barlet::FrameHook(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    auto& frames = HookedFrames();
    const auto it = frames.find(hWnd);
    if (it == frames.end())
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    const WNDPROC previous = it->second;
    if (nMsg == WM_NCDESTROY)
    {
        // The frame goes: its handle may come back for another window.
        frames.erase(it);
        if (IsHookInFront(hWnd))
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        return ::CallWindowProcW(previous, hWnd, nMsg, wParam, lParam);
    }
    // The barlet's hooks run the host's code, whose exceptions must not unwind through the system's frames.
    return CatchAtBoundary("GAXStudio::Barlet::FrameHook", LRESULT{0},
                           [&] { return FilterFrameMessage(previous, hWnd, nMsg, wParam, lParam); });
}

LRESULT Barlet::FilterFrameMessage(WNDPROC previous, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const HWND hDockBar = ::GetWindow(hWnd, GW_CHILD);
    auto* pBarlet =
        hDockBar ? dynamic_cast<Barlet*>(CWnd::FromHandlePermanent(::GetWindow(hDockBar, GW_CHILD))) : nullptr;
    if (!pBarlet)
        return ::CallWindowProcW(previous, hWnd, nMsg, wParam, lParam);
    switch (nMsg)
    {
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && !pBarlet->OnTitleDblClk(false))
            return 0;
        break;
    case WM_SYSCOMMAND:
        if ((wParam & kSysCommandMask) == SC_CLOSE && !pBarlet->OnHideButtonPressed(false))
            return 0;
        break;
    case WM_SETTEXT: {
        CString strText;
        pBarlet->GetWindowText(strText);
        return ::CallWindowProcW(previous, hWnd, nMsg, wParam, reinterpret_cast<LPARAM>(strText.GetString()));
    }
    case WM_NCHITTEST: {
        const LRESULT nHit = ::CallWindowProcW(previous, hWnd, nMsg, wParam, lParam);
        return pBarlet->OnVerifyHitTest(static_cast<UINT>(nHit)) ? nHit : HTNOWHERE;
    }
    default:
        break;
    }
    return ::CallWindowProcW(previous, hWnd, nMsg, wParam, lParam);
}

void Barlet::OnDestroy()
{
    UnhookFrame();
    if (m_pManager)
        m_pManager->Forget(this);
    GAXControlBar::OnDestroy();
    DeletePages();
}

void Barlet::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCLOSE)
    {
        if (!OnHideButtonPressed(true))
            return;
        if (m_pDockSite)
            m_pDockSite->ShowControlBar(this, FALSE, FALSE);
    }
    GAXControlBar::OnNcLButtonUp(nHitTest, point);
}

void Barlet::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (OnTitleDblClk(true))
        GAXControlBar::OnLButtonDblClk(nFlags, point);
}

LRESULT Barlet::OnNcHitTest(CPoint point)
{
    const LRESULT nHit = GAXControlBar::OnNcHitTest(point);
    return OnVerifyHitTest(static_cast<UINT>(nHit)) ? nHit : HTNOWHERE;
}
} // namespace GAXStudio
