#pragma once

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/docking/DockingIds.h>

#include <OrvelUI/dock/DockPane.h>

namespace Showcase
{
/// A tool window of the editor. Each enters itself, in the order of the first layout:
///
///     const EditorPanes::Entry<LayersPane> entry(ID_PANE_LAYERS);
class EditorPane : public GAX::Dock::Pane
{
public:
    /// Where a pane is in the first layout. Panes with one home share a shed.
    enum class Home
    {
        Accordion,
        LowerLeft,
        UpperRight,
        MiddleRight,
        LowerRight
    };

    /// The heights are the least and the preferred one, in pixels of a 96 DPI screen.
    EditorPane(EditorFrame& frame, UINT nID, Home home, int nLeastHeight, int nBestHeight);

    Home GetHome() const { return m_home; }
    CString GetTitle() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    EditorFrame& m_frame;
    Document& m_document;
    PageView& m_view;

private:
    Home m_home;
};

using EditorPanes = Registry<EditorPane, EditorFrame&>;
} // namespace Showcase
