/*
 * Turns the mode into its texts and back; parsing compares against rawValue itself, so both
 * directions stay in step.
 */
#include "features/dps/DpsCalculatorMode.h"

namespace orvane {

std::string_view rawValue(DpsCalculatorMode mode) {
    return mode == DpsCalculatorMode::compare ? "compare" : "calculator";
}

// The match is exact, so "Compare" gives nullopt.
std::optional<DpsCalculatorMode> dpsCalculatorModeFromRaw(std::string_view raw) {
    for (const auto mode : allDpsCalculatorModes) {
        if (rawValue(mode) == raw) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view label(DpsCalculatorMode mode) { return mode == DpsCalculatorMode::compare ? "Compare" : "Calculator"; }

}  // namespace orvane
