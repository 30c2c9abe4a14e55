#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/WindowQueries.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Showcase
{
/// A page of panels side by side, above the strip of controls that its template describes. The panels are the child
/// dialogs that entered themselves in `Registry<Panel>`, each with `bool CreateIn(CWnd& page)`.
template <class Panel>
class PanelPage : public CDialog
{
protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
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

    std::vector<std::unique_ptr<Panel>> m_panels;

private:
    /// Answers the room that they take.
    CSize CreatePanels()
    {
        CSize total;
        Registry<Panel>::MakeAll(m_panels);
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
};
} // namespace Showcase
