// Opening and painting a pop-up of forty owner-drawn items with images, against a plain system menu of forty items.
// Each owner ends the menu as soon as it has been shown and waits for input.

#include "Benchmark.h"
#include "CommandImageIds.h"

#include <OrvelUI/bars/frames/GAXFrameWnd.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>

namespace
{
constexpr int kItems = 40;
constexpr UINT kFirstCommand = 32771;

/// Ends every menu that it owns once the menu is idle, which is after the pop-up has painted.
template <class Frame>
class MenuOwner : public Frame
{
public:
    MenuOwner()
    {
        this->Create(nullptr, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200));
        m_menu.CreatePopupMenu();
        for (int i = 0; i < kItems; ++i)
            m_menu.AppendMenu(MF_STRING, kFirstCommand + i, CString::Formatted(L"Command &%d", i + 1));
    }

    ~MenuOwner() override { this->DestroyWindow(); }

    void Open() { ::TrackPopupMenu(m_menu, TPM_RETURNCMD, 320, 10, 0, this->m_hWnd, nullptr); }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ENTERIDLE && wParam == MSGF_MENU)
            ::EndMenu();
        return Frame::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}

    CMenu m_menu;
};

const Benchmark menuOpen("menu-open", 2.0, [] {
    GAXBitmapManager images(16, 16);
    for (UINT nID = kFirstCommand; nID < kFirstCommand + kItems; ++nID)
        images.AddBitmap(nID, IDB_COMMAND_IMAGE);
    // The benchmarks share one manager. Its hook, which gives the pop-ups their border, is part of what is timed.
    const bool bWasHooked = GAXMenuMgr::ms_hHookOldMenuCbtFilter != nullptr;
    GAXMenuMgr& menus = *GAXMenuMgr::Instance();
    menus.InstallHook();
    GAXBitmapManager* pBefore = menus.GetBitmapManager();
    menus.SetBitmapManager(&images);

    MenuOwner<GAXFrameWnd> library;
    MenuOwner<CFrameWnd> plain;
    const Medians medians = Compare([&] { library.Open(); }, [&] { plain.Open(); });
    menus.SetBitmapManager(pBefore);
    // The hook sees every message that the thread sends, for as long as the manager lives, which is to the end of the
    // program. Left in place, it would slow the benchmarks that come after this one, on both of their sides.
    if (!bWasHooked)
        menus.UninstallHook();
    return medians;
});
} // namespace
