#pragma once

#include <OrvelUI/controls/buttons/GAXButton.h>
#include <OrvelUI/controls/flyouts/GAXFlyout.h>

#include <memory>
#include <vector>

class GAXToolBarButton;

/// A grid of bitmap buttons, whose clicks reach the observers as commands. The buttons go with the flyout's window:
/// once that has been destroyed, the flyout has no slots left.
class ORVELUI_API GAXButtonFlyout : public GAXFlyout
{
    DECLARE_DYNAMIC(GAXButtonFlyout)

public:
    /// The gaps lie between the buttons and round them.
    GAXButtonFlyout(long nHorizontalGap, long nVerticalGap, long nColumns, CSize buttonSize, long nButtons,
                    BOOL bRaisedBorder, BOOL bHideOnRelease);
    ~GAXButtonFlyout() override;

    /// Each puts a new button in a slot, and ignores a slot that does not exist. Of a text of two lines, the second is
    /// the button's tip.
    void InitButton(long nIndex, UINT nUp, UINT nDisabled, UINT nID, BOOL bStretch, GAXButton::ButtonStyle style,
                    LPCWSTR pszText);
    void InitButton(long nIndex, UINT nUp, UINT nDown, UINT nFly, UINT nDisabled, UINT nID, BOOL bStretch,
                    GAXButton::ButtonStyle style, LPCWSTR pszText);
    /// The first such button, or null. It stays the flyout's.
    GAXButton* GetButtonFromID(UINT nID) const;

    /// A flyout that belongs to a toolbar button describes the button under the pointer in the status line.
    void AttachToolPartButton(GAXToolBarButton* pButton) { m_pToolPartButton = pButton; }
    GAXToolBarButton* GetToolPartButton() const { return m_pToolPartButton; }

    void Flyout(long x, long y, CWnd* pParent) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void OnDestroy();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    LRESULT OnButtonEnter(WPARAM nID, LPARAM pButton);
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);

    /// Whether a command has passed since the flyout was shown.
    BOOL m_bCommandSent = FALSE;
    /// The one that the pointer entered last, kept only for a toolbar button's flyout.
    GAXButton* m_pHoveredButton = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void Fill(long nIndex, std::unique_ptr<GAXButton> pButton, GAXButton::ButtonStyle style);
    CPoint CellCorner(long nColumn, long nRow) const;
    int BorderWidth() const { return m_bRaisedBorder ? 2 : 1; }
    void ShowButtons(int nCmdShow);
    void DestroyButtons();

    CSize m_buttonSize;
    CSize m_gap;
    long m_nColumns;
    /// Null in a slot that has not been filled.
    std::vector<std::unique_ptr<GAXButton>> m_buttons;
    GAXToolBarButton* m_pToolPartButton = nullptr;
};
