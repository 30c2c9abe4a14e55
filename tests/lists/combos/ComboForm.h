#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/lists/GAXListItemNotify.h>

#include <algorithm>

/// A test with a parent that reflects its controls' notifications, as a dialog does.
class ComboFormTest : public UiTest
{
protected:
    static constexpr UINT kControlID = 100;

    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }

        /// What was passed on to the parent after the control had been offered it.
        BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
        {
            if (!pHandlerInfo)
                heard.emplace_back(nID, nCode);
            return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        }

        /// Copies of the records, which live only as long as their message.
        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
            if (pHeader->idFrom == kControlID && pHeader->code == 0)
                items.push_back(*reinterpret_cast<const GAXListItemNotify*>(lParam));
            return CWnd::OnNotify(wParam, lParam, pResult);
        }

        std::vector<Notice> heard;
        std::vector<GAXListItemNotify> items;
    };

    /// How often the parent heard a notification that the control let pass.
    int HeardOf(UINT nCode) const
    {
        return static_cast<int>(
            std::count(form.heard.begin(), form.heard.end(), Notice(kControlID, static_cast<int>(nCode))));
    }

    int CountOf(UINT nCode) const
    {
        return static_cast<int>(
            std::count(log.Commands().begin(), log.Commands().end(), Notice(kControlID, static_cast<int>(nCode))));
    }

    POINT Away() const { return At(form, 600, 440); }

    /// As Tab would in a dialog.
    void LeaveIt()
    {
        form.SetFocus();
        user.Settle();
    }

    HostWindow host;
    Form form{host};
    MessageLog log{form};
};
