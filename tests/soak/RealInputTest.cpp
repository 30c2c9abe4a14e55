// Random real input over each scene of the sample host: clicks, drags that end or are cut short, keys, the wheel,
// moving and sizing by the caption and the borders, looks, and closing and opening again, which saves and loads.
// Nothing may crash, hang, swallow a fault or break a contract; no pane or tab may be lost; and after a warm-up, GDI
// objects, windows and the heap stay level.

#include "Mutator.h"
#include "Soak.h"
#include "SoakTest.h"

#include <support/Watchdog.h>

#include <app/Scene.h>
#include <app/look/LookIds.h>
#include <scenes/dialogs/DialogsIds.h>

#include <OrvelUI/bars/tabs/GAXTabCtrl.h>
#include <OrvelUI/lists/trees/GAXExplorerTreeCtrl.h>

#include <optional>
#include <random>

using namespace Soak;

namespace
{
/// Buttons that open the machine's own files and folders, or the network. They are disabled before the user comes.
constexpr int kOutOfBounds[] = {IDC_DIALOGS_FOLDER, IDC_DIALOGS_URL, IDC_DIALOGS_OPEN};

/// Keys that a user strikes. F1 is left out, since help opens a viewer of the system's, and so are the commands
/// that would open or save files.
constexpr UINT kKeys[] = {VK_ESCAPE, VK_RETURN, VK_TAB,  VK_SPACE,  VK_LEFT, VK_RIGHT, VK_UP,       VK_DOWN, VK_HOME,
                          VK_END,    VK_PRIOR,  VK_NEXT, VK_DELETE, VK_BACK, VK_F10,   VK_MENU,     'A',     'S',
                          'E',       'P',       'L',     '1',       '7',     VK_ADD,   VK_SUBTRACT, VK_APPS};
constexpr UINT kControlKeys[] = {'Z', 'Y', 'C', 'V', 'X', 'A', VK_TAB, VK_F6, VK_NEXT, VK_PRIOR};

/// What the program holds, which a leak makes grow.
struct Levels
{
    int nGdiObjects = 0;
    int nWindows = 0;
    std::int64_t nCommitted = 0;
};

Levels Measure()
{
    return {CountGdiObjects(), static_cast<int>(AllWindows().size()), Committed()};
}

/// The system hands out the device contexts of windows from a cache, which it lets grow to a few dozen that it keeps
/// for good: a new window takes a new one until then.
constexpr int kCachedDeviceContexts = 64;

/// Fills that cache, whose growth would otherwise look like a leak.
void FillDeviceContextCache(HWND hWnd)
{
    std::vector<HDC> held;
    for (int nContext = 0; nContext < kCachedDeviceContexts; ++nContext)
        held.push_back(::GetDC(hWnd));
    for (const HDC hdc : held)
        ::ReleaseDC(hWnd, hdc);
}

/// Points tried before the user settles for the middle of the frame.
constexpr int kTriesForAPlace = 8;

/// Actions between the times that the user ends every menu, drag and dialog that is open.
constexpr int kPatience = 40;

/// Growth that a user's changes can bring about, such as a pane floated into a frame of its own.
constexpr Levels kGrowthAllowed{64, 24, 24 << 20};

class RealInput : public SoakTest, public testing::WithParamInterface<std::wstring>
{
protected:
    /// Opens the scene, out of the way of the machine's files. Its panes and tabs are counted at the first opening:
    /// one lost in closing and opening again counts as lost.
    void Start()
    {
        CFrameWnd& frame = Open(GetParam());
        m_hFrame = frame;
        for (HWND hWnd : AllWindows())
        {
            if (std::ranges::count(kOutOfBounds, ::GetDlgCtrlID(hWnd)) != 0 && ::GetParent(hWnd))
                ::EnableWindow(hWnd, FALSE);
        }
        // A folder dropped on another in a tree of shell folders goes to the shell, which moves it on the disk, where
        // the system's own folders are the machine's. The user still opens and drags them.
        for (const GAXExplorerTreeCtrl* pFolders : WindowsOfThread<GAXExplorerTreeCtrl>())
            ::RevokeDragDrop(pFolders->m_hWnd);
        if (m_nTabs)
            return;
        if (GetParam() == L"editor")
            CountPanes(frame);
        m_nTabs = CountTabs();
    }

    /// A scene fills caches of the process at its first opening, which it keeps for good, and the Scene menu takes the
    /// user to any scene: each of the others is opened once before anything is measured, as the test's own is by Start.
    void OpenTheOtherScenes()
    {
        for (const Showcase::Scene* pScene : Showcase::Scene::All())
        {
            if (pScene->pszName != GetParam())
                Open(pScene->pszName);
        }
        Close();
    }

    /// The scene is opened again if the user has closed it or gone to another.
    void KeepSceneOpen()
    {
        const CWnd* pMain = AfxGetApp()->m_pMainWnd;
        if (::IsWindow(m_hFrame) && pMain && pMain->m_hWnd == m_hFrame)
            return;
        user.Leave();
        Close();
        Start();
    }

    static int CountTabs()
    {
        int nTabs = 0;
        for (const GAXTabCtrl* pTabs : WindowsOfThread<GAXTabCtrl>())
            nTabs += pTabs->GetTabCount() + pTabs->GetInvisibleTabCount();
        return nTabs;
    }

    // ---- Where the user points

    int Random(int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(m_random); }
    bool OneIn(int nCount) { return Random(1, nCount) == 1; }

    /// The active window, which is where a modal dialog or a menu keeps the user; now and then any window of the
    /// program that shows.
    HWND AnyWindow()
    {
        std::vector<HWND> windows;
        EnumThreadWindows(GetCurrentThreadId(), GatherWindow, reinterpret_cast<LPARAM>(&windows));
        std::erase_if(windows, [](HWND hWnd) { return !::IsWindowVisible(hWnd); });
        HWND hTarget = ::GetActiveWindow();
        if ((!hTarget || OneIn(4)) && !windows.empty())
            hTarget = windows[static_cast<size_t>(Random(0, static_cast<int>(windows.size()) - 1))];
        return hTarget ? hTarget : m_hFrame;
    }

    /// Anywhere in a window that shows on the screen: mostly its client, now and then its caption and borders too.
    POINT AnyPlace()
    {
        for (int nTry = 0; nTry < kTriesForAPlace; ++nTry)
        {
            const HWND hTarget = AnyWindow();
            CRect rect;
            if (OneIn(8))
                ::GetWindowRect(hTarget, rect);
            else
            {
                ::GetClientRect(hTarget, rect);
                ::MapWindowPoints(hTarget, nullptr, reinterpret_cast<POINT*>(&rect), 2);
            }
            rect.IntersectRect(rect, Screen());
            if (!rect.IsRectEmpty())
                return {Random(rect.left, rect.right - 1), Random(rect.top, rect.bottom - 1)};
        }
        return CentreOf(m_hFrame);
    }

    static CRect Screen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

    /// What the system's hit test answers for a point of a window that shows there, or HTNOWHERE.
    static LRESULT HitTest(HWND hWnd, POINT pt)
    {
        if (!Screen().PtInRect(pt) || ::GetAncestor(::WindowFromPoint(pt), GA_ROOT) != hWnd)
            return HTNOWHERE;
        return ::SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    }

    /// A corner or a side of a window's border, where a press starts the system's sizing loop.
    std::optional<POINT> BorderOf(HWND hWnd)
    {
        const CRect rect = ScreenRectOf(hWnd);
        const int nInset = GetSystemMetrics(SM_CXFRAME) / 2;
        const int xs[] = {rect.left + nInset, (rect.left + rect.right) / 2, rect.right - 1 - nInset};
        const int ys[] = {rect.top + nInset, (rect.top + rect.bottom) / 2, rect.bottom - 1 - nInset};
        std::vector<POINT> border;
        for (const int x : xs)
        {
            for (const int y : ys)
            {
                if (const LRESULT nHit = HitTest(hWnd, {x, y}); nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT)
                    border.push_back({x, y});
            }
        }
        if (border.empty())
            return std::nullopt;
        return border[static_cast<size_t>(Random(0, static_cast<int>(border.size()) - 1))];
    }

    // ---- What the user does

    /// Does one thing, and tells the watchdog what it is, so that a hang names it.
    void Act(const std::string& what)
    {
        const int nChoice = Random(0, 99);
        const POINT pt = AnyPlace();
        const auto watch = [&](const char* pszAction) {
            Support::Watchdog::Watch(what + ": " + pszAction + " on a window of class " +
                                     ToUtf8(ClassOf(::WindowFromPoint(pt))));
        };
        if (nChoice < 30)
            watch("a click"), user.Click(pt);
        else if (nChoice < 36)
            watch("a right click"), user.RightClick(pt);
        else if (nChoice < 41)
            watch("a double click"), user.DoubleClick(pt);
        else if (nChoice < 58)
            watch("a drag"), Drag(pt);
        else if (nChoice < 78)
            watch("keys"), StrikeKeys();
        else if (nChoice < 83)
            watch("the wheel"), user.MoveTo(pt).Wheel(Random(-3, 3));
        else if (nChoice < 86)
            Support::Watchdog::Watch(what + ": a drag of a caption"), MoveByCaption();
        else if (nChoice < 90)
            Support::Watchdog::Watch(what + ": a drag of a border"), Resize();
        else if (nChoice < 93)
            watch("another look"), ChangeLook();
        else if (nChoice < 95)
            watch("closing and opening"), SaveAndLoad();
        else
            watch("a move"), user.MoveTo(pt);
    }

    /// A drag that ends with a release, or is cut short by Escape, by the right button, or by losing the capture to
    /// another window.
    void Drag(POINT ptFrom)
    {
        user.Press(ptFrom).GlideTo(AnyPlace(), Random(1, 8));
        switch (Random(0, 5))
        {
        case 0:
            user.Key(VK_ESCAPE);
            break;
        case 1:
            user.Click(Button::Right);
            break;
        case 2: {
            // As when another program takes the mouse.
            const HostWindow other;
            ::SetCapture(other);
            user.Settle();
            ::ReleaseCapture();
            break;
        }
        default:
            break;
        }
        user.Release();
    }

    void StrikeKeys()
    {
        switch (Random(0, 9))
        {
        case 0:
            user.Keys({VK_CONTROL, kControlKeys[static_cast<size_t>(Random(0, std::size(kControlKeys) - 1))]});
            break;
        case 1: // not Alt+Space, which opens the system's menu of moving and sizing
            if (const UINT nKey = kKeys[static_cast<size_t>(Random(0, std::size(kKeys) - 1))]; nKey != VK_SPACE)
                user.Keys({VK_MENU, nKey});
            break;
        case 2:
            user.Keys({VK_SHIFT, kKeys[static_cast<size_t>(Random(0, std::size(kKeys) - 1))]});
            break;
        case 3:
            user.Type(L"12.5 mm");
            break;
        default:
            user.Key(kKeys[static_cast<size_t>(Random(0, std::size(kKeys) - 1))]);
            break;
        }
    }

    /// The window that the user can move or size: the active one, which past a modal dialog is the dialog.
    HWND WindowInFront() const
    {
        const HWND hActive = ::GetActiveWindow();
        return hActive && ::IsWindowVisible(hActive) ? hActive : m_hFrame;
    }

    /// The system's moving loop, by the caption.
    void MoveByCaption()
    {
        const HWND hWnd = WindowInFront();
        if (const POINT pt = CaptionOf(hWnd); HitTest(hWnd, pt) == HTCAPTION)
            Drag(pt);
    }

    /// The system's sizing loop, by a corner or a side; smaller than anything in the window, at times. A frame that is
    /// maximised or minimised is restored first, and now and then maximised.
    void Resize()
    {
        CFrameWnd& frame = Frame();
        if (!user.IsInModalLoop() && (frame.IsZoomed() || frame.IsIconic() || OneIn(8)))
        {
            frame.ShowWindow(frame.IsZoomed() || frame.IsIconic() ? SW_RESTORE : SW_MAXIMIZE);
            user.Settle();
            return;
        }
        if (const std::optional<POINT> pt = BorderOf(WindowInFront()))
            Drag(*pt);
    }

    void ChangeLook()
    {
        Frame().PostMessage(WM_COMMAND, ID_LOOK_SKIN + Random(0, 2));
        user.Settle();
    }

    /// Closing stores the scene's layouts, and opening takes them up again.
    void SaveAndLoad()
    {
        user.Leave();
        if (user.IsInModalLoop())
            return;
        Close();
        Start();
    }

    // ---- What must hold

    void ExpectNothingLost()
    {
        user.Leave();
        user.Settle();
        if (GetParam() == L"editor")
            ExpectEachPaneShows(Frame());
        EXPECT_EQ(CountTabs(), *m_nTabs) << "Tabs are gone";
    }

    static void ExpectLevel(const Levels& warm, const Levels& now)
    {
        EXPECT_LE(now.nGdiObjects, warm.nGdiObjects + kGrowthAllowed.nGdiObjects) << "GDI objects pile up";
        EXPECT_LE(now.nWindows, warm.nWindows + kGrowthAllowed.nWindows) << "Windows pile up";
        EXPECT_LE(now.nCommitted, warm.nCommitted + kGrowthAllowed.nCommitted) << "The heap grows";
    }

    std::mt19937 m_random;
    HWND m_hFrame = nullptr;
    std::optional<int> m_nTabs;
};

TEST_P(RealInput, OverTheScene)
{
    const std::string scene = ToUtf8(GetParam());
    m_random.seed(SeedOf(RunSeed(), scene.c_str(), 0));
    const int nActions = std::max<int>(1, ActionsInAll() / static_cast<int>(Showcase::Scene::All().size()));
    // What the program holds is measured half-way: the first use of a menu, a look or a dialog fills caches, which
    // a scene's first few hundred actions do not all reach. A leak goes on growing in the second half.
    const int nWarmUp = nActions / 2;
    OpenTheOtherScenes();
    Start();
    FillDeviceContextCache(m_hFrame);

    std::optional<Levels> warm;
    int nDone = 0;
    for (; nDone < nActions && !HasFailure(); ++nDone)
    {
        const std::string what = "action " + std::to_string(nDone) + " in the " + scene + " scene, in \"" +
                                 ToUtf8(TextOf(::GetActiveWindow())) + "\"";
        SCOPED_TRACE(what);
        Act(what);
        // Now and then the user gives up on what is open, as Escape would; and before the levels are measured, as
        // at the end, since a menu or a dialog left open would raise them.
        if (nDone % kPatience == kPatience - 1 || nDone == nWarmUp)
            user.Leave();
        KeepSceneOpen();
        if (Frame().IsIconic() && !user.IsInModalLoop())
            Frame().ShowWindow(SW_RESTORE);
        if (nDone == nWarmUp)
            warm = Measure();
    }
    if (!HasFailure())
    {
        ExpectNothingLost();
        if (warm)
            ExpectLevel(*warm, Measure());
    }
    CountActions(scene, nDone);
}

std::vector<std::wstring> SceneNames()
{
    std::vector<std::wstring> names;
    for (const Showcase::Scene* pScene : Showcase::Scene::All())
        names.emplace_back(pScene->pszName);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RealInput, testing::ValuesIn(SceneNames()),
                         [](const testing::TestParamInfo<std::wstring>& info) { return ToUtf8(info.param); });
} // namespace
