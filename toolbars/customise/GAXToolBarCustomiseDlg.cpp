// The customise dialog: pages in tabs over one toolbar manager.

#include <OrvelUI/toolbars/customise/GAXToolBarCustomiseDlg.h>

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/toolbars/ToolbarsIds.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

namespace
{
/// The margin between the tab control's inside and a page.
constexpr int kPageMargin = 5;
} // namespace

// ---- Pages

GAXToolBarPage::GAXToolBarPage(UINT nIDTemplate, HINSTANCE hInstance, CWnd* pParent, CWnd* /*pOwner*/)
    : GAXPageDlg(nIDTemplate, hInstance, nullptr, pParent)
{
}

GAXToolBarPage::~GAXToolBarPage()
{
    if (m_pManager)
    {
        m_pManager->RemoveNotify(this);
        m_pManager->SetNoDropWnd(nullptr);
    }
    // The page's own handlers see the end while the object is whole.
    if (m_hWnd)
        DestroyWindow();
}

void GAXToolBarPage::SetManager(GAXToolBarManager* pMgr)
{
    if (m_pManager)
        m_pManager->RemoveNotify(this);
    m_pManager = pMgr;
    if (!pMgr)
        return;
    m_bToolTips = pMgr->ToolTipsEnabled();
    pMgr->AddNotify(this);
}

BOOL GAXToolBarPage::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- The dialog

BEGIN_MESSAGE_MAP(GAXToolBarCustomiseDlg, KTResourceDialog)
    ON_NOTIFY(TCN_SELCHANGING, IDC_GAX_CUSTOMISE_TABS, &GAXToolBarCustomiseDlg::OnSelChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_GAX_CUSTOMISE_TABS, &GAXToolBarCustomiseDlg::OnSelChange)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

GAXToolBarCustomiseDlg::GAXToolBarCustomiseDlg(CWnd* pParent)
    : KTResourceDialog(IDD_GAX_CUSTOMISE, GAXResourceModule(), pParent)
{
}

void GAXToolBarCustomiseDlg::DoDataExchange(CDataExchange* pDX)
{
    KTResourceDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GAX_CUSTOMISE_TABS, m_tabs);
}

GAXToolBarPage* GAXToolBarCustomiseDlg::PageOfTab(int nTab) const
{
    if (nTab < 0 || nTab >= static_cast<int>(m_pages.size()))
        AfxThrowInvalidArgException();
    return m_pages[nTab];
}

BOOL GAXToolBarCustomiseDlg::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();
    // The dialog's keyboard interface reaches into the pages through the tab control.
    m_tabs.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    // The tabs' height is measured on an item, which the pages' own tabs then replace.
    CRect rcTab;
    m_tabs.InsertItem(0, L" ");
    m_tabs.GetItemRect(0, rcTab);
    m_tabs.DeleteAllItems();
    CRect rcPages = m_tabs.GetClientRect();
    rcPages.top += rcTab.Height();
    const int nMargin = GAXUtil::ScaleToScreen(kPageMargin);
    rcPages.DeflateRect(nMargin, nMargin);

    // A page whose window cannot be made gets no tab, and leaves the list so that tabs and pages stay in step.
    std::erase_if(m_pages,
                  [&](GAXToolBarPage* pPage) { return !pPage->m_hWnd && !pPage->Create(pPage->GetID(), &m_tabs); });
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        GAXToolBarPage* pPage = m_pages[i];
        pPage->ModifyStyle(WS_CAPTION, 0);
        pPage->SetWindowPos(nullptr, rcPages.left, rcPages.top, rcPages.Width(), rcPages.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        m_tabs.InsertItem(static_cast<int>(i), pPage->GetTitle());
    }
    GAXToolBarPage* pFirst = PageOfTab(0);
    pFirst->OnSetActive();
    pFirst->ShowWindow(SW_SHOW);
    return TRUE;
}

void GAXToolBarCustomiseDlg::OnSelChanging(NMHDR* /*pNotify*/, LRESULT* pResult)
{
    GAXToolBarPage* pPage = PageOfTab(m_tabs.GetCurSel());
    pPage->OnKillActive();
    pPage->ShowWindow(SW_HIDE);
    *pResult = 0;
}

void GAXToolBarCustomiseDlg::OnSelChange(NMHDR* /*pNotify*/, LRESULT* pResult)
{
    GAXToolBarPage* pPage = PageOfTab(m_tabs.GetCurSel());
    pPage->OnSetActive();
    pPage->ShowWindow(SW_SHOW);
    *pResult = 0;
}

void GAXToolBarCustomiseDlg::OnOK()
{
    for (GAXToolBarPage* pPage : m_pages)
        pPage->OnOK();
    KTResourceDialog::OnOK();
}

void GAXToolBarCustomiseDlg::OnCancel()
{
    for (GAXToolBarPage* pPage : m_pages)
        pPage->OnCancel();
    KTResourceDialog::OnCancel();
}

void GAXToolBarCustomiseDlg::OnDestroy()
{
    m_pages.clear();
    KTResourceDialog::OnDestroy();
}

void GAXToolBarCustomiseDlg::OnClose()
{
    Default();
}
