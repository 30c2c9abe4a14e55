#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>

namespace Showcase
{
/// One column of the `controls` scene: a child dialog with the styles WS_CHILD and DS_CONTROL, which enters itself.
///
///     const ControlsPanels::Entry<ValuesPanel> entry(1);
class ControlsPanel : public CDialog
{
public:
    explicit ControlsPanel(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    bool CreateIn(CWnd& page) { return Create(m_nIDTemplate, &page); }

    /// Follows the page's "Enabled" box. The base enables or disables every child.
    virtual void EnableControls(bool bEnable);

protected:
    /// Shows what has just happened at the foot of the page.
    void Announce(const CString& text) const;
    /// Takes a frame of the template away, and answers where it was.
    CRect Vacate(UINT nID);

    // Enter and Escape would end the panel as they end a dialog.
    void OnOK() override {}
    void OnCancel() override {}

private:
    UINT m_nIDTemplate;
};

using ControlsPanels = Registry<ControlsPanel>;
} // namespace Showcase
