/*
 * Marks a fact as quarantined through a suffix on its key, and strips that mark again.
 */
#include "records/facts/FactObservation.h"

namespace orvane {

bool FactObservation::isQuarantined() const { return factKey.ends_with(quarantineSuffix); }

FactObservation FactObservation::quarantined() const {
    FactObservation copy = *this;
    if (!copy.isQuarantined()) {
        copy.factKey += quarantineSuffix;
    }
    return copy;
}

std::string FactObservation::plainFactKey(std::string_view factKey) {
    std::string key(factKey);
    // Searches from the start after each erase, because a removal can join a new suffix:
    // ".quar.quarantinedantined" becomes ".quarantined", then empty.
    for (auto at = key.find(quarantineSuffix); at != std::string::npos; at = key.find(quarantineSuffix)) {
        key.erase(at, quarantineSuffix.size());
    }
    return key;
}

}  // namespace orvane
