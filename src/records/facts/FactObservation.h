#pragma once

#include <string>
#include <string_view>

#include "foundation/Instant.h"
#include "records/facts/FactSource.h"

namespace orvane {

// One learned value of one fact, written once and never updated.
struct FactObservation {
    static constexpr std::string_view quarantineSuffix = ".quarantined";

    std::string id;
    std::string profileID;
    std::string entityType;
    std::string entityKey;
    std::string factKey;
    std::string valueJSON;
    FactSource source = FactSource::unknown;
    Instant observedAt;
    bool pinned = false;

    bool isQuarantined() const;
    // A copy under the quarantined key; a key already quarantined stays as it is.
    FactObservation quarantined() const;
    // The fact key with every quarantine suffix removed.
    static std::string plainFactKey(std::string_view factKey);

    friend bool operator==(const FactObservation&, const FactObservation&) = default;
};

}  // namespace orvane
