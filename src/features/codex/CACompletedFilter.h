/*
 * Gives the completion filter its raw text, a fixed list of choices and display labels. Raw text
 * is converted both ways through the `EnumText` table, while labels come from a separate switch.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The planner's completion filter.
enum class CACompletedFilter { all, incomplete, completed };

template <>
struct EnumText<CACompletedFilter> {
    static constexpr std::array<std::pair<CACompletedFilter, std::string_view>, 3> values{{
        {CACompletedFilter::all, "all"},
        {CACompletedFilter::incomplete, "incomplete"},
        {CACompletedFilter::completed, "completed"},
    }};
};

// Kept by hand: a new filter must be added here, in the table above and in the label switch.
inline constexpr std::array<CACompletedFilter, 3> allCACompletedFilters{
    CACompletedFilter::all, CACompletedFilter::incomplete, CACompletedFilter::completed};

inline std::optional<CACompletedFilter> caCompletedFilter(std::string_view raw) {
    return fromString<CACompletedFilter>(raw);
}
inline std::string_view rawValue(CACompletedFilter filter) { return toString(filter); }
// "All", "Incomplete", "Completed".
inline std::string_view label(CACompletedFilter filter) {
    // With no default case, compilers can warn about an unhandled filter; one that slips through
    // is labelled "All".
    switch (filter) {
        case CACompletedFilter::incomplete:
            return "Incomplete";
        case CACompletedFilter::completed:
            return "Completed";
        case CACompletedFilter::all:
            break;
    }
    return "All";
}

}  // namespace orvane
