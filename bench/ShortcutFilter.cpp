#include "Benchmark.h"

#include <OrvelFramework/TreeCtrl.h>
#include <OrvelShortcuts/Shortcuts.h>

namespace
{
constexpr int kGroups = 40;
constexpr int kCommandsPerGroup = 50;
constexpr UINT kFirstCommand = 1000;

CString GroupName(int nGroup)
{
    return CString::Formatted(L"Group %d", nGroup);
}

CString CommandName(int nGroup, int nCommand)
{
    return CString::Formatted(L"Command %d of group %d", nCommand, nGroup);
}

/// The same items as the library's tree: the groups at the root and their commands under them, with the drawing held
/// back meanwhile, as the library does.
void FillSystemTree(CTreeCtrl& tree)
{
    tree.SetRedraw(FALSE);
    tree.DeleteAllItems();
    UINT nID = kFirstCommand;
    for (int nGroup = 0; nGroup < kGroups; ++nGroup)
    {
        const HTREEITEM hGroup = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, GroupName(nGroup), 0, 0, 0, 0,
                                                 static_cast<LPARAM>(OrvelACC::kNotACommand), TVI_ROOT, TVI_LAST);
        for (int nCommand = 0; nCommand < kCommandsPerGroup; ++nCommand)
            tree.InsertItem(TVIF_TEXT | TVIF_PARAM, CommandName(nGroup, nCommand), 0, 0, 0, 0, nID++, hGroup, TVI_LAST);
        tree.Expand(hGroup, TVE_EXPAND);
    }
    tree.SetRedraw(TRUE);
    tree.Invalidate();
}

const Benchmark shortcutFilter("shortcut-filter", 2.0, [] {
    const HostWindow host;
    CWnd* pParent = CWnd::FromHandle(host);

    OrvelACC::ResetDeclarations();
    const int nContext = OrvelACC::DeclareContext(L"Main");
    UINT nID = kFirstCommand;
    for (int nGroup = 0; nGroup < kGroups; ++nGroup)
    {
        for (int nCommand = 0; nCommand < kCommandsPerGroup; ++nCommand)
            OrvelACC::DeclareCommand(nContext, nID++, GroupName(nGroup), CommandName(nGroup, nCommand));
    }
    OrvelACC::SetStoreKey(L"Software\\OrvelUI Benchmarks\\Shortcuts");

    constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    CTreeCtrl libraryTree;
    libraryTree.Create(kTreeStyle, CRect(10, 10, 260, 400), pParent, 1);
    CTreeCtrl systemTree;
    systemTree.Create(kTreeStyle, CRect(270, 10, 520, 400), pParent, 2);

    // A filter that every command matches, so that both trees hold every item and the match is part of the work.
    const Medians medians = Compare([&] { OrvelACC::PopulateCommandTree(nContext, libraryTree, L"COMMAND"); },
                                    [&] { FillSystemTree(systemTree); });
    OrvelACC::ResetDeclarations();
    return medians;
});
} // namespace
