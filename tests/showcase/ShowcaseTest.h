#pragma once

#include <support/Support.h>

#include <OrvelFramework/HandleMap.h>

#include <app/ShowcaseApp.h>

/// The base of fixtures that drive the sample host, in the test's own process.
class ShowcaseTest : public UiTest
{
protected:
    /// Starts the application on a scene. It keeps its settings for as long as the test lasts.
    CFrameWnd& Open(std::wstring_view name)
    {
        Close();
        const CProfileStore settings = AfxGetApp()->GetProfileStore();
        const Showcase::Scene* pScene = Showcase::Scene::Find(name);
        if (!pScene)
            throw std::runtime_error("There is no scene " + ToUtf8(name));

        m_app.emplace(*pScene).SetProfileStore(settings);
        if (!m_app->InitInstance())
            throw std::runtime_error("The scene " + ToUtf8(name) + " did not open");
        user.Settle();
        return Frame();
    }

    /// The frame of the scene that is open now.
    CFrameWnd& Frame() { return dynamic_cast<CFrameWnd&>(*m_app->m_pMainWnd); }

    void Close()
    {
        user.Leave();
        if (m_app && m_app->m_pMainWnd)
        {
            m_app->m_pMainWnd->PostMessage(WM_CLOSE);
            user.Settle();
        }
        m_app.reset();
        // The scene's windows are gone, and the test holds nothing of theirs: the temporary wrappers go as the
        // application's idle time would free them, or a test that opens scenes again and again would pile them up.
        FreeTemporaryWrappers();
    }

    void TearDown() override { Close(); }

private:
    std::optional<Showcase::ShowcaseApp> m_app;
};
