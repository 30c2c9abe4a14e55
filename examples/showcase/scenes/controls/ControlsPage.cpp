#include "ControlsIds.h"
#include "ControlsPanel.h"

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
    const CRect rc = WindowRectIn(::GetDlgItem(m_hWnd, nID), m_hWnd);
    GetDlgItem(nID)->DestroyWindow();
    return rc;
}

namespace
{
/// The panels side by side, above the strip that the template describes.
class ControlsPage : public CDialog
{
protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CheckDlgButton(IDC_CONTROLS_ENABLED, BST_CHECKED);

        const CSize strip = GetClientRect().Size();
        const std::vector<HWND> stripItems = ChildrenOf(m_hWnd);
        const CSize panels = CreatePanels();
        for (const HWND hItem : stripItems)
        {
            const CRect rc = WindowRectIn(hItem, m_hWnd);
            ::SetWindowPos(hItem, HWND_BOTTOM, rc.left, rc.top + panels.cy, 0, 0, SWP_NOSIZE);
        }
        MoveWindow(0, 0, std::max(panels.cx, strip.cx), panels.cy + strip.cy);
        return TRUE;
    }

private:
    /// Answers the room that they take.
    CSize CreatePanels()
    {
        CSize total;
        ControlsPanels::MakeAll(m_panels);
        for (const auto& pPanel : m_panels)
        {
            if (!pPanel->CreateIn(*this))
                continue;

            pPanel->SetWindowPos(&wndBottom, total.cx, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            total.cx += pPanel->GetWindowRect().Width();
            total.cy = std::max<int>(total.cy, pPanel->GetWindowRect().Height());
        }
        return total;
    }

    void OnEnabledClicked()
    {
        for (const auto& pPanel : m_panels)
            pPanel->EnableControls(IsDlgButtonChecked(IDC_CONTROLS_ENABLED));
    }

    std::vector<std::unique_ptr<ControlsPanel>> m_panels;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsPage, CDialog)
    ON_BN_CLICKED(IDC_CONTROLS_ENABLED, &ControlsPage::OnEnabledClicked)
END_MESSAGE_MAP()

const Scene scene(L"controls", L"Buttons and &Values", [] { return CreatePageFrame<ControlsPage>(IDD_CONTROLS); });
} // namespace
} // namespace Showcase
