#include "DialogIds.h"

#include <support/Support.h>

#include <OrvelCommon/KTDialog.h>
#include <OrvelCommon/KTDrawing.h>
#include <OrvelCommon/KTWndT.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/PrintWindow.h>
#include <OrvelFramework/ScopedCapture.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/ScreenOutline.h>

namespace
{
constexpr UINT WM_RUN = WM_APP;
constexpr LRESULT kHandled = 42;

/// A child window that runs any code inside its window procedure.
template <class Base>
class Runner : public Base
{
public:
    explicit Runner(HWND hParent) { this->Create(nullptr, L"", 0, CRect(), CWnd::FromHandle(hParent), 1); }

    LRESULT Run(const std::function<void()>& action)
    {
        return this->SendMessage(WM_RUN, 0, reinterpret_cast<LPARAM>(&action));
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_RUN)
            return Base::OnWndMsg(message, wParam, lParam, pResult);
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        *pResult = kHandled;
        return TRUE;
    }
};

class GuardedWindow : public UiTest
{
protected:
    HostWindow host;
    Runner<KTWndT<CWnd>> guarded{host};
};

TEST_F(GuardedWindow, SurvivesFaultsAndExceptionsInTurn)
{
    const ExpectedReports faults(Report::Fault);
    const ExpectedReports exceptions(Report::Exception);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(guarded.Run(TouchForbiddenMemory), 0);
        EXPECT_EQ(guarded.Run(AfxThrowInvalidArgException), 0);
        EXPECT_EQ(guarded.Run([] {}), kHandled);
    }
    EXPECT_EQ(exceptions.Count(), 3);

    // Raised by hand, because an emulated processor does not say which fault it had.
    EXPECT_EQ(guarded.Run([] { RaiseException(EXCEPTION_INT_DIVIDE_BY_ZERO, 0, 0, nullptr); }), 0);
    ASSERT_EQ(faults.Count(), 4);
    EXPECT_THAT(faults.Texts().back(), testing::StartsWith("C0000094"));
}

TEST_F(GuardedWindow, LeavesAnOuterHandlerItsMessageAfterAFaultFurtherIn)
{
    const ExpectedReports faults(Report::Fault);
    Runner<CWnd> outer(host);
    Runner<CWnd> inner(host);

    const LRESULT result = outer.Run([&] {
        EXPECT_EQ(guarded.Run([&] { inner.Run(TouchForbiddenMemory); }), 0);
        EXPECT_EQ(CWnd::GetCurrentMessage()->hwnd, outer.m_hWnd);
    });
    EXPECT_EQ(result, kHandled);
}

TEST_F(GuardedWindow, StopsAFaultAtTheInnermostGuardThatIsStillRunning)
{
    const ExpectedReports faults(Report::Fault);
    const ExpectedReports exceptions(Report::Exception);
    EXPECT_EQ(guarded.Run([&] { guarded.Run(TouchForbiddenMemory); }), kHandled);

    const auto faultAfterAnException = [&] {
        guarded.Run(AfxThrowInvalidArgException);
        TouchForbiddenMemory();
    };
    EXPECT_EQ(guarded.Run(faultAfterAnException), 0);
    EXPECT_EQ(faults.Count(), 2);
}

TEST_F(GuardedWindow, GivesUpOnAllWindowsOfAKindThatKeepsFaulting)
{
    struct Unsound : CWnd
    {
    };
    Runner<KTWndT<Unsound>> faulty(host);
    Runner<KTWndT<Unsound>> sibling(host);

    const ExpectedReports faults(Report::Fault);
    for (int i = 0; i < 2 * KT_FAULT_LIMIT; ++i)
        faulty.Run(TouchForbiddenMemory);
    EXPECT_EQ(faults.Count(), KT_FAULT_LIMIT);
    EXPECT_EQ(sibling.Run([] {}), 0);
    EXPECT_EQ(guarded.Run([] {}), kHandled);

    sibling.DestroyWindow();
    EXPECT_EQ(sibling.m_hWnd, nullptr);
}

/// Faults in OnPaint while it is asked to.
class Painter : public CWnd
{
public:
    explicit Painter(HWND hParent) { Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 40, 30), FromHandle(hParent), 2); }

    bool bFaults = false;
    HDC hLastPaint = nullptr;
    const CDC* pLastPaint = nullptr;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        hLastPaint = dc;
        pLastPaint = &dc;
        if (bFaults)
            TouchForbiddenMemory();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Painter, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

bool NeedsPainting(HWND hWnd)
{
    return ::GetUpdateRect(hWnd, nullptr, FALSE);
}

TEST_F(GuardedWindow, PutsTheThreadsRecordsBackAfterAFaultInAHandler)
{
    const ExpectedReports faults(Report::Fault);
    Painter painter(host);
    KTWndT<Painter> guardedPainter(host);
    user.Settle();

    struct Case
    {
        const char* pszWhat;
        std::function<void()> fault;
        std::function<bool()> isSound;
    };
    const Case cases[] = {
        {"a picture of a window whose painting faults",
         [&] {
             CBitmap bitmap;
             bitmap.CreateBitmap(40, 30, 1, 32, nullptr);
             CDC dc;
             dc.CreateCompatibleDC(nullptr);
             const ScopedSelect selected(dc, bitmap);
             painter.bFaults = true;
             AfxPrintWindow(painter, dc);
         },
         [&] {
             painter.bFaults = false;
             painter.Invalidate();
             painter.UpdateWindow();
             return !NeedsPainting(painter);
         }},
        {"a paint that faults",
         [&] {
             guardedPainter.bFaults = true;
             guardedPainter.RedrawWindow();
         },
         [&] {
             guardedPainter.bFaults = false;
             return CDC::FromHandle(guardedPainter.hLastPaint) != guardedPainter.pLastPaint;
         }},
        {"the mouse held for a drag",
         [&] {
             const ScopedCapture capture(guarded);
             TouchForbiddenMemory();
         },
         [&] { return ::GetCapture() == nullptr; }},
        {"an outline on the screen",
         [] {
             ScreenOutline outline;
             outline.Show({CRect(10, 10, 60, 60), CSize(2, 2)});
             TouchForbiddenMemory();
         },
         [&] {
             const bool bCanLock = ::LockWindowUpdate(host);
             ::LockWindowUpdate(nullptr);
             return bCanLock;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        const int nFaults = faults.Count();
        guarded.Run(c.fault);
        EXPECT_EQ(faults.Count(), nFaults + 1);
        EXPECT_TRUE(c.isSound());
    }
}

TEST_F(GuardedWindow, EndsTheScopesOfTheCallThatFaultedAndNoOthers)
{
    struct Nested : CWnd
    {
    };
    Runner<KTWndT<Nested>> inner(host);
    const ExpectedReports faults(Report::Fault);

    bool bOuter = false;
    bool bInner = false;
    bool bOnHeap = false;
    std::unique_ptr<ScopedRestore<bool>> pOnHeap;
    guarded.Run([&] {
        const ScopedRestore outer(bOuter, true);
        inner.Run([&] {
            const ScopedRestore scope(bInner, true);
            pOnHeap = std::make_unique<ScopedRestore<bool>>(bOnHeap, true);
            TouchForbiddenMemory();
        });
        EXPECT_TRUE(bOuter);
        EXPECT_FALSE(bInner);
        EXPECT_FALSE(bOnHeap);
        bOnHeap = true;
        pOnHeap.reset(); // has ended with its call already
        EXPECT_TRUE(bOnHeap);
    });
    EXPECT_FALSE(bOuter);

    // An end that faults gives up the scopes outside it, but leaves the next fault's scopes to end as ever.
    class FaultingEnd : private FaultSafeScope
    {
    public:
        ~FaultingEnd() { End(); }

    private:
        void OnEnd() override { TouchForbiddenMemory(); }
    };
    bool bBeforeIt = false;
    bool bAfterIt = false;
    inner.Run([&] {
        const ScopedRestore before(bBeforeIt, true);
        const FaultingEnd faulting;
        const ScopedRestore after(bAfterIt, true);
        TouchForbiddenMemory();
    });
    EXPECT_FALSE(bAfterIt);
    bool bLater = false;
    inner.Run([&] {
        const ScopedRestore later(bLater, true);
        TouchForbiddenMemory();
    });
    EXPECT_FALSE(bLater);

    // An end may run a guarded handler, as giving up the capture does; a fault there ends that handler's own scopes.
    class RunsAHandler : private FaultSafeScope
    {
    public:
        explicit RunsAHandler(std::function<void()> handler) : m_handler(std::move(handler)) {}
        ~RunsAHandler() { End(); }

    private:
        void OnEnd() override { m_handler(); }
        std::function<void()> m_handler;
    };
    bool bInTheEnd = false;
    bool bAfterTheEnd = false;
    guarded.Run([&] {
        const ScopedRestore after(bAfterTheEnd, true);
        const RunsAHandler scope([&] {
            inner.Run([&] {
                const ScopedRestore flag(bInTheEnd, true);
                TouchForbiddenMemory();
            });
        });
        TouchForbiddenMemory();
    });
    EXPECT_FALSE(bInTheEnd);
    EXPECT_FALSE(bAfterTheEnd);
    EXPECT_EQ(faults.Count(), 6);
}

TEST_F(GuardedWindow, ADialogWhoseDataExchangeFaultedStillHearsItsButtons)
{
    struct Form : KTBaseDialog
    {
        Form() : KTBaseDialog(IDD_OK_AND_CANCEL) {}
        void DoDataExchange(CDataExchange* pDX) override
        {
            if (pDX->m_bSaveAndValidate)
                TouchForbiddenMemory();
        }
    } form;

    const ExpectedReports faults(Report::Fault);
    const auto answer = user.Start([&] { return form.DoModal(); });
    user.Click(GetDlgItem(form, IDOK));
    EXPECT_GE(faults.Count(), 1);
    user.Click(GetDlgItem(form, IDCANCEL));
    EXPECT_TRUE(answer.IsDone());
    if (!answer.IsDone())
        form.EndDialog(IDCANCEL);
    user.Settle();
    EXPECT_EQ(answer.Value(), IDCANCEL);
}

TEST(FaultFilter, LeavesBreakpointsAndStackOverflowsToOthers)
{
    bool bFaulted = false;
    for (const DWORD dwCode : {EXCEPTION_BREAKPOINT, EXCEPTION_STACK_OVERFLOW})
        EXPECT_EQ(KTWndProcExceptionFilter(dwCode, nullptr, bFaulted), EXCEPTION_CONTINUE_SEARCH);
}

using DialogBases = UiTest;

TEST_F(DialogBases, TakeTheTemplateFromTheApplicationOrFromTheGivenModule)
{
    const HMODULE hModule = LoadLibraryW(FixturePath(L"OtherDialogs.dll").c_str());
    const auto captionOf = [&](CDialog&& dialog) {
        const auto answer = user.Start([&] { return dialog.DoModal(); });
        const std::wstring caption = TextOf(dialog);
        user.Click(GetDlgItem(dialog, IDOK));
        EXPECT_EQ(answer.Value(), IDOK);
        return caption;
    };
    EXPECT_EQ(captionOf(KTBaseDialog(IDD_IN_BOTH_MODULES)), L"Application");
    EXPECT_EQ(captionOf(KTResourceDialog(IDD_IN_BOTH_MODULES, hModule)), L"Module");
    FreeLibrary(hModule);
}

TEST_F(DialogBases, RefuseATemplateThatEndsInItsHeader)
{
    const HMODULE hModule = LoadLibraryW(FixturePath(L"OtherDialogs.dll").c_str());
    EXPECT_EQ(KTResourceDialog(IDD_CUT_SHORT, hModule).DoModal(), -1);
    FreeLibrary(hModule);
}

using WindowPicture = UiTest;

TEST_F(WindowPicture, ShowsTheFrameAndTheChildren)
{
    const HostWindow host;
    CWnd panel;
    panel.Create(L"Static", L"", WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN | SS_WHITERECT, CRect(20, 20, 82, 62),
                 CWnd::FromHandle(host), 1);
    CWnd child;
    const COLORREF red = RGB(255, 0, 0);
    child.Create(AfxRegisterWndClass(0, nullptr, CreateSolidBrush(red)), L"", WS_VISIBLE, CRect(5, 5, 25, 15), &panel,
                 1);
    user.Settle();

    const std::unique_ptr<CBitmap> pBitmap(KTAfxHelper::GetBitmapFromWindow(panel));
    const Picture picture = Picture::Of(*pBitmap);
    EXPECT_EQ(CSize(picture.Width(), picture.Height()), CSize(62, 42));
    EXPECT_EQ(CRect(picture.BoundsOf(red)), CRect(6, 6, 26, 16));
    EXPECT_TRUE(LeaksNoGdiObjects([&] { delete KTAfxHelper::GetBitmapFromWindow(panel); }));

    panel.DestroyWindow();
    EXPECT_EQ(KTAfxHelper::GetBitmapFromWindow(panel), nullptr);
}
} // namespace
