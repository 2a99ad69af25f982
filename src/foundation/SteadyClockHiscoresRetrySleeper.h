#pragma once

#include "foundation/HiscoresRetrySleeper.h"

namespace orvane {

// Waits on the monotonic clock; holds no state, so one serves every caller.
class SteadyClockHiscoresRetrySleeper final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds duration, std::stop_token cancellation) override;
};

}  // namespace orvane
