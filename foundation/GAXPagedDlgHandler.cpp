#include <OrvelUI/foundation/GAXPagedDlgHandler.h>

#include <OrvelUI/foundation/GAXUtil.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/WindowQueries.h>

BEGIN_MESSAGE_MAP(GAXPagedDlgHandler::GAXPagedDlgTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_SELCHANGINGW, &GAXPagedDlgTreeCtrl::OnSelChanging)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, &GAXPagedDlgTreeCtrl::OnSelChanged)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(GAXPagedDlgHandler::GAXPagedDlgTitleBar, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
bool IsSelected(const TVITEM& item)
{
    return item.hItem && (item.state & TVIS_SELECTED);
}
} // namespace

void GAXPagedDlgHandler::GAXPagedDlgTitleBar::OnPaint()
{
    CPaintDC dc(this);
    const CRect rc = GetClientRect();
    // A gradient bar leaves the last row of its rectangle unfilled. The title bar fills all of its own: its last row
    // is painted as the first row of a bar two rows high.
    GAXUtil::DrawGradientBar(dc, CRect(rc.left, rc.bottom - 1, rc.right, rc.bottom + 1), nullptr, {}, {});

    GAXPageDlg* pPage = m_handler.m_pCurrentPage;
    GAXUtil::DrawGradientBar(dc, rc, m_handler.m_pDlg->GetFont(), pPage ? pPage->GetTitle() : CString(),
                             pPage ? pPage->GetDescription() : CString());
}

GAXPagedDlgHandler::GAXPagedDlgHandler(CWnd* pDlg, UINT nTreeID, UINT nPageAreaID, UINT nTitleBarID)
    : m_pDlg(pDlg), m_nTreeID(nTreeID), m_nPageAreaID(nPageAreaID), m_nTitleBarID(nTitleBarID)
{
}

void GAXPagedDlgHandler::Init()
{
    m_tree.SubclassDlgItem(m_nTreeID, m_pDlg);
    m_pageArea.SubclassDlgItem(m_nPageAreaID, m_pDlg);
    if (m_nTitleBarID == kNoTitleBar || ReplacePlaceholderWithTitleBar())
        RefreshTree();
}

bool GAXPagedDlgHandler::ReplacePlaceholderWithTitleBar()
{
    if (!m_titleBar.SubclassDlgItem(m_nTitleBarID, m_pDlg))
        return false;
    const CRect rc = WindowRectIn(m_titleBar, *m_pDlg);
    m_titleBar.DestroyWindow();
    m_titleBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, m_pDlg, m_nTitleBarID);
    return true;
}

// ---- The list of pages

void GAXPagedDlgHandler::AddPage(GAXPageDlg* pPage)
{
    m_pages.push_back(pPage);
    RefreshTree();
}

void GAXPagedDlgHandler::ClearPages()
{
    for (GAXPageDlg* pPage : std::exchange(m_pages, {}))
        pPage->SetTreeItem(nullptr);
    if (GAXPageDlg* pCurrent = std::exchange(m_pCurrentPage, nullptr))
        pCurrent->ShowWindow(SW_HIDE);
    RefreshTree();
}

void GAXPagedDlgHandler::RefreshTree()
{
    if (!HandleOf(m_pDlg))
        return;
    EmptyTree();
    for (GAXPageDlg* pPage : m_pages)
        ListPage(*pPage);

    // A page is still current if it was chosen before Init, or would not leave.
    if (GAXPageDlg* pCurrent = std::exchange(m_pCurrentPage, nullptr))
        SelectPage(pCurrent);
}

void GAXPagedDlgHandler::EmptyTree()
{
    m_tree.SelectItem(nullptr);
    // If the page would not leave, the selection wanders from each deleted item to the next.
    const ScopedRestore emptying(m_bEmptyingTree, true);
    m_tree.DeleteAllItems();
}

void GAXPagedDlgHandler::ListPage(GAXPageDlg& page)
{
    if (!page.m_hWnd && page.Create(page.GetID(), m_pDlg))
        page.ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    page.ShowWindow(SW_HIDE);

    const HTREEITEM hItem = m_tree.InsertItem(page.GetTitle());
    page.SetTreeItem(hItem);
    m_tree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(&page));
}

GAXPageDlg* GAXPagedDlgHandler::PageOf(const TVITEM& item) const
{
    return m_bEmptyingTree ? nullptr : reinterpret_cast<GAXPageDlg*>(m_tree.GetItemData(item.hItem));
}

// ---- Changing pages

void GAXPagedDlgHandler::SelectPage(GAXPageDlg* pPage)
{
    if (!m_tree.m_hWnd)
    {
        HidePage(m_pCurrentPage);
        m_pCurrentPage = pPage;
        return;
    }

    const HTREEITEM hItem = pPage ? pPage->GetTreeItem() : nullptr;
    if (hItem != m_tree.GetSelectedItem())
        m_tree.SelectItem(hItem);
    else if (hItem && pPage != m_pCurrentPage)
        ShowPage(pPage); // It refused when its item was selected, and the tree will not ask again.
}

void GAXPagedDlgHandler::OnTreeSelChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto& change = *reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    GAXPageDlg* pLeaving = IsSelected(change.itemOld) && !IsSelected(change.itemNew) ? PageOf(change.itemOld) : nullptr;
    *pResult = pLeaving && !HidePage(pLeaving);
}

void GAXPagedDlgHandler::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto& change = *reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    if (!IsSelected(change.itemOld) && IsSelected(change.itemNew))
        ShowPage(PageOf(change.itemNew));
    *pResult = 0;
}

bool GAXPagedDlgHandler::HidePage(GAXPageDlg* pPage)
{
    if (!pPage || !pPage->OnKillActive())
        return false;
    pPage->ShowWindow(SW_HIDE);
    m_pCurrentPage = nullptr;
    m_titleBar.Invalidate();
    return true;
}

bool GAXPagedDlgHandler::ShowPage(GAXPageDlg* pPage)
{
    if (!HandleOf(m_pDlg) || !pPage || !pPage->OnSetActive())
        return false;
    m_pCurrentPage = pPage;
    m_titleBar.RedrawWindow();

    const CRect rc = WindowRectIn(m_pageArea, *m_pDlg);
    pPage->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return true;
}

bool GAXPagedDlgHandler::OnOK()
{
    GAXPageDlg* pPage = m_pCurrentPage;
    if (!pPage)
        return true;
    if (!pPage->OnKillActive())
        return false;
    pPage->OnOK();
    return true;
}
