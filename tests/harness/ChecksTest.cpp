// The bench must be able to fail.

#include <support/Support.h>

#include <gtest/gtest-spi.h>
#include <uxtheme.h>

namespace
{
TEST(Checks, ALeakedBrushIsFoundAndADeletedOneIsNot)
{
    std::vector<HBRUSH> brushes;
    EXPECT_FALSE(LeaksNoGdiObjects([&] { brushes.push_back(CreateSolidBrush(RGB(1, 2, 3))); }));
    std::ranges::for_each(brushes, DeleteObject);

    EXPECT_TRUE(LeaksNoGdiObjects([] { DeleteObject(CreateSolidBrush(RGB(1, 2, 3))); }));
}

TEST(Checks, AnOverrunOfOneByteIsFound)
{
    const auto pBlock = std::make_unique<char[]>(10);
    volatile char& beyond = pBlock[10];
    const char chGuard = beyond;

    beyond = static_cast<char>(~chGuard);
    const bool bValid = HeapsAreValid();
    beyond = chGuard;
    EXPECT_FALSE(bValid);
}

TEST(Checks, AReportFailsTheTestUnlessItIsExpected)
{
    EXPECT_NONFATAL_FAILURE(OnReport(Report::Contract, "index"), "Unexpected contract report: index");
    EXPECT_NONFATAL_FAILURE(ExpectedReports{Report::Fault}, "did not come");

    const ExpectedReports reports(Report::Contract);
    OnReport(Report::Contract, "index");
    EXPECT_EQ(reports.Count(), 1);
}

TEST(Checks, ACaptureShowsChildrenInTheLookThatIsSwitchedOn)
{
    const HostWindow host(200, 100);
    HWND hButton = host.Add(WC_BUTTONW, L"OK", 0, {10, 20, 90, 44}, IDOK);
    const Picture themed = CaptureClient(hButton);

    SetVisualStyles(false);
    EXPECT_EQ(OpenThemeData(nullptr, L"Button"), nullptr);
    EXPECT_NE(CaptureClient(hButton), themed);
    const RECT rcButton = CaptureClient(host).BoundsOfAllBut(GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(std::pair(rcButton.right, rcButton.bottom), std::pair(90L, 44L));

    SetVisualStyles(true);
    EXPECT_EQ(CaptureClient(hButton), themed);
}

// Each of these must turn a run red, so they run only in scripts/check-bench.

TEST(DISABLED_MustFail, Assertion)
{
    const HostWindow host;
    EXPECT_EQ(TextOf(host), L"Guest");
}

TEST(DISABLED_MustFail, Crash)
{
    *reinterpret_cast<volatile int*>(sizeof(int)) = 1;
}

TEST(DISABLED_MustFail, CrashInAWindowProcedure)
{
    const HostWindow host;
    const WNDPROC crash = [](HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) CALLBACK -> LRESULT {
        if (nMessage == WM_SIZE)
            *reinterpret_cast<volatile int*>(sizeof(int)) = 1;
        return DefWindowProcW(hWnd, nMessage, wParam, lParam);
    };
    SetWindowLongPtrW(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(crash));
    MoveWindow(host, 0, 0, 200, 200, TRUE);
}

TEST(DISABLED_MustFail, Overflow)
{
    volatile int nLargest = INT_MAX;
    nLargest = nLargest + 1;
}

TEST(DISABLED_MustFail, Hang)
{
    Sleep(INFINITE);
}

TEST(DISABLED_MustFail, LeakedBrush)
{
    EXPECT_TRUE(LeaksNoGdiObjects([] { CreateSolidBrush(RGB(1, 2, 3)); }));
}

TEST(DISABLED_MustFail, LeftOverWindow)
{
    CreateWindowW(WC_STATICW, L"Forgotten", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}
} // namespace
