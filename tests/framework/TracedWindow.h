#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>

/// What has happened, in order.
using Trace = std::vector<std::string>;

/// A window that notes what happens to it, and whose handlers do what the test says.
class TracedWindow : public CWnd
{
public:
    TracedWindow(Trace& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}

    BOOL CreateIn(HWND hParent, UINT nID = 1, const CRect& rect = CRect(0, 0, 300, 200), LPCTSTR pszClass = nullptr)
    {
        return Create(pszClass, L"", WS_VISIBLE, rect, FromHandle(hParent), nID);
    }

    /// Answers a message in place of the message map.
    void On(UINT message, std::function<LRESULT()> handler) { m_handlers[message] = std::move(handler); }

    using CWnd::Default;

protected:
    void Note(const std::string& event) { m_trace.push_back(m_name + " " + event); }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto it = m_handlers.find(message);
        if (it == m_handlers.end())
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        // A copy, since the handler may delete this object.
        *pResult = std::function(it->second)();
        return TRUE;
    }

private:
    Trace& m_trace;
    std::string m_name;
    std::map<UINT, std::function<LRESULT()>> m_handlers;
};

/// A notification as a control would send it to its parent.
inline LRESULT Notify(HWND hControl, UINT nCode)
{
    NMHDR header{hControl, static_cast<UINT_PTR>(::GetDlgCtrlID(hControl)), nCode};
    return ::SendMessage(::GetParent(hControl), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

inline LRESULT SendCommand(HWND hControl, UINT nCode)
{
    return ::SendMessage(::GetParent(hControl), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hControl), nCode),
                         reinterpret_cast<LPARAM>(hControl));
}
