/*
 * Gives the status bar tests a real frame window, a bar that counts the texts it passes on, and
 * helpers that read the status control back through its own SB_ messages. The fixture opens the
 * frame before a test body runs and destroys it afterwards. A test creates its bar on that frame
 * through the fixture's Open, which also sets the indicators, lays the frame out and lets pending
 * messages run. What the bar's panes show is steered by the frame's map of updates, from which the
 * frame answers command updates before the usual routing sees them.
 */
#pragma once

#include <support/Support.h>

#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/SystemControl.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/status/GAXStatusBar.h>

#include "StatusTestIds.h"

#include <map>

/// A frame round a plain pane, laid out by the framework as a host's frame is.
class StatusFrame : public CFrameWnd
{
public:
    static constexpr CSize kClient{600, 300};

    /// Without a sizing frame a status bar has no grip.
    static StatusFrame* Open(bool bSizable = true)
    {
        auto* pFrame = new StatusFrame;
        pFrame->Create(nullptr, L"Status",
                       (bSizable ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU) | WS_CLIPCHILDREN);
        // The first pane ID matters: the framework's layout gives the window with this ID the
        // space that the bars leave.
        pFrame->pane.Create(L"STATIC", L"", WS_VISIBLE, CRect(), pFrame, AFX_IDW_PANE_FIRST);
        pFrame->SetClientSize(kClient);
        pFrame->ActivateFrame();
        return pFrame;
    }

    void SetClientSize(CSize size)
    {
        // The rectangle starts as the wanted client area and CalcWindowRect grows it by caption
        // and borders, so a size of 600 by 300 is what the client gets, not the whole window.
        CRect rect(CPoint(120, 120), size);
        CalcWindowRect(&rect);
        MoveWindow(rect);
        RecalcLayout();
    }

    /// What the update handlers of the tests do to a pane.
    struct Update
    {
        // An empty optional leaves that aspect of the pane alone, which differs from setting
        // FALSE, 0 or an empty text.
        std::optional<BOOL> bEnable;
        std::optional<int> nCheck;
        std::optional<CString> text;
    };
    std::map<UINT, Update> updates;

    CWnd pane;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        const auto found = updates.find(nID);
        if (nCode != CN_UPDATE_COMMAND_UI || found == updates.end())
            return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        // With pHandlerInfo set the caller only asks whether a handler exists, so the answer is
        // yes and pExtra is not touched.
        if (pHandlerInfo)
            return TRUE;
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (found->second.bEnable)
            pCmdUI->Enable(*found->second.bEnable);
        if (found->second.nCheck)
            pCmdUI->SetCheck(*found->second.nCheck);
        if (found->second.text)
            pCmdUI->SetText(*found->second.text);
        return TRUE;
    }
};

/// Counts what the bar hands to its status control.
template <class Bar>
class CountingBar : public Bar
{
public:
    int nTextsHanded = 0;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The count rises only for texts that get as far as the default procedure, so a test can
        // tell a skipped update from a repeated one.
        if (message == SB_SETTEXT)
            ++nTextsHanded;
        return Bar::DefWindowProc(message, wParam, lParam);
    }

    using Bar::m_nMinHeight;
};

class StatusTest : public UiTest
{
protected:
    ~StatusTest() override
    {
        if (pFrame)
            pFrame->DestroyWindow();
    }

    /// The right edges of the status control's parts.
    static std::vector<int> Edges(const CWnd& bar)
    {
        // SB_GETPARTS fills in at most the number of edges passed and returns the number of parts;
        // with three parts the 64 slots shrink to three.
        std::vector<int> edges(64);
        edges.resize(
            static_cast<size_t>(::SendMessage(bar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()))));
        return edges;
    }

    /// SB_GETBORDERS: horizontal, vertical, between parts.
    static std::array<int, 3> Borders(const CWnd& bar)
    {
        std::array<int, 3> borders{};
        ::SendMessage(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders.data()));
        return borders;
    }

    /// The text that the status control holds for a part.
    static CString PaneTextOf(const CWnd& bar, int nPart)
    {
        // The low word is the length and the high word the drawing type, so the type must be
        // masked off. The buffer has one character more for the terminating null.
        const int nLength = LOWORD(::SendMessage(bar, SB_GETTEXTLENGTH, nPart, 0));
        std::wstring text(static_cast<size_t>(nLength) + 1, L'\0');
        ::SendMessage(bar, SB_GETTEXT, nPart, reinterpret_cast<LPARAM>(text.data()));
        return CString(text.c_str());
    }

    static CRect PartRect(const CWnd& bar, int nPart)
    {
        CRect rect;
        ::SendMessage(bar, SB_GETRECT, nPart, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    // The assertions end only this function, not the calling test. An empty indicator list is
    // passed as a null pointer with count zero.
    template <class Bar>
    void Open(Bar& bar, std::initializer_list<UINT> indicators)
    {
        ASSERT_TRUE(bar.Create(pFrame));
        ASSERT_TRUE(
            bar.SetIndicators(indicators.size() ? indicators.begin() : nullptr, static_cast<int>(indicators.size())));
        pFrame->RecalcLayout();
        user.Settle();
    }

    StatusFrame* pFrame = StatusFrame::Open();
};
