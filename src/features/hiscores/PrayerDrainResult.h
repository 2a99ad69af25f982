#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// The drain figures of one set of active prayers.
struct PrayerDrainResult {
    std::int64_t totalDrainEffect = 0;
    std::int64_t resistance = 0;
    // +infinity when nothing drains.
    double secondsPerPoint = 0;
    double drainPerSecond = 0;
    // Absent when nothing drains.
    std::optional<double> timeToEmptySeconds;
    // Absent only when a dose restores nothing.
    std::optional<std::int64_t> dosesForDuration;

    friend bool operator==(const PrayerDrainResult&, const PrayerDrainResult&) = default;
};

}  // namespace orvane
