// The entry point of every test program, and the checks that surround every test.

#include <support/Input.h>
#include <support/Support.h>
#include <support/Watchdog.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelCommon/KTWndT.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>

namespace
{
/// Windows that the system makes for a thread, and keeps.
constexpr std::wstring_view kSystemClasses[] = {L"IME", L"Wine IME", L"#32768", L"#32772"};

constexpr LONG kIdleStepThatFreesTemporaries = 1;

std::string NameOf(const testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + "." + test.name();
}

/// A tooltip control may serve a whole thread, and so outlive the windows that used it.
bool MayOutliveATest(HWND hWnd)
{
    const std::wstring className = ClassOf(hWnd);
    return std::ranges::count(kSystemClasses, className) != 0 ||
           (className == TOOLTIPS_CLASSW && !IsWindowVisible(hWnd));
}

// Gives each test a fresh application object and takes it down afterwards. GoogleTest still counts
// failures raised in OnTestEnd against the test that has just run.
class Supervisor : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& test) override
    {
        m_testName = NameOf(test);
        m_bScreenshotTaken = false;
        Watchdog::Watch(m_testName);
        m_app.emplace(L"OrvelUI Tests")
            .SetProfileStore(CProfileStore::InRegistry(HKEY_CURRENT_USER, ScratchKey().c_str()));
        // Taken after the application object is made, so that a window it may have created is not
        // reported as left over.
        m_windowsBefore = TopLevelWindows();
        Input::MoveTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
    }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        // A failure without a visible window leaves the flag alone, so a later one can still take
        // the test's single screenshot. Nothing here may raise a failure, which would call this
        // method again.
        if (!result.failed() || std::ranges::none_of(TopLevelWindows(), IsWindowVisible))
            return;
        if (!std::exchange(m_bScreenshotTaken, true))
            std::printf("Screenshot: %s\n", CaptureScreen().Save(m_testName).c_str());
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        User user;
        user.Leave();
        user.Settle();
        EXPECT_FALSE(user.IsInModalLoop()) << "A modal loop is still running";
        AfterEveryTest::RunAll();
        DestroyLeftOverWindows();
        m_app->OnIdle(kIdleStepThatFreesTemporaries);
        m_app.reset();
        SetVisualStyles(true);
        ClearScratch();
        // Comes last, so that heap damage done by the clean-up above is still charged to this
        // test.
        EXPECT_TRUE(HeapsAreValid());
    }

    void OnTestProgramEnd(const testing::UnitTest&) override { Watchdog::Watch("shut-down"); }

    void DestroyLeftOverWindows() const
    {
        for (HWND hWnd : TopLevelWindows())
        {
            // The list is a snapshot: destroying one window also destroys those it owns, which may
            // come later in the list.
            if (!IsWindow(hWnd) || MayOutliveATest(hWnd) || std::ranges::count(m_windowsBefore, hWnd) != 0)
                continue;
            // Reported before the window goes, while its text and class can be read and
            // OnTestPartResult can still capture it.
            ADD_FAILURE() << "A window is left over: \"" << ToUtf8(TextOf(hWnd)) << "\" of class "
                          << ToUtf8(ClassOf(hWnd));
            DestroyWindow(hWnd);
        }
    }

    std::optional<CWinApp> m_app;
    std::string m_testName;
    std::vector<HWND> m_windowsBefore;
    bool m_bScreenshotTaken = false;
};

// Leads all three kinds of report to OnReport. AllowedReport compares whole texts, so a change to
// these formats changes what it matches. Fault code 0xC0000005, for example, begins the text with
// "C0000005 at ".
void ObserveReports()
{
    SetExceptionObserver([](const char* pszBoundary, const char* pszWhat) {
        OnReport(Report::Exception, std::string(pszBoundary) + ": " + pszWhat);
    });
    KTSetAssertObserver([](const char* pszMessage, const char* pszModule, const char* pszSource, int nLine) {
        OnReport(Report::Contract,
                 CStringA::Formatted("%s: %s at %s:%d", pszModule, pszMessage, pszSource, nLine).GetString());
    });
    KTSetFaultObserver([](DWORD dwCode, const void* pAddress) {
        OnReport(Report::Fault, CStringA::Formatted("%08lX at %p", dwCode, pAddress).GetString());
    });
}
} // namespace

int main(int argc, char** argv)
{
    // Unbuffered output is not lost if the process ends abruptly.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Watchdog::Start();
    InitCommonControls();
    ObserveReports();

    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Supervisor);
    return RUN_ALL_TESTS();
}
