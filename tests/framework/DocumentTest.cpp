/*
 * Drives documents, their frames and the application through real windows, menus and keys, and
 * checks titles, prompts and how many documents are left alive. The application answers message
 * boxes itself from a preset value and keeps the texts, so no test waits for a person. One fixture
 * opens documents as children of a main frame, the other gives them frames of their own. Both
 * share a template and a teardown that closes what is left and then demands that no document
 * survives.
 */
#include <support/Support.h>

#include "DocumentIds.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/Document.h>
#include <OrvelFramework/MDIFrameWnd.h>

namespace
{
using testing::ElementsAre;

class Sketch : public CDocument
{
    DECLARE_DYNCREATE(Sketch)

    Sketch() { ++s_nAlive; }
    ~Sketch() override { --s_nAlive; }

    // Constructions minus destructions over the whole process. It shows that a document was really
    // deleted, not just closed, and a leak in one test would spoil the counts of the next, so
    // TearDown insists on 0.
    static inline int s_nAlive = 0;
    int nStrokes = 0;

private:
    void OnStroke()
    {
        // The count must rise before UpdateAllViews, because OnUpdate reads it to set the view's
        // text. The null sender leaves no view out.
        ++nStrokes;
        SetModifiedFlag();
        UpdateAllViews(nullptr);
    }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(Sketch, CDocument)
BEGIN_MESSAGE_MAP(Sketch, CDocument)
    ON_COMMAND(ID_TEST_STROKE, &Sketch::OnStroke)
END_MESSAGE_MAP()

/// Its text is the number of strokes.
class SketchView : public CView
{
    DECLARE_DYNCREATE(SketchView)

    void OnUpdate(CView*, LPARAM, CObject*) override
    {
        SetWindowText(std::to_wstring(static_cast<Sketch*>(GetDocument())->nStrokes).c_str());
    }
    void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(SketchView, CView)

class Desk : public CMDIFrameWnd
{
public:
    int nCommands = 0;

private:
    void OnCommandOfDesk() { ++nCommands; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Desk, CMDIFrameWnd)
    ON_COMMAND(ID_TEST_OF_DESK, &Desk::OnCommandOfDesk)
END_MESSAGE_MAP()

class Strip : public CControlBar
{
public:
    using CControlBar::CreateBar;
    CSize CalcFixedLayout(BOOL, BOOL) override { return {100, 30}; }
};

class AnsweringApp : public CWinApp
{
public:
    // Records the prompt first, then runs the callback, and reads nAnswer last, so a callback can
    // still change the answer. With nothing set the answer is No, which drops unsaved changes.
    int DoMessageBox(LPCWSTR pszPrompt, UINT, UINT) override
    {
        prompts.push_back(pszPrompt);
        if (onPrompt)
            onPrompt();
        return nAnswer;
    }

    int nAnswer = IDNO;
    /// What happens while the prompt waits, as a posted message may.
    std::function<void()> onPrompt;
    std::vector<std::wstring> prompts;
};

class DocumentTest : public UiTest
{
protected:
    explicit DocumentTest(CRuntimeClass* pFrameClass)
        : pTemplate(new CDocTemplate(IDR_TEST_SKETCH, RUNTIME_CLASS(Sketch), pFrameClass, RUNTIME_CLASS(SketchView)))
    {
        app.AddDocTemplate(pTemplate);
    }

    void TearDown() override
    {
        // The main window is detached before the documents close. It may itself be a document's
        // frame and go with it, so its handle is taken beforehand and just that handle is used
        // afterwards. DestroyWindow simply fails on a null handle or a window already gone.
        UiTest::TearDown();
        CWnd* pMain = std::exchange(app.m_pMainWnd, nullptr);
        const HWND hMain = HandleOf(pMain);
        app.CloseAllDocuments();
        ::DestroyWindow(hMain);
        EXPECT_EQ(Sketch::s_nAlive, 0);
    }

    Sketch& OpenSketch()
    {
        auto* pSketch = static_cast<Sketch*>(pTemplate->OpenNewDocument());
        user.Settle();
        return *pSketch;
    }

    // Dispatches what is waiting and tells whether a WM_QUIT was among it. The quit message is
    // removed, so it can't end a later message loop; false means the queue ran empty without one.
    static bool TakeQuit()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
                return true;
            ::DispatchMessageW(&msg);
        }
        return false;
    }

    AnsweringApp app;
    CDocTemplate* const pTemplate;
};

class ChildFrames : public DocumentTest
{
protected:
    ChildFrames() : DocumentTest(RUNTIME_CLASS(CMDIChildWnd))
    {
        // Child frames need a main frame before a document opens. Without one OpenNewDocument
        // gives null, as a case in ADocumentWhoseFrameCannotBeMadeIsGivenUp shows.
        app.m_pMainWnd = pDesk;
        pDesk->LoadFrame(IDR_TEST_DESK);
        pDesk->MoveWindow(100, 100, 800, 600);
        pDesk->ActivateFrame();
    }

    // Tells which menu bar is in place: "&Draw" while a child is active, "&File" when none is
    // left.
    std::wstring FirstMenu() const
    {
        CString strText;
        pDesk->GetMenu()->GetMenuString(0, strText, MF_BYPOSITION);
        return strText.GetString();
    }

    Desk* const pDesk = new Desk;
};

TEST_F(ChildFrames, TheActiveChildHasTheMenuTheFocusAndTheCommands)
{
    Sketch& first = OpenSketch();
    Sketch& second = OpenSketch();
    EXPECT_EQ(TextOf(*pDesk->MDIGetActive()), L"Sketch 2");
    EXPECT_EQ(CWnd::GetFocus(), pDesk->MDIGetActive()->GetActiveView());

    // The second sketch is active, so it takes the first stroke, while the desk's own command
    // still reaches the desk. After the switch to Sketch 1 both key strokes go there, which makes
    // 2 strokes against 1.
    user.Choose({L"Draw", L"Stroke"}).Choose({L"Draw", L"Desk"});
    user.Choose({L"Window", L"1 Sketch 1"}).Keys({VK_CONTROL, 'K'}).Keys({VK_CONTROL, 'K'});
    EXPECT_EQ(first.nStrokes, 2);
    EXPECT_EQ(second.nStrokes, 1);
    EXPECT_EQ(pDesk->nCommands, 1);

    // Tiling lays the children side by side, so the click lands on the second one's view and not
    // on a child covering it.
    user.Choose({L"Window", L"Tile"});
    CView* pView = second.GetFrames().front()->GetActiveView();
    user.Click(*pView);
    EXPECT_EQ(pDesk->GetActiveFrame()->GetActiveDocument(), &second);
    EXPECT_EQ(CWnd::GetFocus(), pView);

    user.Keys({VK_CONTROL, VK_F4});
    EXPECT_EQ(FirstMenu(), L"&Draw");
    user.Keys({VK_CONTROL, VK_F4});
    EXPECT_EQ(FirstMenu(), L"&File");
    EXPECT_EQ(pDesk->MDIGetActive(), nullptr);
    EXPECT_EQ(Sketch::s_nAlive, 0);
}

TEST_F(ChildFrames, OnlyTheLastFrameOfADocumentAsksAboutChanges)
{
    Sketch& sketch = OpenSketch();
    // Both frames show the same document. One stroke modifies it, and UpdateAllViews brings the
    // "1" to the first frame's view as well.
    user.Choose({L"Window", L"New Window"}).Keys({VK_CONTROL, 'K'});
    const std::vector<CFrameWnd*> frames = sketch.GetFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(TextOf(*frames[1]), L"Sketch 1:2");
    EXPECT_EQ(TextOf(*frames[0]->GetActiveView()), L"1");

    // The document is modified, yet this close asks nothing because another frame remains. The
    // remaining title then loses its ":2".
    frames[0]->SendMessage(WM_CLOSE);
    EXPECT_EQ(TextOf(*frames[1]), L"Sketch 1");
    EXPECT_THAT(app.prompts, ElementsAre());

    // Yes keeps it open too, since this document cannot be saved.
    for (const int nAnswer : {IDCANCEL, IDYES, IDNO})
    {
        // Checks that the previous answer kept the document, and so that frames[1] may still be
        // used. Cancel and Yes must pass here on the next round; No ends the loop with nothing
        // alive.
        ASSERT_EQ(Sketch::s_nAlive, 1);
        app.nAnswer = nAnswer;
        frames[1]->SendMessage(WM_CLOSE);
    }
    EXPECT_EQ(Sketch::s_nAlive, 0);
    EXPECT_EQ(app.prompts.back(), L"Do you want to save the changes to Sketch 1?");
}

TEST_F(ChildFrames, MaximisedChildrenStayClearOfTheBarsAndTakeTheirOwnWithThem)
{
    Strip ofDesk;
    ofDesk.CreateBar(nullptr, L"", WS_VISIBLE | CBRS_TOP, pDesk, AFX_IDW_TOOLBAR);
    pDesk->MoveWindow(100, 100, 700, 500);
    OpenSketch().GetFrames().front()->ActivateFrame(SW_SHOWMAXIMIZED);
    // Just the first child was told to maximise; the next one opened must come up maximised too.
    CFrameWnd* pChild = OpenSketch().GetFrames().front();
    EXPECT_TRUE(pChild->IsZoomed());
    EXPECT_NEAR(pChild->GetActiveView()->GetWindowRect().top, ofDesk.GetWindowRect().bottom, 2);

    Strip ofChild;
    ofChild.CreateBar(nullptr, L"Own", WS_VISIBLE | CBRS_TOP, pChild, AFX_IDW_TOOLBAR);
    // No side is allowed for docking, so the bar floats in a window of its own, which must vanish
    // when the child closes.
    ofChild.EnableDocking(0);
    pChild->FloatControlBar(&ofChild, CPoint(300, 300));
    pChild->SendMessage(WM_CLOSE);
    EXPECT_EQ(VisibleWindowTitled(L"Own"), nullptr);

    user.Choose({L"Draw", L"Stroke"});
    EXPECT_EQ(TextOf(*pDesk->GetActiveFrame()->GetActiveView()), L"1");
}

TEST_F(ChildFrames, TheApplicationEndsWhenAllDocumentsAgreeAndNothingLocksIt)
{
    // The watch is made while the desk exists, because pDesk can't be asked anything once its
    // window has ended.
    const WindowWatch desk(*pDesk);
    OpenSketch().SetModifiedFlag();
    OpenSketch();
    // One of the two sketches is modified. Cancelling its prompt must keep both, leave the desk
    // visible and refuse the end of the session.
    app.nAnswer = IDCANCEL;
    pDesk->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pDesk->SendMessage(WM_QUERYENDSESSION));
    EXPECT_EQ(Sketch::s_nAlive, 2);
    EXPECT_TRUE(pDesk->IsWindowVisible());

    app.nAnswer = IDNO;
    // While the lock is held, closing ends the documents but just hides the desk. Releasing the
    // lock then destroys it and posts the quit message.
    app.LockApp();
    pDesk->SendMessage(WM_CLOSE);
    EXPECT_EQ(Sketch::s_nAlive, 0);
    ASSERT_TRUE(desk.IsAlive());
    EXPECT_FALSE(pDesk->IsWindowVisible());

    app.UnlockApp();
    EXPECT_FALSE(desk.IsAlive());
    EXPECT_TRUE(TakeQuit());
}

class OwnFrames : public DocumentTest
{
protected:
    OwnFrames() : DocumentTest(RUNTIME_CLASS(CFrameWnd)) {}
};

TEST_F(OwnFrames, TheMainWindowAsksOnceAboutEveryDocument)
{
    for (int i = 0; i < 2; ++i)
        OpenSketch().SetModifiedFlag();
    // The main window is the second sketch's frame. Closing it asks about its own document first
    // and then about the other, hence "Sketch 2?" before "Sketch 1?".
    app.m_pMainWnd = app.GetDocuments().back()->GetFrames().front();
    EXPECT_EQ(TextOf(*app.m_pMainWnd), L"Sketch 2 - Sketcher");

    app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_THAT(app.prompts, ElementsAre(testing::EndsWith(L"Sketch 2?"), testing::EndsWith(L"Sketch 1?")));
    EXPECT_EQ(Sketch::s_nAlive, 0);
    EXPECT_TRUE(TakeQuit());
}

TEST_F(OwnFrames, ADocumentWhoseFrameCannotBeMadeIsGivenUp)
{
    // The second case passes a document class as the view, the third passes one as the frame. In
    // all three the document already made must be deleted again.
    const std::pair<CRuntimeClass*, CRuntimeClass*> cases[] = {
        {RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(SketchView)}, // without a main frame
        {RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(Sketch)},
        {RUNTIME_CLASS(Sketch), RUNTIME_CLASS(SketchView)}};
    for (const auto& [pFrameClass, pViewClass] : cases)
    {
        EXPECT_EQ(CDocTemplate(IDR_TEST_SKETCH, RUNTIME_CLASS(Sketch), pFrameClass, pViewClass).OpenNewDocument(),
                  nullptr);
        EXPECT_EQ(Sketch::s_nAlive, 0);
    }
}
TEST_F(OwnFrames, AFrameThatEndsWhileItsDocumentAsksIsLeftAlone)
{
    for (const bool bMain : {false, true})
    {
        SCOPED_TRACE(bMain);
        Sketch& sketch = OpenSketch();
        sketch.SetModifiedFlag();
        CFrameWnd* pFrame = sketch.GetFrames().front();
        // The frame object may be gone after the close, so the checks below go by the window
        // handle.
        const HWND hFrame = *pFrame;
        app.m_pMainWnd = bMain ? pFrame : nullptr;
        // Destroys the frame while the close is still waiting for its answer. The close must then
        // leave the frame alone and not ask a second time.
        app.onPrompt = [&] {
            app.onPrompt = nullptr;
            ::DestroyWindow(hFrame);
        };
        ::SendMessageW(hFrame, WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(hFrame));
        EXPECT_EQ(app.prompts.size(), 1u);
        app.prompts.clear();
        app.m_pMainWnd = nullptr;
        app.CloseAllDocuments();
        // Takes away a quit message that the end of the main window may have posted, so later
        // loops keep running.
        TakeQuit();
    }
}
} // namespace
