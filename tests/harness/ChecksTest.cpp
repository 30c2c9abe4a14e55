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
} // namespace
