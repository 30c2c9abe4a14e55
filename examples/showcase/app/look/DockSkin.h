#pragma once

#include <OrvelUI/dock/DockRenderer.h>

namespace Showcase::Skin
{
/// Brings into the skin those parts of the dock that have no style: the front tab, the lines between tabs and upright
/// accordion headers. While the skin is off it draws what its base does.
class DockRenderer : public GAX::Dock::Renderer
{
public:
    using Renderer::DrawShedTab;
    using Renderer::Renderer;

    DWORD GetHolderColour() const override;
    DWORD GetTitleColour() const override;

    void DrawShedTab(CDC& dc, const CRect& rc, bool bFront, GAX::Dock::Pane* pPane) override;
    void DrawShedTabSeparator(CDC& dc, const CRect& rcTab, bool bFront) override;
    void DrawVerticalAccordionHeader(CDC& dc, const CRect& rc, CString& strText, int nTextBottom,
                                     bool bDrawGripper) override;
};
} // namespace Showcase::Skin
