/*
 * Builds the page of the controls scene and defines what its panels inherit from ControlsPanel. A
 * click on the "Enabled" box runs from the page down to each panel's EnableControls, while news
 * runs the other way, from a panel's Announce into a text on its parent, the page.
 */
#include "ControlsIds.h"
#include "ControlsPanel.h"

#include <app/PanelPage.h>
#include <app/Scene.h>

#include <OrvelFramework/WindowQueries.h>

namespace Showcase
{
void ControlsPanel::EnableControls(bool bEnable)
{
    for (const HWND hChild : ChildrenOf(m_hWnd))
        ::EnableWindow(hChild, bEnable);
}

void ControlsPanel::Announce(const CString& text) const
{
    GetParent()->SetDlgItemText(IDC_CONTROLS_NEWS, text);
}

CRect ControlsPanel::Vacate(UINT nID)
{
    // Measured while the window still exists, and in the panel's own coordinates, so that a
    // replacement can be created there.
    const CRect rc = WindowRectIn(::GetDlgItem(m_hWnd, nID), m_hWnd);
    GetDlgItem(nID)->DestroyWindow();
    return rc;
}

namespace
{
/// The panels side by side, above the strip that the template describes.
class ControlsPage : public PanelPage<ControlsPanel>
{
protected:
    BOOL OnInitDialog() override
    {
        const BOOL bFocusSet = PanelPage::OnInitDialog();
        CheckDlgButton(IDC_CONTROLS_ENABLED, BST_CHECKED);
        return bFocusSet;
    }

private:
    void OnEnabledClicked()
    {
        for (const auto& pPanel : m_panels)
            pPanel->EnableControls(IsDlgButtonChecked(IDC_CONTROLS_ENABLED));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsPage, CDialog)
    ON_BN_CLICKED(IDC_CONTROLS_ENABLED, &ControlsPage::OnEnabledClicked)
END_MESSAGE_MAP()

const Scene scene(L"controls", L"Buttons and &Values", [] { return CreatePageFrame<ControlsPage>(IDD_CONTROLS); });
} // namespace
} // namespace Showcase
