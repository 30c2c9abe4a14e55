#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXPageDlg.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/TreeCtrl.h>
#include <OrvelShortcuts/Shortcuts.h>

/// The "Keyboard" page of a host's options: the user picks a shortcut profile, a context and a command, sees the
/// command's shortcuts, presses a new combination and sees where it is used, and assigns, removes or clears shortcuts;
/// profiles are created from another, saved, deleted or reset to their defaults. The shortcuts live in the shortcut
/// library, whose accelerators are off while the page exists so that the field can capture every key.
class ORVELUI_API GAXOptionsManagerShortcuts : public GAXPageDlg
{
public:
    /// The parent is not used. The flags offer the "Modifier key required" and "Hold space bar to pan" check boxes.
    GAXOptionsManagerShortcuts(CWnd* pParent, bool bOfferModifierOption, bool bOfferPanOption);
    ~GAXOptionsManagerShortcuts() override;

    /// Fills every control from the library, as when the page opens.
    void ReloadDialog();
    /// Shows the selected command's shortcuts, clears the field, and enables the buttons to match.
    void UpdateCommand();
    /// Refills the command tree without a filter, then UpdateCommand.
    void UpdateProfile();
    /// Enables each control by the profile, the selected command and the key in the field.
    void UpdateButtons();
    /// Says where the key in the field is used, or why it cannot be assigned.
    void UpdateUsedIn();
    /// Asks whether to store unsaved edits. False only when the user cancels; No reloads the stored profile.
    bool SaveDirtyProfile(bool bAllowCancel);
    /// The selected tree item's data; -1 without a selection.
    int GetCurAccel();
    /// Whether the selected tree item is a command.
    int CommandSelected();
    /// Makes the page's current profile the library's, reloading it.
    void SetCurrentProfile();

    void OnCbnSelchangeContext();
    void OnSelchangeCommands(NMHDR* pNotify, LRESULT* pResult);
    void OnLbnSelchangeShortcuts();
    void OnCbnSelchangeProfile();
    void OnBnClickedModifier();
    void OnBnClickedAdd();
    void OnBnClickedRemove();
    void OnBnClickedClear();
    void OnAddProfile();
    void OnDelProfile();
    void OnSaveProfile();
    void OnEnChangeFilter();
    void OnTimer(UINT_PTR nIDEvent);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    /// Asks about unsaved edits without a Cancel, and ends the page with IDOK.
    void OnOK() override;
    /// Cancels the options dialog that holds the page.
    void OnCancel() override;

    /// The state of "Hold space bar to pan", for the host to read; the page does nothing else with it.
    bool m_bHoldSpaceToPan = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    bool IsModifiable() const;
    void RefillTree(LPCWSTR pszFilter);
    void ClearHotKey();
    void SelectCurrentProfileInBox();
    void ResetCurrentProfile();
    void DeleteCurrentProfile();
    /// Adds a line "command (context)" for each other context where the shortcut is used.
    void AppendUsesInOtherContexts(const OrvelACC::Shortcut& shortcut, int nContext, CString& strText) const;
    OrvelACC::Shortcut FieldShortcut() const;

    bool m_bOfferModifierOption;
    bool m_bOfferPanOption;
    bool m_bDirty = false;
    bool m_bModifierRequired = true;
    CString m_strCurrentProfile;
    CString m_strFilter;
    CComboBox m_contexts;
    CComboBox m_profiles;
    CTreeCtrl m_commands;
    CListBox m_shortcuts;
    OrvelACC::ACCHotKeyCtrl m_hotKey;
};

/// Asks for a new profile's name and the profile it starts from. After IDOK, m_strName holds the name and m_strBase
/// the base, empty for none.
class ORVELUI_API GAXAddNewProfileDlg : public KTResourceDialog
{
    DECLARE_DYNAMIC(GAXAddNewProfileDlg)

public:
    explicit GAXAddNewProfileDlg(CWnd* pParent);

    CString m_strName;
    CString m_strBase;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOk();

    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_bases;
    CEdit m_name;
};
