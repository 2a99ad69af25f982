#pragma once

#include <functional>

namespace orvane {

// Somewhere work can be sent to run later: the main thread, a worker pool,
// or (in tests) a queue drained by hand.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> work) = 0;
};

}  // namespace orvane
