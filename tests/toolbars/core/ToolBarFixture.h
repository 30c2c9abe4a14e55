/*
 * Gives toolbar tests a real frame window to dock bars on and records what the bars send to it.
 * The fixture opens the frame first, builds the image and toolbar managers after it, and joins the
 * two managers in its constructor. NewBar puts a bar on that frame; what a click sends then
 * arrives in the frame's OnCmdMsg, which files it in vectors that the test reads later. The sets
 * and the text map work the other way: a test fills them, and the next command update reads them.
 */
#pragma once

#include <support/Support.h>

#include <OrvelFramework/DockBar.h>
#include <OrvelUI/bars/core/GAXDockBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <functional>
#include <map>
#include <vector>

/// A frame with dock bars that counts the commands it gets and says which are enabled.
class ToolFrame : public CFrameWnd
{
public:
    static ToolFrame* Open()
    {
        auto* pFrame = new ToolFrame;
        pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(GAXMiniDockFrameWnd);
        pFrame->Create(nullptr, L"Toolbars", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
        pFrame->EnableDocking(CBRS_ALIGN_ANY);
        // The rectangle holds corners, not a size: the frame is 700 by 500 pixels with its top
        // left at (100, 100).
        pFrame->MoveWindow(CRect(100, 100, 800, 600));
        pFrame->ActivateFrame();
        return pFrame;
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Commands 1000 to 1099 are answered here; 1100 and up, such as the default bar ID 0xE900,
        // take the framework's route.
        if (nID < 1000 || nID >= 1100)
            return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (nCode == CN_COMMAND)
        {
            // A call with pHandlerInfo merely asks whether a handler exists. It gets TRUE but is
            // not counted as a command.
            if (!pHandlerInfo)
                commands.push_back(nID);
            return TRUE;
        }
        if (HIWORD(nCode) == WM_NOTIFY && !pHandlerInfo)
        {
            // Just the NMHDR is copied, since the sender's structure need not outlive the call;
            // fields behind the header are not kept.
            notices.push_back(*static_cast<AFX_NOTIFY*>(pExtra)->pNMHDR);
            return TRUE;
        }
        if (nCode == 1 && !pHandlerInfo)
        {
            dropDowns.push_back(nID);
            // The ID is recorded first, so the callback already finds it in dropDowns.
            if (onDropDown)
                onDropDown(nID);
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI)
        {
            auto* pState = static_cast<CCmdUI*>(pExtra);
            // A command that is in neither set nor in the map is simply enabled; its check and
            // text are left alone.
            pState->Enable(disabled.count(nID) == 0);
            if (checked.count(nID))
                pState->SetCheck(1);
            // The count comes before operator[], which would otherwise insert an empty text and
            // blank the button from the next update on.
            if (texts.count(nID))
                pState->SetText(texts[nID]);
            return TRUE;
        }
        return FALSE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (onNotify)
            onNotify(wParam, lParam);
        return CFrameWnd::OnNotify(wParam, lParam, pResult);
    }

    std::vector<UINT> commands;
    /// Control notifications with code 1, as split buttons send them.
    std::vector<UINT> dropDowns;
    std::function<void(UINT)> onDropDown;
    std::function<void(WPARAM, LPARAM)> onNotify;
    std::set<UINT> disabled;
    std::set<UINT> checked;
    std::map<UINT, CString> texts;
    /// What hosted windows told the frame through OnCmdMsg, as ON_NOTIFY entries see it.
    std::vector<NMHDR> notices;

private:
    CDockBar* NewDockBar() const override { return new GAXDockBar; }
};

class ToolBarTest : public UiTest
{
protected:
    static constexpr UINT kOpen = 1001;
    static constexpr UINT kSave = 1002;
    static constexpr UINT kCut = 1003;
    static constexpr UINT kCopy = 1004;
    static constexpr UINT kPaste = 1005;
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC;

    ToolBarTest() { manager.SetBitmapManager(&images); }

    // The body runs before the members are destroyed, so the frame's window goes while the manager
    // and the images still exist.
    ~ToolBarTest() override
    {
        if (pFrame)
            pFrame->DestroyWindow();
    }

    /// A docked toolbar with these commands; 0 is a separator.
    GAXToolBar& NewBar(std::initializer_list<UINT> ids, UINT nID = 0xE900)
    {
        auto* pBar = new GAXToolBar;
        pBar->SetManager(&manager, true);
        EXPECT_TRUE(pBar->Create(L"&Standard", pFrame, nullptr, nID, kStyle, 0));
        const std::vector<UINT> list(ids);
        pBar->SetButtons(list.data(), static_cast<int>(list.size()));
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(pBar);
        // Without the new layout and the settling, ButtonCentre could read positions from before
        // the docking.
        pFrame->RecalcLayout();
        user.Settle();
        return *pBar;
    }

    // The point is in screen coordinates, as the simulated mouse needs it.
    CPoint ButtonCentre(const GAXToolBar& bar, int nIndex) const
    {
        CRect rc;
        bar.GetItemRect(nIndex, rc);
        bar.ClientToScreen(rc);
        return rc.CenterPoint();
    }

    // Members are initialised in the order of declaration: the manager takes pFrame, so it must
    // stay below it.
    ToolFrame* pFrame = ToolFrame::Open();
    GAXBitmapManager images{16, 16};
    GAXToolBarManager manager{pFrame, nullptr};
};

/// A button of a size given by its first two extra words, which counts the buttons alive.
class SizedButton : public GAXToolBarButton
{
public:
    SizedButton() { ++nAlive; }
    ~SizedButton() override { --nAlive; }

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override
    {
        if (pExtra)
            size = CSize(static_cast<int>(pExtra[0]), static_cast<int>(pExtra[1]));
        return GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    }

    void AdjustSize() override
    {
        // The base measures first and the fixed size then overrides it. A zero keeps the base's
        // value: extra words 40 and 0 give a width of 40 and the usual height.
        GAXToolBarButton::AdjustSize();
        if (size.cx)
            m_nWidth = size.cx;
        if (size.cy)
            m_nHeight = size.cy;
    }

    GAXToolBarButtonClass* GetButtonClass() const override { return &classSizedButton; }
    static GAXToolBarButton* CreateButton() { return new SizedButton; }

    static inline GAXToolBarButtonClass classSizedButton{&SizedButton::CreateButton};
    static inline int nAlive = 0;
    CSize size;
};
