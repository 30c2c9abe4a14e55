#include "ListsIds.h"
#include "ListsPanel.h"

#include <app/Scene.h>

#include <OrvelFramework/WindowQueries.h>

namespace Showcase
{
void ListsPanel::Announce(const CString& text) const
{
    GetParent()->SetDlgItemText(IDC_LISTS_NEWS, text);
}

CRect ListsPanel::Vacate(UINT nID)
{
    const HWND hFrame = ::GetDlgItem(m_hWnd, nID);
    const CRect rc = WindowRectIn(hFrame, m_hWnd);
    m_hBeforeVacated = ::GetWindow(hFrame, GW_HWNDPREV);
    ::DestroyWindow(hFrame);
    return rc;
}

void ListsPanel::TakePlace(CWnd& control) const
{
    if (m_hBeforeVacated)
        ::SetWindowPos(control, m_hBeforeVacated, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

namespace
{
/// The panels side by side, above the news line that the template describes.
class ListsPage : public CDialog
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

private:
    /// Answers the room that they take.
    CSize CreatePanels()
    {
        CSize total;
        ListsPanels::MakeAll(m_panels);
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

    std::vector<std::unique_ptr<ListsPanel>> m_panels;
};

const Scene scene(L"lists", L"&Lists and Trees", [] { return CreatePageFrame<ListsPage>(IDD_LISTS); });
} // namespace
} // namespace Showcase
