#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace orvane {

// Repeats work on the owner's thread; the application backs it with its event
// loop's timer, tests with a fake they drive by hand.
class PollingScheduler {
public:
    // Keeps the repetition going while it exists.
    class Handle {
    public:
        virtual ~Handle() = default;
    };

    virtual ~PollingScheduler() = default;

    // Calls `poll` at once and then every `interval` until the handle is dropped.
    virtual std::unique_ptr<Handle> repeat(std::chrono::milliseconds interval, std::function<void()> poll) = 0;
};

}  // namespace orvane
