#pragma once

#include <string>

#include "records/facts/FactObservation.h"

namespace orvane {

// What a row of the Settings data review shows of one quarantined observation.
struct DataReviewContent {
    static constexpr const char* intro =
        "Regression quarantine catches suspicious fact changes (e.g. kill count dropping). Accept applies the "
        "value; reject discards it.";
    static constexpr const char* emptyTitle = "Nothing to review";
    static constexpr const char* emptyMessage =
        "Quarantined facts appear here when a monotonic value would move backwards.";

    // "skill/Attack · level": every ".quarantined" is taken out of the key.
    static std::string title(const FactObservation& observation);
    // The stored JSON text as it is, so a string keeps its quotation marks.
    static std::string proposedValue(const FactObservation& observation);
    // "2 quarantined".
    static std::string countDetail(std::size_t count);
};

}  // namespace orvane
