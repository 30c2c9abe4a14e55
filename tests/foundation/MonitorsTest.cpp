#include <support/Support.h>

#include <OrvelUI/foundation/GAXMonitors.h>
#include <OrvelUI/foundation/GAXWindowAvoider.h>
#include <OrvelUI/foundation/GAXWindowPlacement.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/App.h>

namespace
{
/// While it lives, the library calls a stand-in instead of a function of user32.
class ReplacedImport
{
public:
    template <class Function>
    ReplacedImport(const char* pszName, Function* pfnStandIn)
        : m_pReal(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandle(L"user32"), pszName)))
    {
        BYTE* pBase = reinterpret_cast<BYTE*>(::GetModuleHandle(L"OrvelUIU.dll"));
        const auto* pHeaders =
            reinterpret_cast<IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
        const IMAGE_DATA_DIRECTORY table = pHeaders->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
        const std::span slots(reinterpret_cast<void**>(pBase + table.VirtualAddress), table.Size / sizeof(void*));
        const auto it = std::ranges::find(slots, m_pReal);
        if (it == slots.end())
            throw std::runtime_error(std::string("The library does not import ") + pszName);
        m_ppSlot = &*it;

        DWORD dwProtection;
        ::VirtualProtect(m_ppSlot, sizeof(void*), PAGE_EXECUTE_READWRITE, &dwProtection);
        *m_ppSlot = reinterpret_cast<void*>(pfnStandIn);
    }
    ~ReplacedImport() { *m_ppSlot = m_pReal; }

private:
    void* m_pReal;
    void** m_ppSlot;
};

/// A primary monitor with a task bar at the bottom, and a lower one to the right of it, which is enumerated first.
class TwoMonitors : public UiTest
{
protected:
    static inline MONITORINFO s_monitors[] = {
        {sizeof(MONITORINFO), {1000, 100, 1800, 700}, {1000, 100, 1800, 700}, 0},
        {sizeof(MONITORINFO), {0, 0, 1000, 800}, {0, 0, 1000, 760}, MONITORINFOF_PRIMARY}};
    const HMONITOR hSecondary = reinterpret_cast<HMONITOR>(&s_monitors[0]);
    const HMONITOR hPrimary = reinterpret_cast<HMONITOR>(&s_monitors[1]);

private:
    static HMONITOR WINAPI FromRect(const RECT* pRect, DWORD dwFlags)
    {
        const auto shared = [pRect](const MONITORINFO& info) {
            const CRect rect = CRect(pRect) & info.rcMonitor;
            return rect.Width() * rect.Height();
        };
        MONITORINFO* pBest = std::ranges::max_element(s_monitors, {}, shared);
        if (shared(*pBest) == 0)
            pBest = dwFlags == MONITOR_DEFAULTTONULL ? nullptr : &s_monitors[pRect->left < 1000];
        return reinterpret_cast<HMONITOR>(pBest);
    }
    static BOOL WINAPI GetInfo(HMONITOR hMonitor, MONITORINFO* pInfo)
    {
        if (hMonitor)
            *pInfo = *reinterpret_cast<MONITORINFO*>(hMonitor);
        return hMonitor != nullptr;
    }
    static BOOL WINAPI Enumerate(HDC, const RECT*, MONITORENUMPROC pfnEnum, LPARAM lData)
    {
        return std::ranges::all_of(s_monitors, [&](MONITORINFO& info) {
            return pfnEnum(reinterpret_cast<HMONITOR>(&info), nullptr, &info.rcMonitor, lData);
        });
    }

    ReplacedImport m_fromRect{"MonitorFromRect", FromRect};
    ReplacedImport m_getInfo{"GetMonitorInfoW", GetInfo};
    ReplacedImport m_enumerate{"EnumDisplayMonitors", Enumerate};
};

TEST_F(TwoMonitors, ARectangleIsOnScreenWhenTheWorkAreasCoverIt)
{
    EXPECT_EQ(GAXGetPrimaryMonitor(), hPrimary);
    EXPECT_EQ(GAXGetSecondaryMonitor(), hSecondary);

    for (const CRect& rect : {CRect(0, 0, 1000, 760), CRect(900, 100, 1050, 700), CRect(990, 200, 1800, 300)})
        EXPECT_TRUE(GAXIsOnScreen(rect)) << testing::PrintToString(rect);
    for (const CRect& rect : {CRect(900, 99, 1050, 300), CRect(900, 600, 1050, 701), CRect(10, 700, 90, 761),
                              CRect(-1, 10, 90, 90), CRect(1100, 0, 1200, 90), CRect(10, 10, 10, 90)})
        EXPECT_FALSE(GAXIsOnScreen(rect)) << testing::PrintToString(rect);
}

TEST_F(TwoMonitors, ARectangleIsBroughtOntoTheNearest)
{
    const struct
    {
        CRect rect;
        int nMargin;
        bool bShrink;
        CRect rcExpected;
    } cases[] = {
        {{100, 100, 300, 200}, -1, true, {100, 100, 300, 200}},
        {{1750, 650, 1950, 750}, -1, false, {1600, 600, 1800, 700}},
        {{-50, -50, 150, 50}, -1, false, {8, 8, 208, 108}},
        {{-500, 900, -300, 1000}, 20, false, {-180, 740, 20, 840}},
        {{-900, 10, 400, 1000}, -1, true, {8, 10, 992, 754}},
        {{-900, 10, 400, 110}, -1, false, {8, 10, 1308, 110}},
    };
    for (auto [rect, nMargin, bShrink, rcExpected] : cases)
    {
        GAXMoveToNearestMonitor(&rect, nMargin, bShrink);
        EXPECT_EQ(rect, rcExpected);
    }

    CRect rect(0, 0, 101, 100);
    GAXCentreToMonitor(hPrimary, &rect, true);
    EXPECT_EQ(rect, CRect(449, 330, 550, 430));
    GAXCentreToMonitor(hPrimary, &rect, false);
    EXPECT_EQ(rect, CRect(449, 350, 550, 450));
}

TEST_F(TwoMonitors, APlaceBesideAnAreaIsAboveLeftRightOrBelowInThatOrder)
{
    const CRect rect(400, 300, 500, 400);
    const std::pair<CRect, std::optional<CPoint>> cases[] = {
        {{0, 0, 400, 300}, CPoint(400, 300)},    {{350, 250, 550, 450}, CPoint(400, 150)},
        {{350, 99, 550, 450}, CPoint(250, 300)}, {{99, 99, 899, 450}, CPoint(899, 300)},
        {{99, 99, 900, 659}, CPoint(400, 659)},  {{99, 99, 900, 660}, std::nullopt},
    };
    for (const auto& [rcAvoid, pt] : cases)
    {
        CRect rcResult;
        EXPECT_EQ(GAXMoveToAvoid(&rcResult, rect, rcAvoid), pt.has_value());
        EXPECT_EQ(rcResult, pt ? CRect(*pt, rect.Size()) : CRect());
    }
}

TEST_F(TwoMonitors, AWindowMovesToWhereItCoversLeast)
{
    CWnd wnd;
    wnd.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
    const std::pair<CRect, CPoint> cases[] = {
        {{0, 0, 50, 50}, {400, 300}},      {{450, 350, 460, 360}, {400, 250}}, {{450, 350, 450, 350}, {400, 250}},
        {{450, 50, 460, 360}, {350, 300}}, {{10, 10, 960, 700}, {400, 660}},
    };
    for (const auto& [rcAvoid, pt] : cases)
    {
        wnd.MoveWindow(400, 300, 100, 100);
        GAXWindowAvoider().Reposition(&wnd, rcAvoid);
        EXPECT_EQ(wnd.GetWindowRect(), CRect(pt, CSize(100, 100)));
    }

    wnd.MoveWindow(400, 300, 100, 100);
    GAXWindowAvoider().Reposition(&wnd, {450, 380}, {470, 350}, {450, 320}, {430, 350});
    EXPECT_EQ(wnd.GetWindowRect().bottom, 320);
}

/// A system that knows nothing of monitors.
class NoMonitors : public UiTest
{
    static int WINAPI Metric(int nIndex) { return nIndex >= SM_XVIRTUALSCREEN ? 0 : ::GetSystemMetrics(nIndex); }
    static BOOL WINAPI GetInfo(HMONITOR, MONITORINFO*) { return FALSE; }

    ReplacedImport m_metric{"GetSystemMetrics", Metric};
    ReplacedImport m_getInfo{"GetMonitorInfoW", GetInfo};
};

TEST_F(NoMonitors, TheScreenStandsInAsThePrimaryOne)
{
    const CRect rcScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const HMONITOR hScreen = GAXGetPrimaryMonitor();
    EXPECT_EQ(GAXGetMonitorRect(hScreen, false), rcScreen);
    EXPECT_EQ(GAXGetVirtualDesktopRect(), rcScreen);
    EXPECT_EQ(GAXGetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_FALSE(GAXGetSecondaryMonitor());

    EXPECT_EQ(GAXMonitorFromWindow(HostWindow(), MONITOR_DEFAULTTONULL), hScreen);
    EXPECT_EQ(GAXMonitorFromPoint({0, 0}, MONITOR_DEFAULTTONULL), hScreen);
    EXPECT_FALSE(GAXMonitorFromPoint({rcScreen.right, 0}, MONITOR_DEFAULTTONULL));

    CRect rect(-300, 50, -200, 150);
    EXPECT_FALSE(GAXIsOnScreen(rect));
    GAXMoveToNearestMonitor(&rect, -1, false);
    EXPECT_EQ(rect, CRect(8, 50, 108, 150));
    EXPECT_TRUE(GAXIsOnScreen(rect));
}

class WindowPlacement : public UiTest
{
protected:
    HostWindow host;
    CWnd& Window() { return *CWnd::FromHandle(host); }
    GAXWindowPlacement placement;
};

TEST_F(WindowPlacement, AWindowReturnsToWhereItWasLastSeenOpen)
{
    const CRect rcSaved = Window().GetWindowRect();
    EXPECT_TRUE(placement.SaveWindowPlacement(&Window(), L"Main"));

    EXPECT_TRUE(placement.DefaultWindowPlacement(&Window()));
    EXPECT_EQ(Window().GetWindowRect().right, 7 * ::GetSystemMetrics(SM_CXFULLSCREEN) / 8);
    Window().ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(placement.SaveWindowPlacement(&Window(), L"Main"));

    EXPECT_TRUE(placement.LoadWindowPlacement(&Window(), L"Main"));
    EXPECT_EQ(Window().GetWindowRect(), rcSaved);
}

TEST_F(WindowPlacement, DamagedValuesAndFailedWritesAreReported)
{
    const CRect rcBefore = Window().GetWindowRect();
    WINDOWPLACEMENT stored{.length = sizeof stored, .showCmd = SW_SHOW, .rcNormalPosition = {1, 1, 300, 300}};
    KTAppRegistry::GetAppUser()->Set(nullptr, L"Short", &stored, 40);
    stored.length = 7;
    KTAppRegistry::GetAppUser()->Set(nullptr, L"BadLength", &stored, sizeof stored);
    stored.length = sizeof stored;
    stored.showCmd = SW_HIDE;
    KTAppRegistry::GetAppUser()->Set(nullptr, L"Hidden", &stored, sizeof stored);
    stored = {.length = sizeof stored, .showCmd = SW_SHOW, .rcNormalPosition = {300, 300, 1, 1}};
    KTAppRegistry::GetAppUser()->Set(nullptr, L"InsideOut", &stored, sizeof stored);
    stored.rcNormalPosition = {INT_MIN, 0, INT_MAX, 300};
    KTAppRegistry::GetAppUser()->Set(nullptr, L"Endless", &stored, sizeof stored);
    for (const LPCWSTR pszName : {L"Missing", L"Short", L"BadLength", L"Hidden", L"InsideOut", L"Endless"})
        EXPECT_FALSE(placement.LoadWindowPlacement(&Window(), pszName));
    EXPECT_EQ(Window().GetWindowRect(), rcBefore);

    // A window stored far off every monitor comes back onto one, with its size.
    stored = {.length = sizeof stored, .showCmd = SW_SHOW, .rcNormalPosition = {-90000, 40000, -89700, 40200}};
    KTAppRegistry::GetAppUser()->Set(nullptr, L"Away", &stored, sizeof stored);
    EXPECT_TRUE(placement.LoadWindowPlacement(&Window(), L"Away"));
    EXPECT_TRUE(GAXIsOnScreen(&Window()));
    EXPECT_EQ(Window().GetWindowRect().Size(), CSize(300, 200));

    // One wider than the system lets a window be reaches the screen only by the part that the system cuts off.
    stored.rcNormalPosition = {-130000, 0, 1000, 700};
    KTAppRegistry::GetAppUser()->Set(nullptr, L"Wide", &stored, sizeof stored);
    EXPECT_TRUE(placement.LoadWindowPlacement(&Window(), L"Wide"));
    EXPECT_TRUE(GAXIsOnScreen(&Window()));

    AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"no\\such\\folder.ini").c_str()));
    EXPECT_FALSE(placement.SaveWindowPlacement(&Window(), L"Main"));
}
} // namespace
