/*
 * Maps each date range to the length of its window and to its display label.
 */
#include "features/attempts/AttemptDateRange.h"

namespace orvane {

std::optional<std::chrono::seconds> attemptDateRangeWindow(AttemptDateRange range) {
    switch (range) {
        case AttemptDateRange::all:
            return std::nullopt;
        case AttemptDateRange::last7Days:
            // Windows are counted in fixed days of 86400 seconds, so 7 days make 604800.
            return std::chrono::seconds(604'800);
        case AttemptDateRange::last30Days:
            return std::chrono::seconds(2'592'000);
        case AttemptDateRange::last90Days:
            return std::chrono::seconds(7'776'000);
    }
    // Reached only by a value outside the named ranges, which then sets no limit, matching the
    // "All time" label it gets below.
    return std::nullopt;
}

std::string attemptDateRangeLabel(AttemptDateRange range) {
    switch (range) {
        case AttemptDateRange::all:
            return "All time";
        case AttemptDateRange::last7Days:
            return "Last 7 days";
        case AttemptDateRange::last30Days:
            return "Last 30 days";
        case AttemptDateRange::last90Days:
            return "Last 90 days";
    }
    return "All time";
}

}  // namespace orvane
