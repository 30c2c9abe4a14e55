#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/WindowQueries.h>

#include <algorithm>
#include <memory>
#include <utility>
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
    /// Answers the room that they take. A panel that would reach past the screen starts another row.
    CSize CreatePanels()
    {
        const int nMostWidth = ::GetSystemMetrics(SM_CXSCREEN) - 4 * ::GetSystemMetrics(SM_CXSIZEFRAME);
        CSize total;
        CPoint place;
        int nRowHeight = 0;
        Registry<Panel>::MakeAll(m_panels);
        for (const auto& pPanel : m_panels)
        {
            if (!pPanel->CreateIn(*this))
                continue;
            const CSize size = pPanel->GetWindowRect().Size();
            if (place.x > 0 && place.x + size.cx > nMostWidth)
                place = CPoint(0, place.y + std::exchange(nRowHeight, 0));
            pPanel->SetWindowPos(&wndBottom, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            place.x += size.cx;
            nRowHeight = std::max<int>(nRowHeight, size.cy);
            total.cx = std::max<int>(total.cx, place.x);
            total.cy = std::max<int>(total.cy, place.y + nRowHeight);
        }
        return total;
    }
};
} // namespace Showcase
