/*
 * Defines three practice speeds, each with a text label and a tick length. The label serves as the
 * stored identity: fromRawValue walks allCases and compares against rawValue, so a new speed has
 * to be added to the array and to both switches.
 */
#include "sim/DrillPracticeSpeed.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvane {

const std::array<DrillPracticeSpeed, 3>& DrillPracticeSpeed::allCases() {
    static const std::array<DrillPracticeSpeed, 3> cases{normal, threeQuarters, half};
    return cases;
}

std::optional<DrillPracticeSpeed> DrillPracticeSpeed::fromRawValue(std::string_view raw) {
    for (DrillPracticeSpeed speed : allCases()) {
        // The comparison is byte for byte, so a label typed with the letter x finds nothing.
        if (speed.rawValue() == raw) {
            return speed;
        }
    }
    return std::nullopt;
}

std::string DrillPracticeSpeed::helpLabel(std::int64_t cycleTicks) {
    return fmt::format("Practice speed \u2014 real cycle is {} ticks", std::max<std::int64_t>(2, cycleTicks));
}

std::string DrillPracticeSpeed::helpLabel() { return helpLabel(8); }

std::string_view DrillPracticeSpeed::rawValue() const {
    switch (value_) {
        case normal:
            return "1\u00D7";
        case threeQuarters:
            return "0.75\u00D7";
        case half:
            return "0.5\u00D7";
    }
    // Reached only by a value outside the three enumerators, which is then treated as normal
    // speed.
    return "1\u00D7";
}

// The lengths are 600 ms divided by the speed: 600 / 0.75 = 800 and 600 / 0.5 = 1200.
std::chrono::milliseconds DrillPracticeSpeed::tickDuration() const {
    switch (value_) {
        case normal:
            return std::chrono::milliseconds(600);
        case threeQuarters:
            return std::chrono::milliseconds(800);
        case half:
            return std::chrono::milliseconds(1200);
    }
    return std::chrono::milliseconds(600);
}

}  // namespace orvane
