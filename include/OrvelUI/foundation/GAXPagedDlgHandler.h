#pragma once

#include <OrvelUI/foundation/GAXPageDlg.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/TreeCtrl.h>

#include <vector>

/// Makes a dialog into one of pages that are chosen from a tree. The dialog owns the handler and the pages, and its
/// template has the tree, a static control where the pages go, and optionally a placeholder for a title bar.
class ORVELUI_API GAXPagedDlgHandler
{
public:
    static constexpr UINT kNoTitleBar = static_cast<UINT>(-1);

    GAXPagedDlgHandler(CWnd* pDlg, UINT nTreeID, UINT nPageAreaID, UINT nTitleBarID = kNoTitleBar);

    /// Takes the controls over, creates the pages and shows the selected one. Call it from OnInitDialog.
    void Init();

    /// Rebuilds the tree, which leaves the current page.
    void AddPage(GAXPageDlg* pPage);
    /// Forgets the pages. They keep their windows, and can be added again.
    void ClearPages();

    /// Goes to a page, or to none, as a click in the tree would: either page may refuse. Before Init, it says which
    /// page comes first.
    void SelectPage(GAXPageDlg* pPage);
    GAXPageDlg* GetCurrentPage() { return m_pCurrentPage; }

    /// Has the current page validate and apply itself. Call it from the dialog's OnOK, and close only on true.
    bool OnOK();

    /// For TVN_SELCHANGING and TVN_SELCHANGED. The tree calls them itself.
    void OnTreeSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    /// Both are false when there is no page or it refuses.
    bool ShowPage(GAXPageDlg* pPage);
    bool HidePage(GAXPageDlg* pPage);
    void RefreshTree();

private:
    class ORVELUI_API GAXPagedDlgTreeCtrl : public CTreeCtrl
    {
    public:
        explicit GAXPagedDlgTreeCtrl(GAXPagedDlgHandler& handler) : m_handler(handler) {}

    private:
        void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult) { m_handler.OnTreeSelChanging(pNMHDR, pResult); }
        void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) { m_handler.OnTreeSelChanged(pNMHDR, pResult); }

        GAXPagedDlgHandler& m_handler;

        DECLARE_MESSAGE_MAP()
    };

    class ORVELUI_API GAXPagedDlgTitleBar : public CWnd
    {
    public:
        explicit GAXPagedDlgTitleBar(GAXPagedDlgHandler& handler) : m_handler(handler) {}

    private:
        void OnPaint();

        GAXPagedDlgHandler& m_handler;

        DECLARE_MESSAGE_MAP()
    };

    bool ReplacePlaceholderWithTitleBar();
    void EmptyTree();
    void ListPage(GAXPageDlg& page);
    GAXPageDlg* PageOf(const TVITEM& item) const;

    CWnd* m_pDlg;
    UINT m_nTreeID;
    UINT m_nPageAreaID;
    UINT m_nTitleBarID;
    std::vector<GAXPageDlg*> m_pages;
    GAXPageDlg* m_pCurrentPage = nullptr;
    bool m_bEmptyingTree = false;
    GAXPagedDlgTreeCtrl m_tree{*this};
    CStatic m_pageArea;
    GAXPagedDlgTitleBar m_titleBar{*this};
};
