#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTDialog.h>

/// A page of a GAXPagedDlgHandler: a child dialog that Enter and Escape never close. Its template's caption,
/// "title\ndescription", supplies whichever of the two has not been set.
class ORVELUI_API GAXPageDlg : public KTResourceDialog
{
public:
    /// The template comes from `hInstance`. The third argument is not used.
    GAXPageDlg(UINT nIDTemplate, HINSTANCE hInstance, CWnd* = nullptr, CWnd* pParent = nullptr);
    GAXPageDlg(UINT nIDTemplate, HINSTANCE hInstance, CWnd*, GAXPageDlg* pParentPage, CWnd* pParent);

    /// The identifier of the template that the page is made from.
    virtual UINT GetID() { return m_nID; }
    virtual void SetID(UINT nID) { m_nID = nID; }
    virtual void SetTreeItem(HTREEITEM hItem) { m_hTreeItem = hItem; }
    virtual HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    /// Kept for the host: the handler lists all pages side by side.
    virtual void SetParentTreePage(GAXPageDlg* pPage) { m_pParentPage = pPage; }
    virtual GAXPageDlg* GetParentTreePage() const { return m_pParentPage; }

    /// The page is about to be shown; FALSE refuses.
    virtual BOOL OnSetActive() { return TRUE; }
    /// The page is about to be left or its dialog accepted; FALSE, as for invalid input, keeps the user on it.
    virtual BOOL OnKillActive() { return TRUE; }

    virtual CString GetTitle() { return m_strTitle; }
    virtual CString GetDescription() { return m_strDescription; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    /// Called on the current page when its dialog is accepted.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    int OnCreate(CREATESTRUCT* pCreate);

    DECLARE_MESSAGE_MAP()

private:
    void TakeTextsFrom(const CString& caption);

    UINT m_nID;
    CString m_strTitle;
    CString m_strDescription;
    HTREEITEM m_hTreeItem = nullptr;
    GAXPageDlg* m_pParentPage;
};
