#pragma once

#include <app/Registry.h>
#include <app/Scene.h>

#include <OrvelFramework/App.h>

namespace Showcase
{
/// Something that every scene gets, such as a menu. It lives as long as the application and is offered the commands
/// that a scene does not handle.
///
///     const AppFeatures::Entry<LookMenu> entry;
class AppFeature : public CCmdTarget
{
public:
    /// A scene's frame is about to be shown.
    virtual void OnSceneOpened(CFrameWnd& frame) = 0;
};

using AppFeatures = Registry<AppFeature>;

/// Puts a menu into a frame's menu bar, before Help. The bar takes it over.
void AddToMenuBar(CFrameWnd& frame, LPCWSTR pszTitle, HMENU hPopup);

/// Shows one scene at a time.
class ShowcaseApp : public CWinApp
{
public:
    explicit ShowcaseApp(const Scene& first) : m_pScene(&first) {}

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

private:
    bool OpenScene();
    bool CloseScene();

    void OnScene(UINT nID);
    void OnUpdateScene(CCmdUI* pCmdUI);
    void OnAbout();

    const Scene* m_pScene;
    const Scene* m_pNextScene = nullptr;
    std::vector<std::unique_ptr<AppFeature>> m_features;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
