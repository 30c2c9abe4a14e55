#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>

namespace Showcase
{
/// A column of the `units` scene, to the right of the page's own controls: a child dialog with the styles WS_CHILD
/// and DS_CONTROL, which enters itself.
///
///     const UnitsPanels::Entry<MeasuresPanel> entry(1);
class UnitsPanel : public CDialog
{
public:
    explicit UnitsPanel(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    bool CreateIn(CWnd& page) { return Create(m_nIDTemplate, &page); }

protected:
    /// Shows what has just happened in the page's news line.
    void Announce(const CString& text) const;

    // Enter and Escape would end the panel as they end a dialog.
    void OnOK() override {}
    void OnCancel() override {}

private:
    UINT m_nIDTemplate;
};

using UnitsPanels = Registry<UnitsPanel>;
} // namespace Showcase
