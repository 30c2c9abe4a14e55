/*
 * Opens the frame that the application tests work on, routes its test commands and takes it down
 * after each test. Windows that cannot be created end in an exception, so a test does not go on
 * without them.
 */
#include "ApplicationFixture.h"

BEGIN_MESSAGE_MAP(QuietApp, CWinApp)
    ON_COMMAND(ID_TEST_OF_APP, &QuietApp::OnCommandOfApp)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(GridFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_GRID, &GridFrame::OnGrid)
    ON_UPDATE_COMMAND_UI(ID_TEST_GRID, &GridFrame::OnUpdateGrid)
    ON_UPDATE_COMMAND_UI(ID_TEST_SPARE, &GridFrame::OnUpdateSpare)
    ON_UPDATE_COMMAND_UI(ID_TEST_ON_BAR, &GridFrame::OnUpdateOnBar)
END_MESSAGE_MAP()

GridFrame* GridFrame::Open()
{
    auto* pFrame = new GridFrame;
    if (!pFrame->LoadFrame(IDR_TEST_FRAME))
        throw std::runtime_error("The frame was not created");
    pFrame->MoveWindow(100, 100, 600, 400);
    pFrame->ActivateFrame();
    pFrame->SetForegroundWindow();
    return pFrame;
}

BOOL GridFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    return status.Create(WC_STATICW, L"", 0, CRect(0, 0, 0, 0), this, AFX_IDW_STATUS_BAR) &&
           pane.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST);
}

void ApplicationTest::TearDown()
{
    UiTest::TearDown();
    // Cleared before the frame is destroyed, so that the application does not see its main window
    // go.
    app.m_pMainWnd = nullptr;
    // A test may have closed the frame itself, and pFrame would then dangle; the watch is asked,
    // not the pointer.
    if (frameWatch.IsAlive())
        pFrame->DestroyWindow();
}

CMiniFrameWnd* ApplicationTest::OpenPalette(DWORD dwStyle)
{
    auto* pPalette = new CMiniFrameWnd;
    if (!pPalette->Create(nullptr, L"Palette", WS_POPUP | dwStyle, CRect(720, 100, 900, 300), pFrame))
        throw std::runtime_error("The palette was not created");
    // Shows the palette without activating it, so the frame stays the active window.
    pPalette->ShowWindow(SW_SHOWNA);
    user.Settle();
    return pPalette;
}
