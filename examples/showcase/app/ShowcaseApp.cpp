/*
 * Runs the application with one scene's frame as the main window and replaces that frame when
 * another scene is chosen. The menu command only notes the choice; OnIdle later closes the old
 * frame and, if it went, opens the new one. Features are made once, before the first frame, then
 * add to each frame as it opens and are asked about commands ahead of the application itself.
 */
#include <app/ShowcaseApp.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/Menu.h>

#include <algorithm>

namespace Showcase
{
namespace
{
// Identifiers count up in the order of Scene::All(), so OnScene and OnUpdateScene get the index
// back by subtraction: the third scene is 202, index 2.
HMENU CreateSceneMenu()
{
    CMenu menu;
    menu.CreatePopupMenu();
    UINT nID = ID_SCENE_FIRST;
    for (const Scene* pScene : Scene::All())
        menu.AppendMenu(MF_STRING, nID++, pScene->pszTitle);
    // Detaching keeps the CMenu's destructor from destroying the popup that the caller receives.
    return menu.Detach();
}
} // namespace

void AddToMenuBar(CFrameWnd& frame, LPCWSTR pszTitle, HMENU hPopup)
{
    CMenu* pBar = frame.GetMenu();
    if (!pBar)
    {
        ::DestroyMenu(hPopup);
        return;
    }
    // The last item is taken to be Help. With three items the popup goes in at position 2 and Help
    // moves to 3.
    pBar->InsertMenu(pBar->GetMenuItemCount() - 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup),
                     pszTitle);
    frame.DrawMenuBar();
}

BEGIN_MESSAGE_MAP(ShowcaseApp, CWinApp)
    ON_COMMAND_RANGE(ID_SCENE_FIRST, ID_SCENE_LAST, &ShowcaseApp::OnScene)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SCENE_FIRST, ID_SCENE_LAST, &ShowcaseApp::OnUpdateScene)
    ON_COMMAND(ID_APP_ABOUT, &ShowcaseApp::OnAbout)
END_MESSAGE_MAP()

BOOL ShowcaseApp::InitInstance()
{
    InitCommonControls();
    AppFeatures::MakeAll(m_features);
    return OpenScene();
}

BOOL ShowcaseApp::OnIdle(LONG lCount)
{
    // The scene changes here, where none of the old frame's handlers is running.
    if (const Scene* pNext = std::exchange(m_pNextScene, nullptr); pNext && CloseScene())
    {
        // The current scene changes only once the old frame is gone. If the frame refuses to
        // close, the request is already cleared and the scene stays.
        m_pScene = pNext;
        if (!OpenScene())
            AfxPostQuitMessage(EXIT_FAILURE);
    }
    return CWinApp::OnIdle(lCount);
}

BOOL ShowcaseApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const auto handles = [&](const auto& pFeature) { return pFeature->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo); };
    return std::ranges::any_of(m_features, handles) || CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool ShowcaseApp::OpenScene()
{
    CFrameWnd* pFrame = m_pScene->create();
    if (!pFrame)
        return false;

    m_pMainWnd = pFrame;
    pFrame->SetIcon(LoadIcon(IDR_SHOWCASE), TRUE);
    // Features go first: each menu is inserted just before the last item, so the Scene menu ends
    // up to the right of theirs.
    for (const auto& pFeature : m_features)
        pFeature->OnSceneOpened(*pFrame);
    AddToMenuBar(*pFrame, L"&Scene", CreateSceneMenu());
    pFrame->ActivateFrame(m_nCmdShow);
    pFrame->SetForegroundWindow();
    pFrame->UpdateWindow();
    return true;
}

/// The frame is closed as the user would close it, so that it saves its layout, and it may refuse.
bool ShowcaseApp::CloseScene()
{
    // The framework ends the application when its main window is destroyed, so the frame gives up
    // that role before it is told to close, and gets it back if it survives.
    CWnd* pFrame = std::exchange(m_pMainWnd, nullptr);
    // The frame object may be deleted during WM_CLOSE, so the watch is asked afterwards and not
    // the frame.
    const WindowWatch watch(*pFrame);
    pFrame->SendMessage(WM_CLOSE);
    if (watch.IsAlive())
        m_pMainWnd = pFrame;
    return !watch.IsAlive();
}

void ShowcaseApp::OnScene(UINT nID)
{
    m_pNextScene = Scene::All().at(nID - ID_SCENE_FIRST);
}

void ShowcaseApp::OnUpdateScene(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(Scene::All().at(pCmdUI->m_nID - ID_SCENE_FIRST) == m_pScene);
}

void ShowcaseApp::OnAbout()
{
    CDialog(IDD_ABOUT).DoModal();
}
} // namespace Showcase
