/*
 * Records the messages of chosen windows through two thread hooks that all logs share. One hook
 * sees sent messages and the other retrieved ones; both pass them to each log that watches the
 * window, which also sorts out commands and notifications. The first log installs the hooks and
 * the last one removes them, so logs belong on the thread of the window they watch.
 */
#include <support/MessageLog.h>

#include <commctrl.h>

#include <algorithm>
#include <ostream>

namespace Support
{
namespace
{
// Hooks, unlike subclassing, leave the chain of window procedures as the code under test made it.
std::vector<MessageLog*> s_logs;
HHOOK s_hSentHook = nullptr;
HHOOK s_hRetrievedHook = nullptr;
} // namespace

std::ostream& operator<<(std::ostream& stream, const Notice& notice)
{
    return stream << "code " << notice.nCode << " from " << notice.nID;
}

MessageLog::MessageLog(HWND hWnd) : m_hWnd(hWnd)
{
    if (s_logs.empty())
    {
        s_hSentHook = SetWindowsHookExW(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId());
        s_hRetrievedHook = SetWindowsHookExW(WH_GETMESSAGE, OnRetrieved, nullptr, GetCurrentThreadId());
    }
    s_logs.push_back(this);
}

MessageLog::~MessageLog()
{
    std::erase(s_logs, this);
    if (s_logs.empty())
    {
        UnhookWindowsHookEx(s_hSentHook);
        UnhookWindowsHookEx(s_hRetrievedHook);
    }
}

std::vector<MessageLog::Message> MessageLog::Of(UINT nMessage) const
{
    // Works on a copy, so the result outlives a later Clear.
    std::vector<Message> messages = m_messages;
    std::erase_if(messages, [=](const Message& message) { return message.nMessage != nMessage; });
    return messages;
}

int MessageLog::Count(UINT nMessage) const
{
    return static_cast<int>(std::ranges::count(m_messages, nMessage, &Message::nMessage));
}

void MessageLog::Clear()
{
    m_messages.clear();
    m_commands.clear();
    m_notifications.clear();
}

LRESULT MessageLog::OnSent(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
    {
        // This hook runs before the window procedure, so a message is listed ahead of those that
        // its handler sends.
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        RecordInAll(sent.hwnd, {sent.message, sent.wParam, sent.lParam});
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT MessageLog::OnRetrieved(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Peeking without removal calls the hook as well; skipping that keeps one message from being
    // recorded repeatedly.
    if (nCode == HC_ACTION && (wParam & PM_REMOVE))
    {
        const auto& msg = *reinterpret_cast<const MSG*>(lParam);
        RecordInAll(msg.hwnd, {msg.message, msg.wParam, msg.lParam});
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void MessageLog::RecordInAll(HWND hWnd, const Message& message)
{
    for (MessageLog* pLog : s_logs)
    {
        if (pLog->m_hWnd == hWnd)
            pLog->Record(message);
    }
}

void MessageLog::Record(const Message& message)
{
    m_messages.push_back(message);
    // A wParam of 0x03000005 becomes sender 5 with code 768.
    if (message.nMessage == WM_COMMAND)
        m_commands.emplace_back(LOWORD(message.wParam), HIWORD(message.wParam));
    else if (message.nMessage == WM_NOTIFY && message.lParam)
    {
        // The header is read now because its pointer may be stale once the message is handled. Its
        // unsigned code turns negative in Notice: 0xFFFFFFFE becomes -2.
        const auto& header = *reinterpret_cast<const NMHDR*>(message.lParam);
        if (header.code != NM_CUSTOMDRAW)
            m_notifications.emplace_back(header.idFrom, header.code);
    }
}
} // namespace Support
