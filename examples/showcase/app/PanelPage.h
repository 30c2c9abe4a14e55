#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/WindowQueries.h>

#include <algorithm>
#include <climits>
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
    /// Answers the room that they take. A panel that would reach past the screen's work area starts a new row; when the
    /// rows would be taller than the work area, as on a screen of a high resolution, each panel takes instead the
    /// highest place where it fits.
    CSize CreatePanels()
    {
        CRect work;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        Registry<Panel>::MakeAll(m_panels);
        std::vector<Panel*> panels;
        std::vector<CRect> places;
        for (const auto& pPanel : m_panels)
            if (pPanel->CreateIn(*this))
            {
                panels.push_back(pPanel.get());
                places.emplace_back(CPoint(), pPanel->GetWindowRect().Size());
            }
        CSize total = InRows(places, work.Width());
        if (total.cy + RoomAround() > work.Height())
            total = Packed(places, work.Width());
        for (size_t n = 0; n < panels.size(); ++n)
            panels[n]->SetWindowPos(&wndBottom, places[n].left, places[n].top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        return total;
    }

    /// Side by side, in as many rows as the width needs.
    static CSize InRows(std::vector<CRect>& places, int nWidth)
    {
        CSize total;
        CPoint at;
        int nRowHeight = 0;
        for (CRect& place : places)
        {
            if (at.x > 0 && at.x + place.Width() > nWidth)
            {
                at = CPoint(0, at.y + nRowHeight);
                nRowHeight = 0;
            }
            place.MoveToXY(at);
            at.x += place.Width();
            nRowHeight = std::max<int>(nRowHeight, place.Height());
            total.cx = std::max<int>(total.cx, place.right);
            total.cy = std::max<int>(total.cy, place.bottom);
        }
        return total;
    }

    /// Each in turn at the highest place, then the leftmost, where it fits below those before it.
    static CSize Packed(std::vector<CRect>& places, int nWidth)
    {
        std::vector<int> floor(std::max(nWidth, 1), 0);
        std::vector<int> edges{0};
        CSize total;
        for (CRect& place : places)
        {
            CPoint best(0, INT_MAX);
            for (const int x : edges)
            {
                // An edge at the right end leaves no room, even for a panel of no width.
                if (x > 0 && (x >= nWidth || x + place.Width() > nWidth))
                    continue;
                const auto from = floor.begin() + x;
                const int y = *std::max_element(from, from + std::max(std::min<int>(place.Width(), nWidth - x), 1));
                if (y < best.y || (y == best.y && x < best.x))
                    best = CPoint(x, y);
            }
            place.MoveToXY(best);
            std::fill(floor.begin() + place.left, floor.begin() + std::min<int>(place.right, nWidth), place.bottom);
            edges.push_back(place.right);
            total.cx = std::max<int>(total.cx, place.right);
            total.cy = std::max<int>(total.cy, place.bottom);
        }
        return total;
    }

    /// What the page's frame and strip take of the screen's height besides the panels.
    int RoomAround() const
    {
        return GetClientRect().Height() + ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYMENU) +
               2 * ::GetSystemMetrics(SM_CYSIZEFRAME);
    }
};
} // namespace Showcase
