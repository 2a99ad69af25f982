#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// What one advance of a tick engine delivered: the tick reached and its events in delivery order.
template <typename Event>
struct TickFrame {
    std::int64_t tick = 0;
    std::vector<Event> events{};

    friend bool operator==(const TickFrame&, const TickFrame&) = default;
};

}  // namespace orvane
