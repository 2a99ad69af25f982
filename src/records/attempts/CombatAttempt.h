#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/attempts/AttemptOutcome.h"
#include "records/facts/FactSource.h"

namespace orvane {

// One run at a wave encounter.
struct CombatAttempt {
    std::string id;
    std::string profileID;
    std::string encounterSlug;
    Instant startedAt;
    std::optional<Instant> endedAt;  // absent while in progress
    AttemptOutcome outcome = AttemptOutcome::inProgress;
    std::optional<std::int64_t> deepestWave;
    // A PlayerEventSource raw value, "manual" or "inferred".
    std::string source;

    // The source as a fact source: itself when it is one, "synced" for the
    // plug-in sources, "unknown" otherwise.
    FactSource factSource() const;

    friend bool operator==(const CombatAttempt&, const CombatAttempt&) = default;
};

}  // namespace orvane
