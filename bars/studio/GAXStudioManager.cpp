#include <OrvelUI/bars/studio/GAXStudio.h>

#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelFramework/StockIds.h>

#include <algorithm>

namespace GAXStudio
{

Manager::Manager(bool bCanSizeSideways) : m_bCanSizeSideways(bCanSizeSideways) {}

Manager::~Manager() = default;

bool Manager::Create(CFrameWnd* pFrame, CSize sizeDefaultPage)
{
    m_pFrame = pFrame;
    m_sizeDefaultPage = sizeDefaultPage;
    return true;
}

Page* Manager::AddPage(Page* pPage)
{
    m_pages.push_back(pPage);
    return pPage;
}

Barlet* Manager::AddBarlet(const CSize* pSizePage, bool bVisible)
{
    auto* pBarlet = new Barlet(this);
    pBarlet->Create(m_pFrame, pSizePage ? *pSizePage : m_sizeDefaultPage, bVisible);
    m_barlets.push_back(pBarlet);
    return pBarlet;
}

void Manager::RemoveBarlet(Barlet* pBarlet)
{
    const auto it = std::find(m_barlets.rbegin(), m_barlets.rend(), pBarlet);
    if (it == m_barlets.rend())
        return;
    m_barlets.erase(std::next(it).base());
    if (!pBarlet->m_hWnd)
    {
        // A barlet whose window could not be made has no close to wait for.
        delete pBarlet;
        return;
    }
    m_closing.push_back(pBarlet);
    pBarlet->ShowControlBar(FALSE, FALSE);
    pBarlet->PostMessage(WM_CLOSE);
}

void Manager::Forget(Barlet* pBarlet)
{
    std::erase(m_barlets, pBarlet);
    std::erase(m_closing, pBarlet);
}

void Manager::RemoveAllBarlets()
{
    for (auto it = m_barlets.rbegin(); it != m_barlets.rend(); it = m_barlets.rbegin())
    {
        Barlet* pBarlet = *it;
        for (int i = pBarlet->GetNumPages() - 1; i >= 0; --i)
            pBarlet->RemovePage(i, true);
        RemoveBarlet(pBarlet);
    }
}

void Manager::DefaultLayout()
{
    RemoveAllBarlets();
    Barlet* pBarlet = AddBarlet(nullptr, false);
    for (Page* pPage : m_pages)
        pBarlet->AddPage(pPage, false);
    if (pBarlet->GetNumPages() > 0)
        pBarlet->SetCurSel(0);

    // A floating frame's own parent frame is the one that its bars dock in.
    CFrameWnd* pFrame = pBarlet->GetParentFrame();
    if (dynamic_cast<CMiniDockFrameWnd*>(pFrame))
        pFrame = pFrame->GetParentFrame();
    if (pFrame)
        pFrame->ShowControlBar(pBarlet, TRUE, TRUE);
    ShowBarlets(true);
    m_bVisible = true;
}

void Manager::Destroy()
{
    // Each barlet leaves its list as its window goes, and deletes itself. A removed one still waiting for its close
    // goes now, before the manager that it names; one whose window could not be made is deleted here.
    for (std::vector<Barlet*>* pList : {&m_barlets, &m_closing})
    {
        while (!pList->empty())
        {
            Barlet* pBarlet = pList->front();
            std::erase(*pList, pBarlet);
            if (pBarlet->m_hWnd)
                pBarlet->DestroyWindow();
            else
                delete pBarlet;
        }
    }
}

Page* Manager::GetPage(int nID) const
{
    const auto it = std::ranges::find_if(m_pages, [nID](const Page* p) { return p->GetID() == nID; });
    return it == m_pages.end() ? nullptr : *it;
}

Page* Manager::GetPageFromIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetNumPages() ? m_pages[static_cast<size_t>(nIndex)] : nullptr;
}

Barlet* Manager::GetBarletFromIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetNumBarlets() ? m_barlets[static_cast<size_t>(nIndex)] : nullptr;
}

Barlet* Manager::GetBarletFromPage(int nID) const
{
    const auto it = std::ranges::find_if(m_barlets, [nID](const Barlet* p) { return p->FindIndexFromID(nID) >= 0; });
    return it == m_barlets.end() ? nullptr : *it;
}

Barlet* Manager::GetDockedBarletFromSide(DWORD dwSide) const
{
    for (Barlet* pBarlet : m_barlets)
    {
        if (pBarlet->GetDockedSide() & dwSide)
            return pBarlet;
    }
    return nullptr;
}

Barlet* Manager::FindDefaultBarlet() const
{
    if (Barlet* pBarlet = GetDockedBarletFromSide(CBRS_ALIGN_RIGHT))
        return pBarlet;
    return GetDockedBarletFromSide(CBRS_ALIGN_LEFT);
}

Barlet* Manager::BarletFromPoint(CPoint ptScreen) const
{
    for (HWND hWnd = ::WindowFromPoint(ptScreen); hWnd; hWnd = ::GetParent(hWnd))
    {
        if (auto* pBarlet = dynamic_cast<Barlet*>(CWnd::FromHandlePermanent(hWnd)))
            return pBarlet;
    }
    return nullptr;
}

bool Manager::IsPageVisible(int nID) const
{
    Barlet* pBarlet = GetBarletFromPage(nID);
    return pBarlet && pBarlet->IsPageVisible(pBarlet->FindIndexFromID(nID));
}

CImageList* Manager::GetImageList()
{
    return m_imageList.GetSafeHandle() ? &m_imageList : nullptr;
}

void Manager::ShowPage(int nID, int nShow, bool bNoSelect)
{
    for (size_t i = 0; i < m_barlets.size(); ++i)
    {
        Barlet* pBarlet = m_barlets[i];
        if (const int nIndex = pBarlet->FindIndexFromID(nID); nIndex >= 0)
        {
            pBarlet->ShowPageByIndex(nIndex, nShow, bNoSelect);
            CheckIfAllPagesHidden();
        }
    }
    CheckIfAllPagesHidden();
}

void Manager::Show(bool bShow)
{
    ShowBarlets(bShow);
    m_bVisible = bShow;
}

void Manager::Enable(bool bEnable)
{
    if (bEnable && !m_bVisible)
        return;
    ShowBarlets(bEnable);
}

void Manager::ShowBarlets(bool bShow)
{
    for (Barlet* pBarlet : m_barlets)
    {
        if (!pBarlet->m_hWnd)
            continue;
        if (bShow && pBarlet->GetNumVisiblePages() > 0)
            pBarlet->ShowControlBar(TRUE, TRUE);
        else
            pBarlet->ShowControlBar(FALSE, FALSE);
    }
}

void Manager::CheckIfAllPagesHidden()
{
    for (const Barlet* pBarlet : m_barlets)
    {
        if (pBarlet->GetNumVisiblePages() > 0)
            return;
    }
    m_bVisible = false;
    // Every tab comes back inside the hidden barlets, so that the next Show brings every page back. An empty barlet
    // has nothing to select.
    for (Barlet* pBarlet : m_barlets)
    {
        for (int i = 0; i < pBarlet->GetNumPages(); ++i)
            pBarlet->m_tabBar.SetItemHidden(i, false);
        if (pBarlet->GetNumPages() > 0)
            pBarlet->SetCurSel(0);
    }
}

void Manager::DropTab(Barlet* pSource, int nIndex, CPoint ptCursor, CPoint ptOutline, DWORD dwDockBarID)
{
    Page* pPage = pSource->GetPage(nIndex);
    if (!pPage)
        return;
    Barlet* pTarget = BarletFromPoint(ptCursor);
    if (pTarget == pSource)
        return;
    if (!pTarget)
        pTarget = BarletForDrop(pSource->GetPageSize(dwDockBarID != 0, nIndex), ptOutline, dwDockBarID);
    pSource->RemovePage(nIndex, false);
    pTarget->AddPage(pPage, false);
    pTarget->DoSize();

    if (pSource->GetNumPages() == 0)
        RemoveBarlet(pSource);
    else if (pSource->GetNumVisiblePages() == 0)
        pSource->ShowControlBar(FALSE, FALSE);
}

Barlet* Manager::BarletForDrop(CSize sizePage, CPoint ptOutline, DWORD dwDockBarID)
{
    Barlet* pBarlet = AddBarlet(&sizePage, true);
    if (dwDockBarID)
    {
        pBarlet->PreDock(dwDockBarID == AFX_IDW_DOCKBAR_LEFT    ? CBRS_ALIGN_LEFT
                         : dwDockBarID == AFX_IDW_DOCKBAR_RIGHT ? CBRS_ALIGN_RIGHT
                                                                : 0);
        m_pFrame->DockControlBar(pBarlet, dwDockBarID);
        return pBarlet;
    }
    // The frame goes where the outline was, raised for its caption by the height of a menu bar.
    pBarlet->ShowControlBar(FALSE, FALSE);
    {
        const auto skips = pBarlet->SkipLayouts(1);
        pBarlet->FloatControlBar(m_pFrame, ptOutline - CSize(0, ::GetSystemMetrics(SM_CYMENU)), CBRS_ALIGN_TOP);
    }
    pBarlet->ShowControlBar(TRUE, TRUE);
    return pBarlet;
}
} // namespace GAXStudio
