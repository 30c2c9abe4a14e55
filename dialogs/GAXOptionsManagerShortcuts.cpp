/*
 * Lets the user edit keyboard shortcuts: a context, a profile and a command are picked, and a key
 * typed into the hot key box is assigned to that command. Assignments go to the OrvelACC library
 * at once, the modifier flag stays in the page until it is saved, and m_bDirty marks either as
 * unsaved. After a change the Update methods read the library and the controls again to refresh
 * the list, the buttons and the usage text. Before the user picks another profile, adds one or
 * closes with OK, SaveDirtyProfile settles the unsaved edits. A second, small dialog asks for the
 * name and base of a new profile.
 */
#include <OrvelUI/dialogs/GAXOptionsManagerShortcuts.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/ShortcutsIds.h>

#include <OrvelCommon/KTFileName.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/DataExchange.h>

namespace
{
/// The filter waits this long after the last keystroke before it refills the tree.
constexpr UINT_PTR kFilterTimer = 1;
// In milliseconds, counted anew from each change: edits at 0, 300 and 600 ms lead to one refill at
// about 1100 ms.
constexpr UINT kFilterDelay = 500;

// GetCurAccel returns this when no tree item is selected, and an item whose data is -1 reads the
// same. A command with the value 0 is therefore a real command, so test against this constant and
// not for zero.
constexpr int kNoCommand = -1;

/// The library's accelerators stay off until the last page is gone, however pages overlap.
int s_nLivingPages = 0;

/// The controls that only make sense with a modifiable profile and a command.
constexpr int kCommandControls[] = {IDC_GAX_SC_NEW_KEY_LABEL, IDC_GAX_SC_NEW_KEY};
} // namespace

BEGIN_MESSAGE_MAP(GAXOptionsManagerShortcuts, GAXPageDlg)
    ON_CBN_SELCHANGE(IDC_GAX_SC_CONTEXT, &GAXOptionsManagerShortcuts::OnCbnSelchangeContext)
    ON_NOTIFY(TVN_SELCHANGED, IDC_GAX_SC_COMMANDS, &GAXOptionsManagerShortcuts::OnSelchangeCommands)
    ON_LBN_SELCHANGE(IDC_GAX_SC_SHORTCUTS, &GAXOptionsManagerShortcuts::OnLbnSelchangeShortcuts)
    ON_CBN_SELCHANGE(IDC_GAX_SC_PROFILE, &GAXOptionsManagerShortcuts::OnCbnSelchangeProfile)
    ON_BN_CLICKED(IDC_GAX_SC_MODIFIER, &GAXOptionsManagerShortcuts::OnBnClickedModifier)
    ON_BN_CLICKED(IDC_GAX_SC_ASSIGN, &GAXOptionsManagerShortcuts::OnBnClickedAdd)
    ON_BN_CLICKED(IDC_GAX_SC_REMOVE, &GAXOptionsManagerShortcuts::OnBnClickedRemove)
    ON_BN_CLICKED(IDC_GAX_SC_CLEAR, &GAXOptionsManagerShortcuts::OnBnClickedClear)
    ON_BN_CLICKED(IDC_GAX_SC_NEW, &GAXOptionsManagerShortcuts::OnAddProfile)
    ON_BN_CLICKED(IDC_GAX_SC_DELETE, &GAXOptionsManagerShortcuts::OnDelProfile)
    ON_BN_CLICKED(IDC_GAX_SC_SAVE, &GAXOptionsManagerShortcuts::OnSaveProfile)
    ON_EN_CHANGE(IDC_GAX_SC_FILTER, &GAXOptionsManagerShortcuts::OnEnChangeFilter)
    ON_WM_TIMER()
END_MESSAGE_MAP()

GAXOptionsManagerShortcuts::GAXOptionsManagerShortcuts(CWnd*, bool bOfferModifierOption, bool bOfferPanOption)
    : GAXPageDlg(IDD_GAX_SHORTCUTS, GAXResourceModule()), m_bOfferModifierOption(bOfferModifierOption),
      m_bOfferPanOption(bOfferPanOption)
{
    // The count before this page is tested here, the count after it in the destructor. With two
    // overlapping pages it runs 0, 1, 2, 1, 0: only the first step up switches the accelerators
    // off and only the last step down switches them on.
    if (s_nLivingPages++ == 0)
        OrvelACC::EnableAccelerators(false);
}

GAXOptionsManagerShortcuts::~GAXOptionsManagerShortcuts()
{
    if (--s_nLivingPages == 0)
        OrvelACC::EnableAccelerators(true);
}

void GAXOptionsManagerShortcuts::DoDataExchange(CDataExchange* pDX)
{
    // DDX_Control attaches each control on the first exchange only. Later exchanges move just the
    // two check boxes and the filter text, so UpdateData(TRUE) is how handlers get the current
    // tick and filter into the members.
    GAXPageDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_GAX_SC_MODIFIER, m_bModifierRequired);
    DDX_Check(pDX, IDC_GAX_SC_PAN, m_bHoldSpaceToPan);
    DDX_Control(pDX, IDC_GAX_SC_CONTEXT, m_contexts);
    DDX_Control(pDX, IDC_GAX_SC_PROFILE, m_profiles);
    DDX_Control(pDX, IDC_GAX_SC_COMMANDS, m_commands);
    DDX_Control(pDX, IDC_GAX_SC_SHORTCUTS, m_shortcuts);
    DDX_Control(pDX, IDC_GAX_SC_NEW_KEY, m_hotKey);
    DDX_Text(pDX, IDC_GAX_SC_FILTER, m_strFilter);
}

BOOL GAXOptionsManagerShortcuts::OnInitDialog()
{
    GAXPageDlg::OnInitDialog();
    ReloadDialog();
    return TRUE;
}

void GAXOptionsManagerShortcuts::ReloadDialog()
{
    // The controls must be attached before they are filled; the first exchange writes the initial states.
    UpdateData(FALSE);
    // The order below matters. The context must be selected before RefillTree, which fills the
    // tree for the selected one, and the profile name must be known before UpdateCommand, which
    // asks IsModifiable about it. UpdateUsedIn comes after UpdateCommand because that empties the
    // hot key box it reads.
    m_bModifierRequired = OrvelACC::ShortcutsRequireModifier();
    OrvelACC::PopulateContextCombo(m_contexts);
    m_contexts.SetCurSel(0);
    m_strCurrentProfile = OrvelACC::GetCurrentProfile();
    OrvelACC::PopulateProfileCombo(m_profiles);
    if (CWnd* pPan = GetDlgItem(IDC_GAX_SC_PAN))
        pPan->ShowWindow(m_bOfferPanOption ? SW_SHOW : SW_HIDE);
    RefillTree(nullptr);
    UpdateCommand();
    UpdateUsedIn();
    UpdateData(FALSE);
}

bool GAXOptionsManagerShortcuts::IsModifiable() const
{
    // An empty box means that the last profile was deleted. An empty name is a profile like any other.
    const bool bHasProfile = !m_profiles.GetSafeHwnd() || m_profiles.GetCount() > 0;
    // Before the box has a window its count cannot be asked, so then the library alone decides.
    return bHasProfile && OrvelACC::CanModify(m_strCurrentProfile);
}

void GAXOptionsManagerShortcuts::RefillTree(LPCWSTR pszFilter)
{
    OrvelACC::PopulateCommandTree(m_contexts.GetCurSel(), m_commands, pszFilter);
}

void GAXOptionsManagerShortcuts::ClearHotKey()
{
    // Zero means neither key nor modifiers. UpdateButtons and UpdateUsedIn read this box, so
    // callers clear it before they call those two.
    m_hotKey.SendMessage(HKM_SETHOTKEY, 0);
}

OrvelACC::Shortcut GAXOptionsManagerShortcuts::FieldShortcut() const
{
    WORD nKey = 0;
    WORD nModifiers = 0;
    m_hotKey.GetHotKey(nKey, nModifiers);
    return OrvelACC::Shortcut(nKey, nModifiers);
}

void GAXOptionsManagerShortcuts::UpdateCommand()
{
    // The flag belongs to the profile, so it is read again from the library here, and the exchange
    // at the end shows it in the check box. A tick that has not been passed to the library is
    // replaced by this.
    m_bModifierRequired = OrvelACC::ShortcutsRequireModifier();
    if (m_bOfferModifierOption)
    {
        if (CWnd* pModifier = GetDlgItem(IDC_GAX_SC_MODIFIER))
            pModifier->ShowWindow(IsModifiable() ? SW_SHOW : SW_HIDE);
    }
    OrvelACC::PopulateShortcutList(m_contexts.GetCurSel(), GetCurAccel(), m_shortcuts);
    ClearHotKey();
    // Runs after the list is filled and the key is cleared, because Remove and Clear depend on the
    // list and Assign on the key.
    UpdateButtons();
    UpdateData(FALSE);
}

void GAXOptionsManagerShortcuts::UpdateProfile()
{
    // For a profile whose contents or identity changed under the page. The tree is refilled
    // without a filter, and this must come before UpdateCommand, which lists the shortcuts of the
    // selected tree item.
    RefillTree(nullptr);
    UpdateCommand();
}

void GAXOptionsManagerShortcuts::UpdateButtons()
{
    // Assign needs a modifiable profile, a selected command and a key that is valid and not
    // reserved. Remove needs a selected row, Clear at least one row. Save follows m_bDirty alone,
    // so a handler must set or reset that flag before it calls this method.
    const int nContext = m_contexts.GetCurSel();
    bool bReserved = false;
    bool bValid = true;
    if (m_hotKey.GetSafeHwnd())
    {
        const OrvelACC::Shortcut shortcut = FieldShortcut();
        bReserved = OrvelACC::ShortcutReservedInContext(nContext, shortcut);
        // The page's own flag is passed, not the library's, so ticking the modifier box changes at
        // once which keys can be assigned, even before a save.
        bValid = OrvelACC::IsValidKey(nContext, shortcut.m_nKey, shortcut.m_nModifiers, m_bModifierRequired);
    }
    const bool bModifiable = IsModifiable();
    const bool bCommand = CommandSelected() != 0;
    const bool bEditable = bModifiable && bCommand;

    auto enable = [this](int nID, bool bEnable) {
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bEnable);
    };
    if (CWnd* pDelete = GetDlgItem(IDC_GAX_SC_DELETE))
    {
        // One button has two roles. A modifiable profile with defaults shows the reset text, and
        // OnDelProfile makes the same HasDefaults test to pick the action. A profile that cannot
        // be modified shows the delete text on a disabled button.
        const bool bReset = bModifiable && OrvelACC::HasDefaults(m_strCurrentProfile);
        pDelete->SetWindowText(GAXLoadString(bReset ? IDS_GAX_SC_RESET : IDS_GAX_SC_DELETE));
        pDelete->EnableWindow(bModifiable);
    }
    enable(IDC_GAX_SC_SAVE, m_bDirty);
    enable(IDC_GAX_SC_ASSIGN, bEditable && !bReserved && bValid);
    enable(IDC_GAX_SC_REMOVE, bEditable && m_shortcuts.GetCurSel() >= 0);
    enable(IDC_GAX_SC_CLEAR, bEditable && m_shortcuts.GetCount() > 0);
    for (int nID : kCommandControls)
        enable(nID, bEditable);
}

void GAXOptionsManagerShortcuts::UpdateUsedIn()
{
    CString strText;
    // An empty key box leaves the text empty, which also wipes what an earlier key had shown.
    const OrvelACC::Shortcut shortcut = FieldShortcut();
    if (shortcut.m_nKey != 0)
    {
        const int nContext = m_contexts.GetCurSel();
        CString strCommand;
        if (OrvelACC::ShortcutUsedInContext(nContext, shortcut, strCommand))
            strText = strCommand;
        // A reserved or invalid key replaces the name of the command found above, since the key
        // cannot be assigned anyway. Only an assignable key goes on to the other contexts.
        if (OrvelACC::ShortcutReservedInContext(nContext, shortcut))
            strText = GAXLoadString(IDS_GAX_SC_RESERVED);
        else if (!OrvelACC::IsValidKey(nContext, shortcut.m_nKey, shortcut.m_nModifiers, m_bModifierRequired))
            strText = GAXLoadString(IDS_GAX_SC_MODIFIER_REQUIRED);
        else
            AppendUsesInOtherContexts(shortcut, nContext, strText);
    }
    SetDlgItemText(IDC_GAX_SC_USED_IN, strText);
}

void GAXOptionsManagerShortcuts::AppendUsesInOtherContexts(const OrvelACC::Shortcut& shortcut, int nContext,
                                                           CString& strText) const
{
    // Adds one line for each other context in which the key is taken. If the current context uses
    // it for "Open" and a context "Viewer" for "Zoom", the result is "Open", a line break and
    // "Zoom (Viewer)". If the current context does not use the key, the text starts with "Zoom
    // (Viewer)" and has no leading break.
    for (int nOther = 0; nOther < m_contexts.GetCount(); ++nOther)
    {
        CString strCommand;
        CString strContext;
        if (nOther == nContext || !OrvelACC::ShortcutUsedInContext(nOther, shortcut, strCommand) ||
            !OrvelACC::GetContextName(nOther, strContext))
            continue;
        if (!strText.IsEmpty())
            strText += L"\r\n";
        strText += strCommand + L" (" + strContext + L")";
    }
}

int GAXOptionsManagerShortcuts::GetCurAccel()
{
    const HTREEITEM hItem = m_commands.GetSafeHwnd() ? m_commands.GetSelectedItem() : nullptr;
    // The data is pointer-sized; commands and the group marker alike fit an int.
    return hItem ? static_cast<int>(m_commands.GetItemData(hItem)) : kNoCommand;
}

int GAXOptionsManagerShortcuts::CommandSelected()
{
    return GetCurAccel() != kNoCommand;
}

void GAXOptionsManagerShortcuts::SetCurrentProfile()
{
    // Besides a change of profile, this is called again for the same name to drop unsaved edits
    // from the library.
    OrvelACC::SetCurrentProfile(m_strCurrentProfile);
}

void GAXOptionsManagerShortcuts::SelectCurrentProfileInBox()
{
    // Names differ by letter case too, which the box's own search ignores.
    for (int nIndex = 0; nIndex < m_profiles.GetCount(); ++nIndex)
    {
        CString strName;
        m_profiles.GetLBText(nIndex, strName);
        if (strName == m_strCurrentProfile)
        {
            m_profiles.SetCurSel(nIndex);
            return;
        }
    }
    // No entry matches exactly, so the box shows no selection instead of a wrong profile.
    m_profiles.SetCurSel(-1);
}

bool GAXOptionsManagerShortcuts::SaveDirtyProfile(bool bAllowCancel)
{
    // Returns false only when the user cancels, and the caller must then leave the profile as it
    // is. A clean profile returns true without a question. This must run while m_strCurrentProfile
    // still names the edited profile, as that is the name it saves under.
    if (!m_bDirty)
        return true;
    const int nAnswer = AfxMessageBox(GAXLoadString(IDS_GAX_SC_SAVE_CHANGES),
                                      (bAllowCancel ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION);
    if (nAnswer == IDCANCEL)
        return false;
    if (nAnswer == IDYES)
    {
        // SaveProfile is given only a name, so the page's flag has to reach the library first.
        OrvelACC::SetShortcutsRequireModifier(m_bModifierRequired);
        OrvelACC::SaveProfile(m_strCurrentProfile);
    }
    // Reset before UpdateProfile, which ends in UpdateButtons and would otherwise leave Save
    // enabled after the edits were discarded.
    m_bDirty = false;
    if (nAnswer == IDNO)
    {
        // Discarded edits must not live on in the library to go out with the next save.
        SetCurrentProfile();
        UpdateProfile();
    }
    return true;
}

void GAXOptionsManagerShortcuts::OnCbnSelchangeContext()
{
    // Fetches the filter text. The timer of the filter box ends up here too, so typing a filter
    // has the same effect as choosing a context: the tree is refilled, and the selection and the
    // typed key are dropped.
    UpdateData(TRUE);
    RefillTree(m_strFilter);
    m_commands.Select(nullptr, TVGN_CARET);
    ClearHotKey();
    UpdateUsedIn();
    // Not every tree tells of a selection cleared by emptying it.
    OrvelACC::PopulateShortcutList(m_contexts.GetCurSel(), GetCurAccel(), m_shortcuts);
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnSelchangeCommands(NMHDR*, LRESULT* pResult)
{
    UpdateData(TRUE);
    OrvelACC::PopulateShortcutList(m_contexts.GetCurSel(), GetCurAccel(), m_shortcuts);
    ClearHotKey();
    UpdateUsedIn();
    UpdateButtons();
    if (pResult)
        *pResult = 0;
}

void GAXOptionsManagerShortcuts::OnLbnSelchangeShortcuts()
{
    UpdateData(TRUE);
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnBnClickedModifier()
{
    UpdateData(TRUE);
    // The new flag stays in the member for now; OnSaveProfile or the Yes answer in
    // SaveDirtyProfile hands it to the library. Until then it only steers the checks of this page.
    m_bDirty = true;
    UpdateUsedIn();
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnCbnSelchangeProfile()
{
    UpdateData(TRUE);
    CString strSelected;
    if (m_profiles.GetCurSel() >= 0)
        m_profiles.GetLBText(m_profiles.GetCurSel(), strSelected);
    // Picking the current profile again must not raise the save question.
    if (strSelected == m_strCurrentProfile)
        return;
    // The old name stays in m_strCurrentProfile until the question is settled, so Yes saves the
    // old profile and not the one just picked. On Cancel the box has already moved to the new
    // entry and is set back.
    if (SaveDirtyProfile(true))
    {
        m_strCurrentProfile = strSelected;
        SetCurrentProfile();
    }
    else
        SelectCurrentProfileInBox();
    RefillTree(nullptr);
    UpdateCommand();
}

void GAXOptionsManagerShortcuts::OnBnClickedAdd()
{
    const int nCommand = GetCurAccel();
    if (nCommand == kNoCommand)
        return;
    const int nContext = m_contexts.GetCurSel();
    WORD nKey = 0;
    WORD nModifiers = 0;
    m_hotKey.GetHotKey(nKey, nModifiers);
    const OrvelACC::Shortcut shortcut(nKey, nModifiers, m_hotKey.GetHotKeyName());
    // The key is first taken from whatever holds it in this context, then given to the selected
    // command. The removal names no command, so in the opposite order it could take away the new
    // assignment as well.
    OrvelACC::RemoveShortcutInContext(nContext, shortcut);
    OrvelACC::AddShortcut(nContext, nCommand, shortcut);
    OrvelACC::PopulateShortcutList(nContext, nCommand, m_shortcuts);
    m_bDirty = true;
    ClearHotKey();
    UpdateUsedIn();
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnBnClickedRemove()
{
    const int nCommand = GetCurAccel();
    const int nIndex = m_shortcuts.GetCurSel();
    if (nCommand == kNoCommand || nIndex < 0)
        return;
    // The row number is also the index that the library gets, so the list must stay in the order
    // in which PopulateShortcutList filled it. With three rows, removing row 1 makes the old row 2
    // the new row 1, and the row is deleted here to match.
    OrvelACC::RemoveShortcut(m_contexts.GetCurSel(), nCommand, nIndex);
    m_shortcuts.DeleteString(nIndex);
    m_bDirty = true;
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnBnClickedClear()
{
    if (AfxMessageBox(GAXLoadString(IDS_GAX_SC_CLEAR_COMMAND), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    const int nCommand = GetCurAccel();
    if (nCommand == kNoCommand)
        return;
    OrvelACC::ClearShortcuts(m_contexts.GetCurSel(), nCommand);
    m_shortcuts.ResetContent();
    m_bDirty = true;
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnAddProfile()
{
    UpdateData(TRUE);
    // Asked before the dialog opens, because a new profile becomes the current one and the edits
    // of the old one would be left behind.
    if (!SaveDirtyProfile(true))
        return;
    GAXAddNewProfileDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString strInvalid = KTFileName::GetInvalidCharacters(false, false);
    // A name with a character that a file name may not hold is refused after the dialog has
    // closed, and nothing has been created by then. The user has to start again with the New
    // button.
    if (dialog.m_strName.FindOneOf(strInvalid) >= 0)
    {
        CString strMessage;
        strMessage.Format(GAXLoadString(IDS_GAX_SC_BAD_NAME), dialog.m_strName.GetString());
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_strCurrentProfile = dialog.m_strName;
    // The profile must exist before it is made current, and the box is filled afterwards so that
    // it includes the new name.
    OrvelACC::CreateProfile(dialog.m_strName, dialog.m_strBase);
    SetCurrentProfile();
    OrvelACC::PopulateProfileCombo(m_profiles);
    UpdateCommand();
}

void GAXOptionsManagerShortcuts::OnDelProfile()
{
    UpdateData(TRUE);
    if (OrvelACC::HasDefaults(m_strCurrentProfile))
        ResetCurrentProfile();
    else
        DeleteCurrentProfile();
}

void GAXOptionsManagerShortcuts::ResetCurrentProfile()
{
    if (AfxMessageBox(GAXLoadString(IDS_GAX_SC_RESET_PROFILE), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    OrvelACC::ResetProfileToDefaults(m_strCurrentProfile);
    // Makes the library take up the reset profile again. The dirty flag goes next, since the
    // unsaved edits are gone, and the page is refreshed last from the new state.
    SetCurrentProfile();
    m_bDirty = false;
    UpdateProfile();
}

void GAXOptionsManagerShortcuts::DeleteCurrentProfile()
{
    if (AfxMessageBox(GAXLoadString(IDS_GAX_SC_DELETE_PROFILE), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    // Unsaved edits go with the profile, so no save question may follow for a name that no longer
    // exists.
    m_bDirty = false;
    OrvelACC::DeleteProfile(m_strCurrentProfile);
    const int nSelected = m_profiles.GetCurSel();
    if (nSelected >= 0)
        m_profiles.DeleteString(nSelected);
    // With no profile left there is nothing to edit, and IsModifiable disables the buttons that need one.
    m_strCurrentProfile.Empty();
    if (m_profiles.GetCount() > 0)
    {
        // Setting the selection from code sends no CBN_SELCHANGE, so the name and the library's
        // current profile have to be updated by hand. The first remaining entry takes over.
        m_profiles.SetCurSel(0);
        m_profiles.GetLBText(0, m_strCurrentProfile);
        SetCurrentProfile();
    }
    UpdateProfile();
}

void GAXOptionsManagerShortcuts::OnSaveProfile()
{
    UpdateData(TRUE);
    // As the Yes of the save question: the modifier setting belongs to the profile.
    OrvelACC::SetShortcutsRequireModifier(m_bModifierRequired);
    OrvelACC::SaveProfile(m_strCurrentProfile);
    m_bDirty = false;
    UpdateButtons();
}

void GAXOptionsManagerShortcuts::OnEnChangeFilter()
{
    // Restarts the wait, so the tree is not rebuilt for each letter typed.
    KillTimer(kFilterTimer);
    SetTimer(kFilterTimer, kFilterDelay, nullptr);
}

void GAXOptionsManagerShortcuts::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFilterTimer)
        return;
    // Windows timers repeat until they are killed. This one must fire once, or the tree would be
    // refilled and the selection lost every half second.
    KillTimer(kFilterTimer);
    OnCbnSelchangeContext();
}

BOOL GAXOptionsManagerShortcuts::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The hot key box reports a change as a command message with its own ID, whatever the
    // notification code. A non-null pHandlerInfo only asks who would handle a command, so nothing
    // is refreshed for it.
    if (nID == IDC_GAX_SC_NEW_KEY && !pHandlerInfo && m_hotKey.GetSafeHwnd())
    {
        UpdateButtons();
        UpdateUsedIn();
    }
    return GAXPageDlg::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL GAXOptionsManagerShortcuts::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && m_hotKey.GetSafeHwnd() &&
        ::GetFocus() == m_hotKey.GetSafeHwnd())
    {
        // Keys pressed in the hot key box go straight to it. The base class would otherwise get
        // them first and could treat them as dialog keys, for example Tab to move the focus.
        // Returning TRUE also stops the normal dispatch, so the box does not get the key twice.
        m_hotKey.SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return GAXPageDlg::PreTranslateMessage(pMsg);
}

void GAXOptionsManagerShortcuts::OnOK()
{
    // Without a Cancel button the question cannot stop the closing, so the result is not needed.
    // No discards the edits, and Yes saves them.
    SaveDirtyProfile(false);
    SetCurrentProfile();
    EndDialog(IDOK);
}

void GAXOptionsManagerShortcuts::OnCancel()
{
    // Posted, not sent: the parent handles it only after this method has returned, so the profile
    // below is set again before the parent reacts. That call drops unsaved edits without asking.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_COMMAND, IDCANCEL);
    SetCurrentProfile();
}

// The new-profile dialog.

IMPLEMENT_DYNAMIC(GAXAddNewProfileDlg, KTResourceDialog)

BEGIN_MESSAGE_MAP(GAXAddNewProfileDlg, KTResourceDialog)
    ON_BN_CLICKED(IDOK, &GAXAddNewProfileDlg::OnBnClickedOk)
END_MESSAGE_MAP()

GAXAddNewProfileDlg::GAXAddNewProfileDlg(CWnd* pParent)
    : KTResourceDialog(IDD_GAX_ADD_PROFILE, GAXResourceModule(), pParent)
{
}

void GAXAddNewProfileDlg::DoDataExchange(CDataExchange* pDX)
{
    KTResourceDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GAX_AP_BASE, m_bases);
    DDX_Control(pDX, IDC_GAX_AP_NAME, m_name);
    DDX_Text(pDX, IDC_GAX_AP_NAME, m_strName);
}

BOOL GAXAddNewProfileDlg::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();
    OrvelACC::PopulateProfileCombo(m_bases);
    // The entry for "no base" takes index 0 and moves each profile down by one, which
    // OnBnClickedOk relies on. It also guarantees that there is something to select when no
    // profile exists.
    m_bases.InsertString(0, GAXLoadString(IDS_GAX_SC_NO_BASE));
    if (m_bases.GetCurSel() < 0)
        m_bases.SetCurSel(0);
    return TRUE;
}

void GAXAddNewProfileDlg::OnBnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    // The dialog stays open on a name that is taken, so the user can correct it.
    if (OrvelACC::ProfileExists(m_strName))
    {
        AfxMessageBox(GAXLoadString(IDS_GAX_SC_PROFILE_EXISTS), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int nBase = m_bases.GetCurSel();
    m_strBase.Empty();
    // Index 0 is the "no base" entry and -1 means no selection; both leave the base empty. The
    // text is read before EndDialog, while the box still exists, and OnAddProfile picks it up from
    // the member.
    if (nBase > 0)
        m_bases.GetLBText(nBase, m_strBase);
    EndDialog(IDOK);
}
