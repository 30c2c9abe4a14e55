// showcase [--list] [--announce] [SCENE]
//
// --list prints the scenes' names. --announce prints "ready" when the scene is on the screen.

#include <app/ShowcaseApp.h>

#include <cstdio>

using namespace Showcase;

namespace
{
void PrintScenes()
{
    for (const Scene* pScene : Scene::All())
        std::printf("%ls\n", pScene->pszName);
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
        std::printf("There is no scene \"%ls\". There are:\n", name.data());
        PrintScenes();
        return EXIT_FAILURE;
    }

    AnnouncingApp app(*pScene, bAnnounce);
    app.SetRegistryKey(L"Orvel");
    return AfxWinMain(pszCommandLine, nCmdShow);
}
