#pragma once

#include <app/Registry.h>

#include <OrvelFramework/Dialog.h>

namespace Showcase
{
/// A column of the `lists` scene: a child dialog with the styles WS_CHILD and DS_CONTROL, which enters itself.
///
///     const ListsPanels::Entry<CombosPanel> entry(1);
class ListsPanel : public CDialog
{
public:
    explicit ListsPanel(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    bool CreateIn(CWnd& page) { return Create(m_nIDTemplate, &page); }

protected:
    /// Shows what has just happened in the page's news line.
    void Announce(const CString& text) const;
    /// Takes a frame of the template away, and answers where it was.
    CRect Vacate(UINT nID);
    /// Puts a control in the stacking order where the frame last vacated was, so that the keys reach it after its
    /// label.
    void TakePlace(CWnd& control) const;

    // Enter and Escape would end the panel as they end a dialog.
    void OnOK() override {}
    void OnCancel() override {}

private:
    UINT m_nIDTemplate;
    HWND m_hBeforeVacated = nullptr;
};

using ListsPanels = Registry<ListsPanel>;
} // namespace Showcase
