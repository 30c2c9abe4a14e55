#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>
#include <OrvelUI/toolbars/customise/GAXToolBarCustomiseDlg.h>

#include <OrvelFramework/Controls.h>

#include <memory>
#include <vector>

class GAXToolBarManager;

/// The bar of one category on the command page. Its buttons are always copied when dragged, never take a drop, and
/// show no command state; their tooltips are the commands' own.
class ORVELUI_API GAXCustomiseToolBar : public GAXToolBar
{
    DECLARE_DYNCREATE(GAXCustomiseToolBar)

public:
    /// Made in customise mode.
    GAXCustomiseToolBar();

    bool GetDragMode() const override { return true; }
    int AcceptDrop() const override { return 0; }
    /// The category shows commands, not their state: nothing is asked of the frame.
    void UpdateButton(int nIndex) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    /// Asks for the text through TTN_NEEDTEXT.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    /// The part of the command's string after its first line feed; not handled when there is no string.
    BOOL OnToolTipText(UINT nID, NMHDR* pNotify, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};

/// A named list of commands shown together on the command page, with the bar that shows them. The list is the
/// caller's, and must outlive the group; the bar is the group's.
class ORVELUI_API GAXBtnGroup : public CObject
{
public:
    GAXBtnGroup(const CString& strName, int nCount, const UINT* pButtons);
    ~GAXBtnGroup() override;

    /// Makes the bar as a child of `pParent`. Non-zero when it holds at least one button.
    virtual int CreateGroupBar(CWnd* pParent, GAXToolBarManager* pMgr, UINT nID) = 0;
    /// Places and wraps the bar in a rectangle of its parent.
    virtual void LayoutGroupBar(const CRect& rc);
    virtual void EnableGroupConfigMode(int bEnable);

    /// The name without its first "&".
    CString GetDisplayName() const;
    const CString& GetName() const { return m_strName; }
    GAXToolBar* GetBar() const { return m_pBar.get(); }

protected:
    std::unique_ptr<GAXToolBar> m_pBar;
    CString m_strName;
    int m_nCount;
    const UINT* m_pButtons;
};

/// A group whose bar is a GAXCustomiseToolBar.
class ORVELUI_API GAXTBBtnGroup : public GAXBtnGroup
{
public:
    GAXTBBtnGroup(const CString& strName, int nCount, const UINT* pButtons);

    int CreateGroupBar(CWnd* pParent, GAXToolBarManager* pMgr, UINT nID) override;
    void LayoutGroupBar(const CRect& rc) override;
    void EnableGroupConfigMode(int bEnable) override;
};

/// The page of commands: a list of categories, and the buttons of the chosen one, which the user drags onto any
/// toolbar. While it is the active page the manager is in customise mode and the frame's toolbars stay usable beside
/// the dialog. Without a manager it shows no buttons.
class ORVELUI_API GAXToolBarCmdPage : public GAXToolBarPage
{
public:
    GAXToolBarCmdPage(CWnd* pParent, CWnd* pOwner);
    ~GAXToolBarCmdPage() override;

    /// Appends a category. The list is not copied, and must outlive the page.
    void DefineBtnGroup(const CString& strName, int nCount, const UINT* pButtons);
    /// The name is a string of the host's.
    void DefineBtnGroup(UINT nNameID, int nCount, const UINT* pButtons);
    /// Shows the command's status text, without its "|" marks; -1 clears it.
    void SetDescription(UINT nID);
    using GAXPageDlg::SetDescription;

    /// Group bars have identifiers from here downwards.
    static constexpr UINT kFirstGroupBarID = 0xE8AF;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    /// A bar of the frame, else a group bar with a window; null for none.
    GAXToolBar* GetControlBar(UINT nID) const;
    /// The first entry of the map for the command; null when none, or for no map.
    static const GAXBtnMapEntry* GetMapEntryFromID(UINT nID, const GAXBtnMapEntry* pMap);
    void Initialize();

    BOOL OnInitDialog() override;
    void OnCategoryChange();
    LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);

    std::vector<std::unique_ptr<GAXBtnGroup>> m_groups;
    int m_nCurrentGroup = -1;
    /// Kept for deriving hosts; the page itself never fills it.
    std::unique_ptr<BYTE[]> m_pBuffer;
    CListBox m_categories;

    DECLARE_MESSAGE_MAP()

private:
    void EndCustomising();
    GAXBtnGroup* GroupAt(int nIndex) const;
};
