#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>

#include <vector>

/// A test with a parent that reflects its tree's notifications, as a dialog does, and keeps what reached it.
class TreeFormTest : public UiTest
{
protected:
    static constexpr UINT kTreeID = 200;

    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }

        /// The notification codes that the tree passed on, in order.
        BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
        {
            if (!pHandlerInfo && nID == kTreeID && HIWORD(nCode) == WM_NOTIFY)
                passed.push_back(static_cast<UINT>(static_cast<short>(LOWORD(nCode))));
            return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        }

        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
            if (pHeader->idFrom == kTreeID)
                notified.push_back(pHeader->code);
            return CWnd::OnNotify(wParam, lParam, pResult);
        }

        std::vector<UINT> passed;
        std::vector<UINT> notified;
    };

    HostWindow host;
    Form form{host};
};
