#pragma once

#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>

#include <OrvelFramework/Wnd.h>

namespace Showcase
{
/// A strip along the bottom of the colour frame: a gallery of three sample documents, written to the temporary folder
/// with a foreign file beside them that the gallery refuses, and a preview window that shows the document clicked.
class GalleryPanel : public CWnd
{
public:
    BOOL Create(CWnd* pParent);

    GAXKTFFSwWnd& GetGallery() { return m_gallery; }
    GAXKTFFPreviewWnd& GetPreview() { return m_preview; }
    /// How many files the gallery refused.
    int GetRefused() const { return m_nRefused; }

private:
    void AddDocuments();
    void ShowSelected();

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSizeParent(WPARAM, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    GAXKTFFSwWnd m_gallery;
    GAXKTFFPreviewWnd m_preview;
    int m_nRefused = 0;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
