// The Options sheet, with the keyboard page, and the shortcuts that the editor's menus and keys follow.

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/options/OptionsIds.h>

#include <OrvelFramework/PropertySheet.h>
#include <OrvelShortcuts/Shortcuts.h>
#include <OrvelUI/dialogs/GAXOptionsManagerShortcuts.h>
#include <OrvelUI/dialogs/GAXPropSheet.h>

#include <vector>

namespace Showcase
{
namespace
{
constexpr LPCWSTR kShortcutsKey = L"Software\\OrvelUI\\Showcase\\Editor Shortcuts";

/// A sheet page filled by the library's keyboard page.
class KeyboardPage : public CPropertyPage
{
public:
    KeyboardPage() : CPropertyPage(IDD_EDITOR_KEYBOARD_PAGE), m_keyboard(nullptr, true, false) {}

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        if (m_keyboard.Create(m_keyboard.GetID(), this))
            m_keyboard.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        return TRUE;
    }

    void OnOK() override
    {
        if (m_keyboard.m_hWnd)
            m_keyboard.OnOK();
    }

    void OnReset() override
    {
        if (m_keyboard.m_hWnd)
            m_keyboard.SetCurrentProfile();
    }

private:
    GAXOptionsManagerShortcuts m_keyboard;
};

/// The menu's text without its mnemonic marks and the shortcut after its tab.
CString PlainText(const CString& strItem)
{
    CString strText = strItem;
    if (const int nTab = strText.Find(L'\t'); nTab >= 0)
        strText = strText.Left(nTab);
    strText.Replace(L"&&", L"\x01");
    strText.Remove(L'&');
    strText.Replace(L"\x01", L"&");
    strText.Replace(L"…", L"");
    return strText;
}

class Options : public EditorFeature
{
public:
    explicit Options(EditorFrame& frame) : EditorFeature(frame)
    {
        CMenu& tools = m_frame.Menu(L"&Tools");
        tools.AppendMenu(MF_STRING, ID_TOOLS_OPTIONS, L"&Options…");
        DeclareShortcuts();
    }

    ~Options() override { OrvelACC::ResetDeclarations(); }

private:
    /// Every command of the menu bar, under its menu, with the frame's accelerators as the defaults. The menus lose the
    /// shortcuts written into their texts, so that they show those of the store.
    void DeclareShortcuts()
    {
        OrvelACC::ResetDeclarations();
        const int nContext = OrvelACC::DeclareContext(L"Editor");
        const CMenu& bar = *m_frame.GetMenu();
        for (int nMenu = 0; nMenu < bar.GetMenuItemCount(); ++nMenu)
        {
            CString strMenu;
            bar.GetMenuString(nMenu, strMenu, MF_BYPOSITION);
            CMenu* pPopup = bar.GetSubMenu(nMenu);
            for (int nItem = 0; pPopup && nItem < pPopup->GetMenuItemCount(); ++nItem)
            {
                const UINT nID = pPopup->GetMenuItemID(nItem);
                if (nID == 0 || nID == UINT(-1))
                    continue;
                CString strItem;
                pPopup->GetMenuString(nItem, strItem, MF_BYPOSITION);
                OrvelACC::DeclareCommand(nContext, nID, PlainText(strMenu), PlainText(strItem));
                if (strItem.Find(L'\t') >= 0)
                    pPopup->ModifyMenu(nItem, MF_BYPOSITION | MF_STRING, nID, strItem.Left(strItem.Find(L'\t')));
            }
        }
        for (const ACCEL& entry : Accelerators())
        {
            WORD nModifiers = 0;
            if (entry.fVirt & FCONTROL)
                nModifiers |= HOTKEYF_CONTROL;
            if (entry.fVirt & FSHIFT)
                nModifiers |= HOTKEYF_SHIFT;
            if (entry.fVirt & FALT)
                nModifiers |= HOTKEYF_ALT;
            if (entry.fVirt & FVIRTKEY)
                OrvelACC::DeclareDefaultShortcut(nContext, entry.cmd, OrvelACC::Shortcut(entry.key, nModifiers));
        }
        OrvelACC::DeclareReservedShortcut(nContext, OrvelACC::Shortcut(VK_F1, 0));
        OrvelACC::SetStoreKey(kShortcutsKey);
    }

    std::vector<ACCEL> Accelerators() const
    {
        const HACCEL hTable = m_frame.m_hAccelTable;
        std::vector<ACCEL> entries(hTable ? ::CopyAcceleratorTable(hTable, nullptr, 0) : 0);
        if (!entries.empty())
            ::CopyAcceleratorTable(hTable, entries.data(), static_cast<int>(entries.size()));
        return entries;
    }

    void OnIdle() override
    {
        // The frame becomes the main window only once it is made; then the store's keys become its accelerators.
        if (!m_bKeysApplied && AfxGetApp()->m_pMainWnd == &m_frame)
        {
            m_bKeysApplied = true;
            OrvelACC::EnableAccelerators(OrvelACC::AcceleratorsEnabled());
        }
    }

    void OnOptions()
    {
        KeyboardPage keyboard;
        GAXPropSheet sheet(L"Options", &m_frame);
        sheet.HideButtons(false, true, true);
        sheet.AddPage(&keyboard);
        sheet.DoModal();
        m_frame.DrawMenuBar();
    }

    bool m_bKeysApplied = false;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Options, EditorFeature)
    ON_COMMAND(ID_TOOLS_OPTIONS, &Options::OnOptions)
END_MESSAGE_MAP()

// After the features that add menus of their own, so that their commands are listed too.
const EditorFeatures::Entry<Options> entry(EditorFeature::kTools + 50);
} // namespace
} // namespace Showcase
