#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXPageDlg.h>

#include <OrvelFramework/CommonControls.h>

#include <vector>

class GAXToolBarManager;

/// A page of the toolbar customise dialog: it changes the toolbars of one manager, and hears of their lives through
/// WM_BARNOTIFY. Its template's caption is "title\ndescription".
class ORVELUI_API GAXToolBarPage : public GAXPageDlg
{
public:
    /// The template comes from `hInstance`; the page is made a child of the dialog's tab control later.
    GAXToolBarPage(UINT nIDTemplate, HINSTANCE hInstance, CWnd* pParent, CWnd* pOwner);
    ~GAXToolBarPage() override;

    /// Takes the manager's tooltips switch, and has the manager tell this page of its toolbars.
    virtual void SetManager(GAXToolBarManager* pMgr);
    GAXToolBarManager* GetManager() const { return m_pManager; }

    /// Leaves the keyboard interface to the dialog, so that Enter and Escape reach its buttons.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    GAXToolBarManager* m_pManager = nullptr;
    int m_bToolTips = 0;
};

/// The modal dialog that holds the pages in tabs. The host makes the pages, gives each the manager, adds them and runs
/// the dialog; the first page added is shown first. The pages stay the host's.
///
///     GAXToolBarCmdPage commands(nullptr, nullptr);
///     commands.SetManager(&m_toolbars);
///     commands.DefineBtnGroup(L"&File", UINT(std::size(kFileCommands)), kFileCommands);
///     GAXToolBarBarsPage bars(nullptr, nullptr);
///     bars.SetManager(&m_toolbars);
///     GAXToolBarCustomiseDlg dialog(this);
///     dialog.AddPage(&commands);
///     dialog.AddPage(&bars);
///     dialog.DoModal();
class ORVELUI_API GAXToolBarCustomiseDlg : public KTResourceDialog
{
public:
    explicit GAXToolBarCustomiseDlg(CWnd* pParent);

    /// Appends a page. It needs at least one.
    void AddPage(GAXToolBarPage* pPage) { m_pages.push_back(pPage); }

protected:
    BOOL OnInitDialog() override;
    /// Every page hears of the end, however many there are.
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSelChanging(NMHDR* pNotify, LRESULT* pResult);
    void OnSelChange(NMHDR* pNotify, LRESULT* pResult);
    void OnDestroy();
    void OnClose();

    CTabCtrl m_tabs;
    std::vector<GAXToolBarPage*> m_pages;

    DECLARE_MESSAGE_MAP()

private:
    GAXToolBarPage* PageOfTab(int nTab) const;
};
