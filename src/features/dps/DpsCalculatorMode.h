#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// The calculator tool's two modes, in control order.
enum class DpsCalculatorMode { calculator, compare };

inline constexpr std::array<DpsCalculatorMode, 2> allDpsCalculatorModes{DpsCalculatorMode::calculator,
                                                                        DpsCalculatorMode::compare};

// "calculator", "compare".
std::string_view rawValue(DpsCalculatorMode mode);
std::optional<DpsCalculatorMode> dpsCalculatorModeFromRaw(std::string_view raw);
// "Calculator", "Compare".
std::string_view label(DpsCalculatorMode mode);

}  // namespace orvane
