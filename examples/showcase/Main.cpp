// showcase [--list] [--announce] [SCENE]
//
// --list prints the scenes' names. --announce prints "ready" when the scene is on the screen. A name that is no scene's
// ends it with kUnknownScene, after the names and the Scene menu's titles beside them.

#include <app/ShowcaseApp.h>

#include <cstdio>
#include <string>

using namespace Showcase;

namespace
{
constexpr int kUnknownScene = 2;

void PrintScenes()
{
    for (const Scene* pScene : Scene::All())
        std::printf("%ls\n", pScene->pszName);
}

void PrintScenesAndTitles()
{
    for (const Scene* pScene : Scene::All())
    {
        std::wstring title = pScene->pszTitle;
        std::erase(title, L'&');
        std::printf("    %-12ls %ls\n", pScene->pszName, title.c_str());
    }
}

class AnnouncingApp : public ShowcaseApp
{
public:
    AnnouncingApp(const Scene& scene, bool bAnnounce) : ShowcaseApp(scene), m_bAnnounce(bAnnounce) {}

    BOOL OnIdle(LONG lCount) override
    {
        const BOOL bMore = ShowcaseApp::OnIdle(lCount);
        if (!bMore && std::exchange(m_bAnnounce, false))
        {
            std::puts("ready");
            std::fflush(stdout);
        }
        return bMore;
    }

private:
    bool m_bAnnounce;
};
} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR pszCommandLine, int nCmdShow)
{
    std::wstring_view name = L"editor";
    bool bAnnounce = false;
    for (const std::wstring_view argument : std::span(__wargv + 1, __argc - 1))
    {
        if (argument == L"--list")
        {
            PrintScenes();
            return EXIT_SUCCESS;
        }
        if (argument == L"--announce")
            bAnnounce = true;
        else
            name = argument;
    }

    const Scene* pScene = Scene::Find(name);
    if (!pScene)
    {
        std::printf("There is no scene \"%ls\". These are the scenes, with their titles in the Scene menu:\n",
                    name.data());
        PrintScenesAndTitles();
        return kUnknownScene;
    }

    AnnouncingApp app(*pScene, bAnnounce);
    app.SetRegistryKey(L"Orvel");
    return AfxWinMain(pszCommandLine, nCmdShow);
}
