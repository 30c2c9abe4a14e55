#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/toolbars/customise/GAXToolBarCustomiseDlg.h>

#include <OrvelFramework/Controls.h>

class CControlBar;

/// The page of toolbars: shows and hides them with check marks, makes, renames and deletes user toolbars, gives a
/// default toolbar its default buttons again or the whole frame its default layout, and switches tooltips.
class ORVELUI_API GAXToolBarBarsPage : public GAXToolBarPage
{
public:
    GAXToolBarBarsPage(CWnd* pParent, CWnd* pOwner);

    /// Lists the manager's toolbars, each checked while it shows, and selects the first.
    void FillToolBarList();
    /// The item of a toolbar identifier, or -1.
    int FindIndex(UINT nID) const;
    /// The selected item's bar of the frame, and its index; 0, with the bar null, when there is none.
    int GetCurBar(CControlBar*& pBar, int* pIndex);
    CFrameWnd* GetFrameWnd() const;

    /// The longest toolbar name.
    static constexpr int kMostNameLength = 128;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnCheckChange();
    void OnSelChange();
    void OnNameKillFocus();
    void OnReset();
    void OnDelete();
    void OnNew();
    void OnResetAll();
    void OnShowToolTips();
    LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);

    CCheckListBox m_list;

    DECLARE_MESSAGE_MAP()

private:
    static bool IsUserBar(UINT nID);
};

/// Asks for the name of a new toolbar; an empty one is allowed. After IDOK it is in m_strName.
class ORVELUI_API GAXNewToolBarDlg : public KTResourceDialog
{
public:
    GAXNewToolBarDlg();

    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    /// OK is enabled exactly while a name is typed.
    void OnNameChange();

    DECLARE_MESSAGE_MAP()
};
