#pragma once

#include <OrvelUI/foundation/GAXResizeDlg.h>

#include <OrvelCommon/KTFileName.h>
#include <OrvelFramework/TreeCtrl.h>

#include <memory>
#include <optional>
#include <vector>

/// Lets the user pick a web address from the Favorites folder (its subfolders and Internet shortcuts) and from the
/// system's history of visited addresses. After IDOK, GetURL has it.
class ORVELUI_API BrowseFromURLDlg : public GAXResizeDlg
{
public:
    explicit BrowseFromURLDlg(CWnd* pParent = nullptr);

    const CString& GetURL() const { return m_strURL; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    /// Takes the address of the chosen item; a folder or a heading keeps the dialog open.
    void OnOK() override;
    void OnFavouritesChanged(NMHDR*, LRESULT*) {}

    void PopulateFromFavourites();
    void PopulateFromHistory();
    /// Adds a folder's subfolders, each filled in turn, and then its shortcuts under the item. A folder that is
    /// already being filled further up, as through a link, is listed but not entered again.
    void AddToTree(HTREEITEM hParent, const KTFileName& folder);

    DECLARE_MESSAGE_MAP()

private:
    /// A string that an item's data points at, kept until the dialog goes.
    DWORD_PTR Keep(const CString& text);
    HTREEITEM Insert(const CString& text, HTREEITEM hParent, DWORD_PTR data = 0);
    /// The address that a shortcut file holds, or nothing when it cannot be read.
    std::optional<CString> ReadShortcut(const CString& path);

    CString m_strURL;
    CTreeCtrl m_tree;
    std::vector<std::unique_ptr<CString>> m_strings;
    /// The folders that AddToTree is in, outermost first.
    std::vector<std::wstring> m_path;
};
