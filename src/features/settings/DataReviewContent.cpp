/*
 * Builds a quarantined row's texts straight from the observation's fields and a count, keeping no
 * state; a count of 0 simply reads "0 quarantined".
 */
#include "features/settings/DataReviewContent.h"

namespace orvane {

std::string DataReviewContent::title(const FactObservation& observation) {
    return observation.entityType + "/" + observation.entityKey + " \u00b7 " +
           FactObservation::plainFactKey(observation.factKey);
}

std::string DataReviewContent::proposedValue(const FactObservation& observation) {
    return "Proposed value: " + observation.valueJSON;
}

std::string DataReviewContent::countDetail(std::size_t count) { return std::to_string(count) + " quarantined"; }

}  // namespace orvane
