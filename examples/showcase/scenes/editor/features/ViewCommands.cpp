// The zoom and the grid.

#include <scenes/editor/EditorFrame.h>

namespace Showcase
{
namespace
{
// Passes the zoom and grid commands on to the page view. Nothing is stored here: each handler
// works from what the view reports at that moment, and the update handlers ask it again, so the
// menu also follows zoom changes made elsewhere.
constexpr double kZoomStep = 1.25;

class ViewCommands : public EditorFeature
{
public:
    using EditorFeature::EditorFeature;

private:
    // Steps multiply, so that a step out undoes a step in: 1 goes to 1.25, then to 1.5625, and
    // back the same way.
    void OnZoomIn() { m_view.SetZoom(m_view.GetZoom() * kZoomStep); }
    void OnZoomOut() { m_view.SetZoom(m_view.GetZoom() / kZoomStep); }
    void OnActualSize() { m_view.SetZoom(1); }
    void OnWholePage() { m_view.ShowWholePage(); }
    void OnGrid() { m_view.ShowGrid(!m_view.ShowsGrid()); }

    void OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_view.GetZoom() < PageView::kLargestZoom); }
    void OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_view.GetZoom() > PageView::kSmallestZoom); }
    // An exact comparison will do, as OnActualSize asks for exactly 1.
    void OnUpdateActualSize(CCmdUI* pCmdUI) { pCmdUI->SetRadio(m_view.GetZoom() == 1); }
    void OnUpdateWholePage(CCmdUI* pCmdUI) { pCmdUI->SetRadio(m_view.ShowsWholePage()); }
    void OnUpdateGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_view.ShowsGrid()); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ViewCommands, EditorFeature)
    ON_COMMAND(ID_VIEW_ZOOM_IN, &ViewCommands::OnZoomIn)
    ON_COMMAND(ID_VIEW_ZOOM_OUT, &ViewCommands::OnZoomOut)
    ON_COMMAND(ID_VIEW_ACTUAL_SIZE, &ViewCommands::OnActualSize)
    ON_COMMAND(ID_VIEW_WHOLE_PAGE, &ViewCommands::OnWholePage)
    ON_COMMAND(ID_VIEW_GRID, &ViewCommands::OnGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_IN, &ViewCommands::OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_OUT, &ViewCommands::OnUpdateZoomOut)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ACTUAL_SIZE, &ViewCommands::OnUpdateActualSize)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WHOLE_PAGE, &ViewCommands::OnUpdateWholePage)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID, &ViewCommands::OnUpdateGrid)
END_MESSAGE_MAP()

const EditorFeatures::Entry<ViewCommands> entry;
} // namespace
} // namespace Showcase
