/*
 * Delivers a call to a set of registered functions and ties each registration to a move-only
 * handle. connect stores the slot under a new number and returns a handle that erases it; emit
 * calls the slots in the order they were connected. The handle refers to the slot map weakly, so
 * it may outlive the signal, and its reset then changes nothing.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orvane {

// Keeps one slot connected; disconnects when destroyed or reset.
class SignalConnection {
public:
    SignalConnection() = default;
    explicit SignalConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    // exchange leaves the source empty; a moved-from std::function may still hold its target and
    // would disconnect too.
    SignalConnection(SignalConnection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    SignalConnection& operator=(SignalConnection&& other) noexcept {
        if (this != &other) {
            reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    ~SignalConnection() { reset(); }

    void reset() {
        if (disconnect_) {
            // Emptied before the call, so a reset reached again from inside it finds nothing to
            // do.
            std::exchange(disconnect_, {})();
        }
    }

private:
    std::function<void()> disconnect_;
};

// A single-threaded notification to any number of slots. Slots may connect
// or disconnect others while it is being emitted.
template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(const Args&...)>;

    Signal() : slots_(std::make_shared<std::map<std::uint64_t, Slot>>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] SignalConnection connect(Slot slot) {
        const auto id = nextID_++;
        slots_->emplace(id, std::move(slot));
        std::weak_ptr<std::map<std::uint64_t, Slot>> weak = slots_;
        return SignalConnection([weak, id] {
            if (auto live = weak.lock()) {
                live->erase(id);
            }
        });
    }

    void emit(const Args&... args) const {
        // Walking a copy of the ids stays valid while slots change the map; a slot connected
        // meanwhile waits for the next emit.
        std::vector<std::uint64_t> ids;
        ids.reserve(slots_->size());
        for (const auto& [id, slot] : *slots_) {
            ids.push_back(id);
        }
        // Keeps the map alive even if a slot destroys this signal.
        const auto keepAlive = slots_;
        for (const auto id : ids) {
            const auto it = keepAlive->find(id);
            if (it != keepAlive->end()) {
                // A copy, since a slot that disconnects itself would otherwise destroy the
                // function while it runs.
                const Slot slot = it->second;
                slot(args...);
            }
        }
    }

    std::size_t slotCount() const { return slots_->size(); }

private:
    std::shared_ptr<std::map<std::uint64_t, Slot>> slots_;
    std::uint64_t nextID_ = 0;
};

}  // namespace orvane
