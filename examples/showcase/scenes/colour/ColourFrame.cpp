// Colours and the transform frame. Each tool of the scene is a panel of its own in the frame.

#include <app/Scene.h>
#include <app/StatusLine.h>
#include <scenes/colour/ColourIds.h>
#include <scenes/colour/picker/PickerPanel.h>
#include <scenes/colour/swatches/GalleryPanel.h>
#include <scenes/colour/swatches/SwatchPanel.h>
#include <scenes/colour/transform/TransformPanel.h>

namespace Showcase
{
namespace
{
class ColourFrame : public CFrameWnd
{
private:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        return m_status.Create(STATUSCLASSNAME, L"", WS_VISIBLE, CRect(), this, AFX_IDW_STATUS_BAR) &&
               m_picker.Create(this) && m_swatches.Create(this) && m_gallery.Create(this) &&
               m_transform.Create(this, AFX_IDW_PANE_FIRST);
    }

    /// The panels take their own commands.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (m_transform.m_hWnd && m_transform.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (m_picker.m_hWnd && m_picker.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    void OnSetFocus(CWnd*)
    {
        if (m_transform.m_hWnd)
            m_transform.SetFocus();
    }

    /// The mouse moves far more often than the hint changes.
    void ShowHint(LPCWSTR pszHint)
    {
        if (m_status.m_hWnd && m_status.GetWindowText() != pszHint)
            SetMessageText(pszHint);
    }

    StatusLine m_status;
    PickerPanel m_picker;
    SwatchPanel m_swatches;
    GalleryPanel m_gallery;
    TransformPanel m_transform{[this](LPCWSTR pszHint) { ShowHint(pszHint); }};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColourFrame, CFrameWnd)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

const Scene scene(L"colour", L"&Color and Transform", [] { return CreateSceneFrame<ColourFrame>(IDR_COLOUR); });
} // namespace
} // namespace Showcase
