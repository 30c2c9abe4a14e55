#pragma once

#include <app/ShowcaseIds.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/FrameWnd.h>

#include <memory>
#include <string_view>
#include <vector>

namespace Showcase
{
/// One window of the showcase. Defining one of these in any file adds it to the menu and to the command line.
///
///     const Scene scene(L"lists", L"&Lists and Trees", [] { return CreatePageFrame<ListsPage>(IDD_LISTS); });
struct Scene
{
    /// `pfnCreate` answers a frame that has its window and its size, and is still hidden; or null.
    Scene(LPCWSTR pszSceneName, LPCWSTR pszMenuText, CFrameWnd* (*pfnCreate)());

    /// In the order of their names.
    static const std::vector<const Scene*>& All();
    static const Scene* Find(std::wstring_view name);

    LPCWSTR pszName;
    LPCWSTR pszTitle;
    CFrameWnd* (*create)();
};

/// Loads a new frame, and centres it at a size in pixels of a 96 DPI screen. Answers it, or null when it is gone.
CFrameWnd* LoadSceneFrame(CFrameWnd* pFrame, UINT nIDResource, CSize size);

/// A frame of any class, with the menu, title and accelerators of a resource identifier.
template <class Frame>
CFrameWnd* CreateSceneFrame(UINT nIDResource = IDR_SHOWCASE, CSize size = CSize(1000, 700))
{
    return LoadSceneFrame(new Frame, nIDResource, size);
}

/// A frame that is filled by one dialog, and passes commands to it. The template has the styles WS_CHILD and
/// DS_CONTROL.
CFrameWnd* CreatePageFrame(std::unique_ptr<CDialog> pPage, UINT nIDTemplate, UINT nIDResource = IDR_SHOWCASE);

template <class Page>
CFrameWnd* CreatePageFrame(UINT nIDTemplate, UINT nIDResource = IDR_SHOWCASE)
{
    // Enter and Escape would end the page as they end a dialog.
    class LastingPage : public Page
    {
        void OnOK() override {}
        void OnCancel() override {}
    };
    return CreatePageFrame(std::make_unique<LastingPage>(), nIDTemplate, nIDResource);
}

/// Pixels of this screen for those of a 96 DPI one.
int Scaled(int nPixels);
} // namespace Showcase
