#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "sim/ScheduledTickEvent.h"
#include "sim/TickFrame.h"

namespace orvane {

// A queue of events keyed by game tick. Events due on the same tick are
// delivered in the order they were scheduled. Queues hold a handful of
// events, so a stable re-sort per insertion is all it needs.
template <typename Event>
class TickEngine {
public:
    static constexpr std::chrono::milliseconds tickDuration{600};

    // A negative start is taken as 0.
    explicit TickEngine(std::int64_t currentTick = 0) : currentTick_(std::max<std::int64_t>(0, currentTick)) {}

    std::int64_t currentTick() const { return currentTick_; }

    // Due on the requested tick, but never before the next one.
    void scheduleAt(Event event, std::int64_t tick) {
        scheduled_.push_back({std::max(currentTick_ + 1, tick), std::move(event)});
        std::stable_sort(scheduled_.begin(), scheduled_.end(),
                         [](const auto& a, const auto& b) { return a.tick < b.tick; });
    }

    // Due the delay after the current tick, at least one tick on.
    void scheduleAfter(Event event, std::int64_t delayTicks) {
        scheduleAt(std::move(event), currentTick_ + std::max<std::int64_t>(1, delayTicks));
    }

    // Moves to the next tick and hands over the events due on it.
    TickFrame<Event> advance() {
        ++currentTick_;
        TickFrame<Event> frame{currentTick_, {}};
        std::vector<ScheduledTickEvent<Event>> remaining;
        for (auto& entry : scheduled_) {
            if (entry.tick == currentTick_) {
                frame.events.push_back(std::move(entry.event));
            } else if (entry.tick > currentTick_) {
                remaining.push_back(std::move(entry));
            }
        }
        scheduled_ = std::move(remaining);
        return frame;
    }

    const std::vector<ScheduledTickEvent<Event>>& pendingEvents() const { return scheduled_; }

    friend bool operator==(const TickEngine&, const TickEngine&) = default;

private:
    std::int64_t currentTick_;
    std::vector<ScheduledTickEvent<Event>> scheduled_;
};

}  // namespace orvane
