#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Showcase
{
/// Keeps a function connected to a signal. Either may outlive the other.
using Connection = std::shared_ptr<std::function<void()>>;

/// Tells whoever has asked that something has changed.
class Signal
{
public:
    [[nodiscard]] Connection Connect(std::function<void()> function)
    {
        std::erase_if(m_listeners, [](const auto& listener) { return listener.expired(); });
        const auto connection = std::make_shared<std::function<void()>>(std::move(function));
        m_listeners.push_back(connection);
        return connection;
    }

    void Raise() const
    {
        for (const auto& listener : std::vector(m_listeners))
        {
            if (const Connection connection = listener.lock())
                (*connection)();
        }
    }

private:
    std::vector<std::weak_ptr<std::function<void()>>> m_listeners;
};
} // namespace Showcase
