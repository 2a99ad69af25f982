#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Instant.h"

namespace orvane {

// Game ticks between recorded instants, counted on whole milliseconds so a
// half tick always rounds the same way.
class MistakeTicks {
public:
    static constexpr std::int64_t tickMilliseconds = 600;

    // Milliseconds since the epoch, rounded down.
    static std::int64_t wholeMilliseconds(Instant instant);
    // (b - a) / 600 ms rounded half away from zero; negative when b is
    // earlier; nothing when the gap does not fit.
    static std::optional<std::int64_t> between(std::int64_t aMs, std::int64_t bMs);
    static std::optional<std::int64_t> between(Instant a, Instant b);
};

}  // namespace orvane
