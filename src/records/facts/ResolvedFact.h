#pragma once

#include "records/facts/FactObservation.h"

namespace orvane {

// The winning observation of a fact, and whether a newer public or synced
// observation disagrees with a pinned winner.
struct ResolvedFact {
    FactObservation observation;
    bool disputed = false;

    friend bool operator==(const ResolvedFact&, const ResolvedFact&) = default;
};

}  // namespace orvane
