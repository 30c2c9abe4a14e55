/*
 * Times the refresh of an explorer tree open on 5,000 sub-folders against one open on 500. The
 * folders are real ones in the temporary directory, made by the constructor and removed by the
 * destructor. Change runs untimed before each refresh, so that there is one difference to pick up.
 * With ten times the folders, a target of 15 leaves room for half as much again as linear growth.
 */
#include "Benchmark.h"

#include <OrvelUI/lists/trees/GAXExplorerTreeCtrl.h>

#include <ole2.h>

#include <filesystem>
#include <memory>

namespace
{
constexpr int kLarge = 5000;
constexpr int kSmall = 500;

CString NameOf(int n)
{
    CString strName;
    // Padded to five digits so that names sort in number order; "Folder 02500 and a half" then
    // follows "Folder 02500".
    strName.Format(L"Folder %05d", n);
    return strName;
}

/// An open folder of many sub-folders in an explorer tree, one of which comes and goes between refreshes, in the
/// middle of the order.
class OpenFolder
{
public:
    OpenFolder(CWnd* pParent, int nCount, UINT nID)
    {
        wchar_t szTemp[MAX_PATH] = L"";
        ::GetTempPathW(MAX_PATH, szTemp);
        m_folder.Format(L"%sexplorer-refresh-%d", szTemp, nCount);
        ::CreateDirectoryW(m_folder, nullptr);
        for (int n = 0; n < nCount; ++n)
            ::CreateDirectoryW(m_folder + L'\\' + NameOf(n), nullptr);
        m_comer = m_folder + L'\\' + NameOf(nCount / 2) + L" and a half";

        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect(0, 0, 300, 400), pParent, nID);
        m_tree.SetCurrentDirAsRoot(m_folder, m_folder);
        m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
    }

    ~OpenFolder()
    {
        m_tree.DestroyWindow();
        // With an error code, remove_all reports failure without throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_folder.GetString(), error);
    }

    void Change()
    {
        // Removal fails when the folder is not there, and then it is created, so calls alternate
        // between the two.
        if (!::RemoveDirectoryW(m_comer))
            ::CreateDirectoryW(m_comer, nullptr);
    }

    void Refresh() { m_tree.Refresh(); }

private:
    CString m_folder;
    CString m_comer;
    GAXExplorerTreeCtrl m_tree{false};
};

const Benchmark explorerRefresh("explorer-refresh", 15, [] {
    const bool bOle = SUCCEEDED(::OleInitialize(nullptr));
    Medians medians{};
    {
        const HostWindow host(700, 500);
        OpenFolder large(CWnd::FromHandle(host), kLarge, 1);
        OpenFolder small(CWnd::FromHandle(host), kSmall, 2);
        medians = Compare({[&] { large.Change(); }, [&] { large.Refresh(); }},
                          {[&] { small.Change(); }, [&] { small.Refresh(); }});
    }
    if (bOle)
        ::OleUninitialize();
    return medians;
});
} // namespace
