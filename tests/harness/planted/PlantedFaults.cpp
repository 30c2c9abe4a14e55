// Faults planted to show that the test bench can fail: each must turn its run red. They make a program of their own,
// which scripts/check-bench runs and no test run does.

#include <support/Support.h>

namespace
{
TEST(PlantedFault, Assertion)
{
    const HostWindow host;
    EXPECT_EQ(TextOf(host), L"Guest");
}

TEST(PlantedFault, Crash)
{
    *reinterpret_cast<volatile int*>(sizeof(int)) = 1;
}

TEST(PlantedFault, CrashInAWindowProcedure)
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

TEST(PlantedFault, Overflow)
{
    volatile int nLargest = INT_MAX;
    nLargest = nLargest + 1;
}

TEST(PlantedFault, Hang)
{
    Sleep(INFINITE);
}

TEST(PlantedFault, LeakedBrush)
{
    EXPECT_TRUE(LeaksNoGdiObjects([] { CreateSolidBrush(RGB(1, 2, 3)); }));
}

TEST(PlantedFault, LeftOverWindow)
{
    CreateWindowW(WC_STATICW, L"Forgotten", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}
} // namespace
