#include <scenes/editor/features/docking/EditorPane.h>

namespace Showcase
{
namespace
{
constexpr int kLeastWidth = 178;
constexpr int kBestWidth = 220;

CSize ScaledSize(int cx, int cy)
{
    return {Scaled(cx), Scaled(cy)};
}
} // namespace

EditorPane::EditorPane(EditorFrame& frame, UINT nID, Home home, int nLeastHeight, int nBestHeight)
    : Pane(static_cast<int>(nID), static_cast<int>(nID) - ID_PANE_FIRST, ScaledSize(kLeastWidth, nLeastHeight),
           ScaledSize(kBestWidth, nBestHeight), ScaledSize(kBestWidth, nBestHeight)),
      m_frame(frame), m_document(frame.GetDocument()), m_view(frame.GetView()), m_home(home)
{
    // The lowest panes are the first to give way in a small window.
    SetAutoCollapseOrder(static_cast<int>(home));
}

CString EditorPane::GetTitle() const
{
    CString strCommand;
    strCommand.LoadString(GetId());
    return strCommand.Mid(strCommand.Find(L'\n') + 1);
}

/// The editor's shortcuts come before the pane's dialog keys, which would swallow them.
BOOL EditorPane::PreTranslateMessage(MSG* pMsg)
{
    return m_frame.TranslateShortcut(*pMsg) || Pane::PreTranslateMessage(pMsg);
}
} // namespace Showcase
