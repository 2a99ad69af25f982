#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "records/facts/FactMonotonicity.h"
#include "records/facts/FactObservation.h"
#include "records/facts/ResolvedFact.h"

namespace orvane {

// The pure rules that decide a fact's current value and whether a new
// observation would move it backwards.
class FactResolver {
public:
    // The winner among the observations of one fact; quarantined ones take no part.
    static std::optional<ResolvedFact> resolve(const std::vector<FactObservation>& observations);

    // The observation to store: the new one, or its quarantined copy when the
    // rule (inferred from the key when absent) says it goes backwards.
    static FactObservation prepareForInsertion(const FactObservation& observation,
                                               const std::vector<FactObservation>& existingObservations,
                                               std::optional<FactMonotonicity> monotonicity);

    static FactMonotonicity inferredMonotonicity(std::string_view factKey);

    // Array and object texts compare as JSON values; anything else as exact text.
    static bool valuesAreEqual(std::string_view a, std::string_view b);
};

}  // namespace orvane
