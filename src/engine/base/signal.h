#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a listener connected for as long as it lives. It may outlive its signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> flag) : isConnected(std::move(flag)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        Disconnect();
        isConnected = std::move(other.isConnected);
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (const auto flag = std::exchange(isConnected, {}).lock()) *flag = false;
    }

private:
    std::weak_ptr<bool> isConnected;
};

/// Connections that end together: `listeners += button->Clicked.Connect(...)`, later `listeners.Clear()`.
class Connections {
public:
    void operator+=(Connection connection) { connections.push_back(std::move(connection)); }
    void Clear() { connections.clear(); }

private:
    std::vector<Connection> connections;
};

/// Calls its listeners in the order they connected. During a call, a listener that disconnects is not called any
/// more, one that connects waits for the next call, and the signal itself may be destroyed.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Connection Connect(std::function<void(Arguments...)> call) {
        // The list is replaced and never edited, so a call in progress keeps the one it began with.
        auto next = std::make_shared<Listeners>();
        if (listeners) {
            for (const auto& listener : *listeners) {
                if (listener->isConnected) next->push_back(listener);
            }
        }
        const auto added = next->emplace_back(std::make_shared<Listener>(Listener{std::move(call)}));
        listeners = std::move(next);
        return Connection(std::shared_ptr<bool>(added, &added->isConnected));
    }

    void operator()(Arguments... arguments) const {
        const auto called = listeners;
        if (!called) return;
        for (const auto& listener : *called) {
            if (listener->isConnected) listener->call(arguments...);
        }
    }

private:
    struct Listener {
        std::function<void(Arguments...)> call;
        bool isConnected = true;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const Listeners> listeners;
};

}  // namespace engine
