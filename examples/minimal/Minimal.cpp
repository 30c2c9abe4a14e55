// The least host: a frame with a toolbar and a docked pane of notes, which it finds where the user left them.

#include "MinimalIds.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXControlBarMgr.h>
#include <OrvelUI/bars/frames/GAXFrameWnd.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

// Where the layout is stored, and its version, raised whenever an old one can no longer be read.
constexpr LPCWSTR kGroup = L"Minimal", kLayout = L"Bars";
constexpr int kLayoutVersion = 1;
constexpr UINT kButtons[] = {ID_NOTE_NEW, 0, ID_VIEW_NOTES};

/// A list of notes that docks at any side or floats.
struct NotesBar : GAXControlBar
{
    // The list can be created only once the bar, its parent, has a window. It starts with an empty
    // rectangle and gets its size in ClientAreaChanged.
    bool Open(CFrameWnd& frame)
    {
        constexpr DWORD kStyle = WS_VISIBLE | WS_CLIPCHILDREN | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC;
        EnableDocking(CBRS_ALIGN_ANY);
        return Create(ID_VIEW_NOTES, L"Notes", &frame, CSize(180, 180), TRUE, TRUE, TRUE, kStyle) &&
               m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOINTEGRALHEIGHT, CRect(), this, 1);
    }
    void ClientAreaChanged(CRect rcClient) override { m_list.MoveWindow(rcClient); }

    CListBox m_list;
};

class MainFrame : public GAXFrameWnd
{
    // The toolbar must be defined, its manager listed in m_managers and the notes created before
    // LoadState, which puts them in their places. The page takes AFX_IDW_PANE_FIRST, the
    // identifier of the window that a frame fits into the room left by its bars. FALSE makes the
    // creation of the frame fail.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        m_images.AddBitmap(ID_NOTE_NEW, IDB_NOTE);
        m_images.AddBitmap(ID_VIEW_NOTES, IDB_NOTES);
        m_toolbars.SetBitmapManager(&m_images);
        m_managers.AddMgr(&m_toolbars);
        m_toolbars.DefineDefaultToolBar(ID_TOOLBAR, ID_TOOLBAR, UINT(std::size(kButtons)), kButtons, CBRS_ALIGN_ANY,
                                        AFX_IDW_DOCKBAR_TOP, 0, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE);
        EnableDocking(CBRS_ALIGN_ANY);
        if (!m_page.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(), this, AFX_IDW_PANE_FIRST) ||
            !m_notes.Open(*this))
            return FALSE;
        // The default places serve only when no stored layout could be loaded, as on a first
        // start.
        if (!GAXControlBarMgr::LoadState(kGroup, kLayout, this, &m_managers, kLayoutVersion))
        {
            m_toolbars.SetDefaultDockState();
            DockControlBar(&m_notes, AFX_IDW_DOCKBAR_LEFT);
        }
        return TRUE;
    }

    // The layout is saved first, since the base call ends the windows that it describes.
    BOOL DestroyWindow() override
    {
        GAXControlBarMgr::SaveState(kGroup, kLayout, this, &m_managers, kLayoutVersion, true);
        return GAXFrameWnd::DestroyWindow();
    }

    // With two notes in the list, this adds "Note 3".
    void OnNewNote() { m_notes.m_list.AddString(CString::Formatted(L"Note %d", m_notes.m_list.GetCount() + 1)); }
    void OnNotes() { ShowControlBar(&m_notes, !m_notes.IsVisible(), FALSE); }
    // The check mark is taken from the bar itself, so it stays right however the bar was shown or
    // hidden.
    void OnUpdateNotes(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_notes.IsVisible()); }

    // Declared before m_toolbars, which is given its address, and so destroyed after it.
    GAXBitmapManager m_images{16, 16};
    GAXToolBarManager m_toolbars{this, nullptr};
    GAXControlBarMgrList m_managers;
    NotesBar m_notes;
    CEdit m_page;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainFrame, GAXFrameWnd)
    ON_COMMAND(ID_NOTE_NEW, &MainFrame::OnNewNote)
    ON_COMMAND(ID_VIEW_NOTES, &MainFrame::OnNotes)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NOTES, &MainFrame::OnUpdateNotes)
END_MESSAGE_MAP()

class MinimalApp : public CWinApp
{
    BOOL InitInstance() override
    {
        // Must precede LoadFrame, which leads to OnCreateClient and so to the reading of the
        // stored layout.
        SetRegistryKey(L"OrvelUI Examples");
        auto* pFrame = new MainFrame; // deletes itself when its window ends
        m_pMainWnd = pFrame;
        if (!pFrame->LoadFrame(IDR_MAINFRAME))
            return FALSE;
        pFrame->ShowWindow(m_nCmdShow);
        return TRUE;
    }
};

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR pszCommandLine, int nCmdShow)
{
    // The application object must exist before AfxWinMain, which is not handed it and has to find
    // it by itself.
    MinimalApp app;
    return AfxWinMain(pszCommandLine, nCmdShow);
}
