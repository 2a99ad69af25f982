#pragma once

#include <cstdint>

namespace orvane {

// An event due on a tick.
template <typename Event>
struct ScheduledTickEvent {
    std::int64_t tick = 0;
    Event event;

    friend bool operator==(const ScheduledTickEvent&, const ScheduledTickEvent&) = default;
};

}  // namespace orvane
