#pragma once

#include <functional>
#include <optional>

#include <QTimer>

#include "sim/DrillTickTimer.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// The drill's tick timer on the Qt event loop: one precise single-shot timer
// armed for a deadline on the given monotonic clock, which must outlive it.
class QtDrillTickTimer final : public DrillTickTimer {
public:
    explicit QtDrillTickTimer(const MonotonicClock& clock);

    void wakeAt(MonotonicInstant deadline, std::function<void()> work) override;
    void cancel() override;

private:
    void arm();
    void fire();

    const MonotonicClock& clock_;
    QTimer timer_;
    std::optional<MonotonicInstant> deadline_;
    std::function<void()> work_;
};

}  // namespace orvane
