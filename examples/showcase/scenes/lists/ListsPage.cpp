/*
 * Registers the lists scene and gives its panels their shared steps: writing to the news line, and
 * swapping a template frame for a control.
 */
#include "ListsIds.h"
#include "ListsPanel.h"

#include <app/PanelPage.h>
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
    // Read before the frame is destroyed, while it still has neighbours.
    m_hBeforeVacated = ::GetWindow(hFrame, GW_HWNDPREV);
    ::DestroyWindow(hFrame);
    return rc;
}

void ListsPanel::TakePlace(CWnd& control) const
{
    // Null when the frame had no sibling before it.
    if (m_hBeforeVacated)
        ::SetWindowPos(control, m_hBeforeVacated, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

namespace
{
/// The panels side by side, above the news line that the template describes.
using ListsPage = PanelPage<ListsPanel>;

const Scene scene(L"lists", L"&Lists and Trees", [] { return CreatePageFrame<ListsPage>(IDD_LISTS); });
} // namespace
} // namespace Showcase
