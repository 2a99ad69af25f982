#pragma once

#include <chrono>
#include <functional>

namespace orvane {

// One single-shot timer on the owner's thread; arming again replaces the
// earlier wake. The application backs it with its event loop, tests with a
// fake they fire by hand.
class WakeTimer {
public:
    virtual ~WakeTimer() = default;
    virtual void arm(std::chrono::milliseconds delay, std::function<void()> wake) = 0;
    virtual void cancel() = 0;
};

}  // namespace orvane
