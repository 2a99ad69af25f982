#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The compare view's lanes; lane A is the baseline.
enum class DpsCompareLane { a, b, c };

inline constexpr std::array<DpsCompareLane, 3> allDpsCompareLanes{DpsCompareLane::a, DpsCompareLane::b,
                                                                  DpsCompareLane::c};

// "a", "b", "c".
std::string_view rawValue(DpsCompareLane lane);
std::optional<DpsCompareLane> dpsCompareLaneFromRaw(std::string_view raw);
// "A", "B", "C".
std::string segmentText(DpsCompareLane lane);
// "Lane A".
std::string laneTitle(DpsCompareLane lane);

}  // namespace orvane
