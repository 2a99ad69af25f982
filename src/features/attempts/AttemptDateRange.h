#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How far back the attempts tool looks.
enum class AttemptDateRange { all, last7Days, last30Days, last90Days };

template <>
struct EnumText<AttemptDateRange> {
    static constexpr std::array<std::pair<AttemptDateRange, std::string_view>, 4> values{{
        {AttemptDateRange::all, "all"},
        {AttemptDateRange::last7Days, "last7Days"},
        {AttemptDateRange::last30Days, "last30Days"},
        {AttemptDateRange::last90Days, "last90Days"},
    }};
};

// Every range, in menu order.
inline constexpr std::array<AttemptDateRange, 4> allAttemptDateRanges{
    AttemptDateRange::all, AttemptDateRange::last7Days, AttemptDateRange::last30Days, AttemptDateRange::last90Days};

// How far back a range reaches; none for every attempt.
std::optional<std::chrono::seconds> attemptDateRangeWindow(AttemptDateRange range);
// "All time", "Last 7 days", …
std::string attemptDateRangeLabel(AttemptDateRange range);

}  // namespace orvane
