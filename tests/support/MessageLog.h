#pragma once

#include <windows.h>

#include <iosfwd>
#include <vector>

namespace Support
{
/// A WM_COMMAND or a WM_NOTIFY: who sent it, and why.
struct Notice
{
    UINT nID;
    int nCode;

    Notice(UINT_PTR nSender, long long nReason) : nID(static_cast<UINT>(nSender)), nCode(static_cast<int>(nReason)) {}
    bool operator==(const Notice&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Notice& notice);

/// Records the messages that a window receives, sent or posted, for as long as it lives. It changes none.
///
///     MessageLog log(parent);
///     user.Click(button);
///     EXPECT_THAT(log.Commands(), ElementsAre(Notice(IDOK, BN_CLICKED)));
class MessageLog
{
public:
    struct Message
    {
        UINT nMessage;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit MessageLog(HWND hWnd);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const std::vector<Message>& All() const { return m_messages; }
    std::vector<Message> Of(UINT nMessage) const;
    int Count(UINT nMessage) const;

    const std::vector<Notice>& Commands() const { return m_commands; }

    /// The WM_NOTIFY messages, apart from NM_CUSTOMDRAW, which comes with every repaint.
    const std::vector<Notice>& Notifications() const { return m_notifications; }

    void Clear();

private:
    static LRESULT CALLBACK OnSent(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnRetrieved(int nCode, WPARAM wParam, LPARAM lParam);
    static void RecordInAll(HWND hWnd, const Message& message);
    void Record(const Message& message);

    HWND m_hWnd;
    std::vector<Message> m_messages;
    std::vector<Notice> m_commands;
    std::vector<Notice> m_notifications;
};
} // namespace Support
