#pragma once

#include <OrvelUI/foundation/GAXResizeDlgUtils.h>

#include <OrvelCommon/KTPropertySheet.h>

#include <cstdint>
#include <utility>
#include <vector>

/// The library's property sheet. Beside what the system's does, it can be resized with its pages, hide or rename its
/// standard buttons, keep a band under the tabs for a derived sheet's own controls, add buttons at the left, open help
/// through the application, and remember its page and place in a record that the caller keeps.
class ORVELUI_API GAXPropSheet : public KTBasePropertySheet, public GAXResizeDlgUtils
{
    DECLARE_DYNAMIC(GAXPropSheet)

public:
    /// Where a sheet was, for the next one. It belongs to the caller and outlives the sheet.
    struct ActivePageMemory
    {
        /// 0: none remembered; below 100, a page index; from 100 on, the identifier of a GAXPageDlg page.
        uint32_t nPage = 0;
        /// The last window rectangle, in screen coordinates; an empty width is none.
        RECT rcWindow{};
    };

    explicit GAXPropSheet(UINT nIDCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);
    explicit GAXPropSheet(LPCWSTR pszCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);

    /// Takes effect when the sheet is shown. A hidden Cancel leaves its place to OK; Escape still cancels.
    void HideButtons(bool bHideCancel, bool bHideApply = false, bool bHideHelp = false);
    /// Retitles a standard button when the sheet opens. A button that the sheet lacks is left alone.
    void ChangeButtonText(UINT nID, UINT nIDText);
    void ChangeButtonText(UINT nID, const CString& text);
    /// The topic that F1 and the Help button open through CWinApp::WinHelp; 0 leaves help to the pages.
    void SetHelpId(UINT nHelpID) { m_nHelpID = nHelpID; }
    /// Call before the sheet is made.
    void SetResizeable(bool bResizeable, bool bMaximizeBox = false);
    /// Opens on the remembered page and place, and records them when the window goes.
    void RememberActivePage(ActivePageMemory* pMemory);

    /// The page shown; once the window is gone, the one remembered, or -1 without a record.
    int GetFinalActiveIndex();
    /// The identifier of the page at an index, or UINT(-1) for a page that is no GAXPageDlg. A bad index throws
    /// CInvalidArgException.
    UINT IndexToPageId(int nPage);
    /// The first page with the identifier, or -1.
    int PageIdToIndex(UINT nID);
    /// False only when the sheet has an Apply button, and it is disabled.
    bool IsModified() const;

    /// As the base's, and anchored to stretch with a resizable sheet that is open.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);

    INT_PTR DoModal() override;
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0) override;
    BOOL OnInitDialog() override;

protected:
    static constexpr UINT kTabID = 0x3020;
    static constexpr UINT kLowerDivider = 0x3026;
    static constexpr UINT kUpperDivider = 0x3027;

    /// Keeps a band of this height under the tabs, or inside them, for the derived sheet's controls. Call before the
    /// sheet is made; the band is in m_rcGap afterwards.
    void SetGap(int nHeight, CSize margin, bool bInsideTab);
    /// A push button at the left of the button row, as tall and wide as OK. Answers its window.
    HWND CreateButton(LPCWSTR pszText, UINT nID, DWORD dwStyle);

    BOOL OnHelp(UINT nID);
    BOOL OnHelpInfo(HELPINFO* pInfo);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    void OnCancel();
    LRESULT OnSetCurSel(WPARAM, LPARAM);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int m_nGap = 0;
    CSize m_gapMargin;
    bool m_bGapInsideTab = false;
    /// In the sheet's client coordinates, or the tab control's when the band is inside it.
    CRect m_rcGap;
    bool m_bHideHelp = false;
    bool m_bHideApply = false;
    bool m_bHideCancel = false;
    UINT m_nHelpID = 0;
    bool m_bResizeable = false;
    bool m_bMaximizeBox = false;
    /// Set by modeless sheets: Cancel closes, and keeps a place in the button row.
    bool m_bModeless = false;

    DECLARE_MESSAGE_MAP()

private:
    void OpenOnRememberedPage();
    void MakeGap();
    void DoButtonPosChanges();
    void MakeResizeable();
    void FollowSize();

    std::vector<std::pair<UINT, CString>> m_buttonTexts;
    ActivePageMemory* m_pMemory = nullptr;
    RECT* m_pRemembered = nullptr;
    bool m_bAnchored = false;
};
