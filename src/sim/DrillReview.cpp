/*
 * Holds the counts of a drill record at 0 or above and converts the record into result metrics,
 * either as a value or merged into JSON text.
 */
#include "sim/DrillReview.h"

#include <algorithm>

namespace orvane {

DrillReview DrillReview::make(DrillReview given) {
    // The loop goes through pointers so that the fields of the local copy are changed in place.
    for (std::int64_t* count : {&given.bestStreak, &given.currentStreak, &given.damageTaken, &given.suppliesUsed,
                                &given.correctImpacts, &given.totalImpacts}) {
        *count = std::max<std::int64_t>(0, *count);
    }
    return given;
}

SimResultMetrics DrillReview::simResultMetrics() const {
    return SimResultMetrics::make(switchLatenciesMs, bestStreak, damageTaken, suppliesUsed);
}

std::string DrillReview::mergingMetrics(std::string_view baseMetricsJSON) const {
    return simResultMetrics().merging(baseMetricsJSON);
}

}  // namespace orvane
