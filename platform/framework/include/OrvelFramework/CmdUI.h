#pragma once

#include <OrvelFramework/Base.h>

class CCmdTarget;
class CMenu;
class CWnd;

/// Stands for the menu item or control of a command while an ON_UPDATE_COMMAND_UI handler says how it should look.
/// As it is, it acts on item `m_nIndex` of `m_pMenu`, or else on the window `m_pOther`; bars derive their own.
class ORVELFRAMEWORK_API CCmdUI
{
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);

    /// 0 clears, 1 checks, 2 is indeterminate. A window that is no button is left alone.
    virtual void SetCheck(int nCheck = 1);

    /// As SetCheck, but a menu item shows a dot.
    virtual void SetRadio(BOOL bOn = TRUE);

    /// A menu item becomes a text item again if it was owner-drawn, and keeps its state and data.
    virtual void SetText(LPCTSTR pszText);

    /// Lets the next target on the command's route have its say too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    /// Runs the target's update handler for `m_nID`, and answers whether there was one. With `bDisableIfNoHandler`, an
    /// item that the handler neither enabled nor disabled is enabled exactly if the target can carry out the command.
    /// The identifiers 0 and -1 stand for no command: they are skipped, with the answer TRUE.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;    ///< The item's position in its menu or bar.
    UINT m_nIndexMax = 0; ///< The number of items there.
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr; ///< Set when the item opens a sub-menu, whose first command is then `m_nID`.
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE; ///< Every override of Enable sets this.
    BOOL m_bContinueRouting = FALSE;
};
