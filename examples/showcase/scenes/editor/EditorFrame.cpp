/*
 * Passes what happens to the editor's frame window on to a list of features, in the order of the
 * list, and then to the base class. Open fills the list once the frame and its view have windows,
 * and calls OnOpened in a second pass, when the list is complete. Messages and commands stop at
 * the first feature that takes them, while layout, idle time and closing go to the whole list. The
 * document and the view belong to the frame, and features hold references to them.
 */
#include <scenes/editor/EditorFrame.h>

#include <app/ShowcaseApp.h>

#include <algorithm>

namespace Showcase
{
namespace
{
const Scene scene(L"editor", L"&Editor", [] {
    CFrameWnd* pFrame = CreateSceneFrame<EditorFrame>(IDR_EDITOR, CSize(1220, 840));
    if (pFrame)
        static_cast<EditorFrame*>(pFrame)->Open();
    return pFrame;
});
} // namespace

EditorFeature::EditorFeature(EditorFrame& frame)
    : m_frame(frame), m_document(frame.GetDocument()), m_view(frame.GetView())
{
}

BEGIN_MESSAGE_MAP(EditorFrame, Base)
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

EditorFrame::~EditorFrame()
{
    // A feature may use those that were made before it.
    while (!m_features.empty())
        m_features.pop_back();
}

CMenu& EditorFrame::Menu(LPCWSTR pszTitle)
{
    const CMenu& bar = *GetMenu();
    for (int nItem = 0; nItem < bar.GetMenuItemCount(); ++nItem)
    {
        CString strTitle;
        // The text includes the ampersand, so "&View" and "View" count as two different menus.
        bar.GetMenuString(nItem, strTitle, MF_BYPOSITION);
        if (strTitle == pszTitle)
            return *bar.GetSubMenu(nItem);
    }
    const HMENU hPopup = ::CreatePopupMenu();
    AddToMenuBar(*this, pszTitle, hPopup);
    return *CMenu::FromHandle(hPopup);
}

void EditorFrame::Open()
{
    EditorFeatures::MakeAll(m_features, *this);
    for (const auto& pFeature : m_features)
        pFeature->OnOpened();
    RecalcLayout();
}

void EditorFrame::RecalcLayout(BOOL bNotify)
{
    // While this flag is set, the features are not asked for their margins again.
    if (m_bInRecalcLayout)
        return;
    // The margins have to be claimed before the base class divides up the frame, since it works
    // with m_rectBorder.
    for (const auto& pFeature : m_features)
        pFeature->OnLayout(m_rectBorder);
    Base::RecalcLayout(bNotify);
}

LRESULT EditorFrame::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    for (const auto& pFeature : m_features)
        pFeature->OnIdle();
    return Base::OnIdleUpdateCmdUI(wParam, lParam);
}

BOOL EditorFrame::DestroyWindow()
{
    for (const auto& pFeature : m_features)
        pFeature->OnClosing();
    return Base::DestroyWindow();
}

BOOL EditorFrame::PreTranslateMessage(MSG* pMsg)
{
    const auto consumes = [&](const auto& pFeature) { return pFeature->PreTranslateMessage(*pMsg); };
    return std::ranges::any_of(m_features, consumes) || Base::PreTranslateMessage(pMsg);
}

BOOL EditorFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const auto handles = [&](const auto& pFeature) { return pFeature->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo); };
    return std::ranges::any_of(m_features, handles) || Base::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL EditorFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // The view starts with no size and gets one from the layout, where this identifier marks the
    // pane that fills the space left over.
    return m_view.Create(nullptr, L"Page", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this,
                         AFX_IDW_PANE_FIRST);
}

void EditorFrame::OnSetFocus(CWnd*)
{
    if (m_view.m_hWnd)
        m_view.SetFocus();
}
} // namespace Showcase
