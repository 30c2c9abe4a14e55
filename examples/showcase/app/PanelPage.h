#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/WindowQueries.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Showcase
{
/// A page of panels side by side, in as many rows as the screen's width needs, above the strip of controls that its
/// template describes. The panels are the child dialogs that entered themselves in `Registry<Panel>`, each with `bool
/// CreateIn(CWnd& page)`.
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
    /// Answers the room that they take. A panel that would reach past the screen's work area starts a new row.
    CSize CreatePanels()
    {
        CRect work;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        CSize total;
        CPoint at;
        int nRowHeight = 0;
        Registry<Panel>::MakeAll(m_panels);
        for (const auto& pPanel : m_panels)
        {
            if (!pPanel->CreateIn(*this))
                continue;
            const CSize size = pPanel->GetWindowRect().Size();
            if (at.x > 0 && at.x + size.cx > work.Width())
            {
                at = CPoint(0, at.y + nRowHeight);
                nRowHeight = 0;
            }
            pPanel->SetWindowPos(&wndBottom, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            at.x += size.cx;
            nRowHeight = std::max<int>(nRowHeight, size.cy);
            total.cx = std::max<int>(total.cx, at.x);
            total.cy = std::max<int>(total.cy, at.y + size.cy);
        }
        return total;
    }
};
} // namespace Showcase
