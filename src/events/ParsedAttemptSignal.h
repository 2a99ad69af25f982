#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/ParsedAttemptHit.h"
#include "events/ParsedAttemptSupply.h"
#include "events/ParsedPrayerImpact.h"
#include "foundation/Instant.h"
#include "records/attempts/AttemptOutcome.h"

namespace orvane {

// One combat-telemetry event as the player store files it under an attempt.
struct ParsedAttemptSignal {
    std::string eventID;  // makes filing idempotent
    std::string type;     // upper case
    std::string encounterSlug;
    Instant occurredAt;
    std::optional<std::int64_t> wave;
    std::optional<std::int64_t> elapsedMilliseconds;
    std::optional<AttemptOutcome> outcome;  // only for events that end an attempt
    std::vector<ParsedAttemptHit> damage;
    std::vector<ParsedAttemptSupply> supplies;
    std::vector<ParsedPrayerImpact> prayerImpacts;

    friend bool operator==(const ParsedAttemptSignal&, const ParsedAttemptSignal&) = default;
};

}  // namespace orvane
