#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "sim/DrillTickTimer.h"
#include "support/FakeMonotonicClock.h"

namespace orvane::testing {

// A tick timer driven by a fake clock: `advanceTo` moves the clock and runs
// every wake-up that falls due, as a main thread would once it is free again.
class FakeDrillTickTimer final : public DrillTickTimer {
public:
    explicit FakeDrillTickTimer(FakeMonotonicClock& clock) : clock_(clock) {}

    void wakeAt(MonotonicInstant deadline, std::function<void()> work) override {
        requestedDeadlines.push_back(deadline);
        pending_ = Wake{deadline, std::move(work)};
    }
    void cancel() override { pending_.reset(); }

    // Moves the clock to `instant` and runs what fell due, oldest first; the
    // clock reads the deadline of the wake-up being run, never earlier than
    // where it already stood.
    void advanceTo(MonotonicInstant instant) {
        while (pending_ && pending_->deadline <= instant) {
            Wake wake = std::move(*pending_);
            pending_.reset();
            clock_.set(std::max(clock_.now(), wake.deadline));
            wake.work();
        }
        clock_.set(instant);
    }

    bool hasPendingWake() const { return pending_.has_value(); }
    std::optional<MonotonicInstant> pendingDeadline() const {
        return pending_ ? std::optional(pending_->deadline) : std::nullopt;
    }

    std::vector<MonotonicInstant> requestedDeadlines;

private:
    struct Wake {
        MonotonicInstant deadline;
        std::function<void()> work;
    };
    FakeMonotonicClock& clock_;
    std::optional<Wake> pending_;
};

}  // namespace orvane::testing
