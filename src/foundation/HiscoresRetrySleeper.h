#pragma once

#include <chrono>
#include <stop_token>

namespace orvane {

// The wait before a web client's one retry; injected so tests never sleep.
class HiscoresRetrySleeper {
public:
    virtual ~HiscoresRetrySleeper() = default;
    // Blocks for the duration; throws OperationCancelled as soon as a stop is
    // requested on the token.
    virtual void sleep(std::chrono::milliseconds duration, std::stop_token cancellation) = 0;
};

}  // namespace orvane
