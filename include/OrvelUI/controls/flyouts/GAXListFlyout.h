#pragma once

#include <OrvelUI/controls/flyouts/GAXFlyout.h>
#include <OrvelUI/controls/text/GAXStatic.h>

#include <memory>
#include <vector>

/// A list box that selects every item from the first down to the one under the pointer, and none once that has left.
class ORVELUI_API ActionListBox : public CListBox
{
public:
    ~ActionListBox() override { StopCapturing(); }

    void StopCapturing();

protected:
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnSetFocus(CWnd* pOldFocus);
    void OnCaptureChanged(CWnd* pNewOwner);

    DECLARE_MESSAGE_MAP()

private:
    void SelectFirst(int nCount);

    bool m_bCapturing = false;
};

/// The list under an Undo button: the pointer selects the first so many actions, and a footer counts them.
class ORVELUI_API GAXListFlyout : public GAXFlyout
{
    DECLARE_DYNAMIC(GAXListFlyout)

public:
    /// The observers get this code from the list's identifier whenever the flyout closes, also when it is cancelled.
    static constexpr WORD kClosedCode = 0xF82F;

    GAXListFlyout(BOOL bRaisedBorder, BOOL bHideOnRelease);
    ~GAXListFlyout() override;

    /// The noun begins the footer, as in "Undo 3 actions".
    void Init(UINT nListID, const CRect& rcCreateDim, LPCWSTR pszNoun);
    /// The strings are put in the list once, when the flyout's window is first shown.
    void AddString(LPCWSTR pszAction) { m_strings.emplace_back(pszAction); }

    /// How many actions the footer last counted.
    int GetActions() const { return m_nActions; }
    /// Null while the flyout has no window.
    ActionListBox* GetListBox() const { return m_pListBox.get(); }

    void Flyout(long x, long y, CWnd* pParent) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void CreateControls();
    void UpdateText();

    void OnDestroy();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LRESULT OnQueryFlyoutHide(WPARAM, LPARAM pPoint);

    DECLARE_MESSAGE_MAP()

private:
    void DestroyControls();

    std::unique_ptr<ActionListBox> m_pListBox;
    GAXStatic m_footer;
    CFont m_font;
    CString m_strNoun;
    std::vector<CString> m_strings;
    UINT m_nListID = 0;
    int m_nActions = 0;
};
