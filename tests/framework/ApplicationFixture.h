#pragma once

#include "ApplicationIds.h"

#include <support/Support.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/MiniFrameWnd.h>

/// An application that keeps its message boxes to itself.
class QuietApp : public CWinApp
{
public:
    int DoMessageBox(LPCWSTR pszPrompt, UINT, UINT) override
    {
        prompts.push_back(pszPrompt);
        return IDOK;
    }

    std::vector<std::wstring> prompts;
    int nCommands = 0;

private:
    void OnCommandOfApp() { ++nCommands; }

    DECLARE_MESSAGE_MAP()
};

/// A frame with a status bar, a pane and a command that switches a grid.
class GridFrame : public CFrameWnd
{
public:
    static GridFrame* Open();

    bool bGrid = false;
    int nIdleUpdates = 0;
    CWnd status;
    CWnd pane;

private:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override;
    void OnGrid() { bGrid = !bGrid; }
    void OnUpdateGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(bGrid); }
    void OnUpdateSpare(CCmdUI* pCmdUI) { pCmdUI->m_pMenu->DeleteMenu(pCmdUI->m_nIndex, MF_BYPOSITION); }
    void OnUpdateOnBar(CCmdUI* pCmdUI)
    {
        ++nIdleUpdates;
        pCmdUI->Enable(bGrid);
    }

    DECLARE_MESSAGE_MAP()
};

class ApplicationTest : public UiTest
{
protected:
    void TearDown() override;

    /// A visible mini frame that the frame owns.
    CMiniFrameWnd* OpenPalette(DWORD dwStyle);

    QuietApp app;
    GridFrame* const pFrame = GridFrame::Open();
    const WindowWatch frameWatch{*pFrame};
};
