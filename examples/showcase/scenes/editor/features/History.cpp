// New, Undo and Redo.

#include <scenes/editor/EditorFrame.h>

#include <vector>

namespace Showcase
{
namespace
{
/// The command of the frame's shortcut for a key pressed with the modifiers that are down now, or 0.
UINT ShortcutCommand(HACCEL hShortcuts, const MSG& msg)
{
    if (!hShortcuts || msg.message != WM_KEYDOWN)
        return 0;
    std::vector<ACCEL> shortcuts(static_cast<size_t>(::CopyAcceleratorTableW(hShortcuts, nullptr, 0)));
    ::CopyAcceleratorTableW(hShortcuts, shortcuts.data(), static_cast<int>(shortcuts.size()));
    const auto isDown = [](int nKey) { return ::GetKeyState(nKey) < 0; };
    const BYTE modifiers =
        (isDown(VK_CONTROL) ? FCONTROL : 0) | (isDown(VK_SHIFT) ? FSHIFT : 0) | (isDown(VK_MENU) ? FALT : 0);
    for (const ACCEL& shortcut : shortcuts)
    {
        if ((shortcut.fVirt & FVIRTKEY) && shortcut.key == msg.wParam &&
            (shortcut.fVirt & (FCONTROL | FSHIFT | FALT)) == modifiers)
            return shortcut.cmd;
    }
    return 0;
}

class History : public EditorFeature
{
public:
    using EditorFeature::EditorFeature;

private:
    /// The system runs no shortcut while a window holds the mouse, so the undo key of a drag is looked for here.
    bool PreTranslateMessage(MSG& msg) override
    {
        if (!m_view.IsDragging() || ShortcutCommand(m_frame.m_hAccelTable, msg) != ID_EDIT_UNDO_CHANGE)
            return false;
        OnUndo();
        return true;
    }

    void OnNew()
    {
        m_view.CancelDrag();
        m_document.Reset();
        m_view.ShowWholePage();
    }

    /// In a drag the change being made is the last one, and so the one that an undo takes back. The history is left
    /// alone until the release, which would otherwise record over what was undone or redone.
    void OnUndo()
    {
        if (m_view.IsDragging())
            m_view.CancelDrag();
        else
            m_document.Undo();
    }

    void OnRedo()
    {
        if (!m_view.IsDragging())
            m_document.Redo();
    }

    void OnUpdateUndo(CCmdUI* pCmdUI) { Offer(*pCmdUI, L"&Undo", m_document.UndoName(), m_view.IsDragging()); }
    void OnUpdateRedo(CCmdUI* pCmdUI)
    {
        Offer(*pCmdUI, L"&Redo", m_view.IsDragging() ? CString() : m_document.RedoName());
    }

    /// A menu item names the change, and keeps its shortcut.
    static void Offer(CCmdUI& ui, const CString& strVerb, const CString& strChange, bool bAlways = false)
    {
        ui.Enable(bAlways || !strChange.IsEmpty());
        if (!ui.m_pMenu)
            return;

        CString strOld;
        ui.m_pMenu->GetMenuString(ui.m_nIndex, strOld, MF_BYPOSITION);
        const int nTab = strOld.Find(L'\t');
        ui.SetText((strChange.IsEmpty() ? strVerb : strVerb + L" " + strChange) +
                   (nTab < 0 ? CString() : strOld.Mid(nTab)));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(History, EditorFeature)
    ON_COMMAND(ID_FILE_NEW_DRAWING, &History::OnNew)
    ON_COMMAND(ID_EDIT_UNDO_CHANGE, &History::OnUndo)
    ON_COMMAND(ID_EDIT_REDO_CHANGE, &History::OnRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO_CHANGE, &History::OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO_CHANGE, &History::OnUpdateRedo)
END_MESSAGE_MAP()

const EditorFeatures::Entry<History> entry;
} // namespace
} // namespace Showcase
