#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/mistakes/MistakeBackfillSummary.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeEventCount.h"
#include "records/mistakes/MistakeKindDef.h"
#include "records/events/PlayerEventSource.h"
#include "foundation/Instant.h"
#include "storage/player/IngestedEvent.h"
#include "storage/player/MistakeDerivation.h"

namespace orvane {

// The mistake-event operations a store may offer beside PlayerDatabase;
// callers ask the store for them instead of testing its type.
class MistakeEventStore {
public:
    // A companion post stored with its attempts' mistakes derived again.
    struct RederivingIngest {
        IngestedEvent ingested;
        // The attempts its combat telemetry filed, derived in its commit.
        std::vector<std::string> attemptIDs;
        // Why deriving them failed; the event is stored all the same.
        std::optional<std::string> rederiveFailure;
    };

    virtual ~MistakeEventStore() = default;

    // Newest first, ties by id descending; a limit below 1 reads one.
    virtual std::vector<MistakeEvent> fetchMistakeEvents(const std::string& profileID,
                                                         const std::optional<std::string>& kindID,
                                                         std::int64_t limit) = 0;
    // A profile's events counted by kind, attempt and practice result.
    virtual std::vector<MistakeEventCount> fetchMistakeEventCounts(const std::string& profileID) = 0;
    // Oldest first, ties by id.
    virtual std::vector<MistakeEvent> fetchMistakeEventsForAttempt(const std::string& attemptID) = 0;
    virtual std::vector<MistakeEvent> fetchMistakeEventsForSimResult(const std::string& simResultID) = 0;
    // Re-derives one profile (or every profile) and replaces its events in one
    // transaction; an unchanged result writes nothing.
    virtual MistakeBackfillSummary rebuildMistakeEvents(const std::optional<std::string>& profileID,
                                                        const std::vector<MistakeKindDef>& kinds,
                                                        const MistakeDerivation& derivation) = 0;
    // Re-derives only the given attempts and replaces their events, all in one
    // transaction; an attempt that is gone loses its events. Nothing is written
    // when every attempt's events come out the same. Counts the attempts derived.
    virtual MistakeBackfillSummary rebuildMistakeEventsForAttempts(const std::vector<std::string>& attemptIDs,
                                                                   const std::vector<MistakeKindDef>& kinds,
                                                                   const MistakeDerivation& derivation) = 0;
    // Stores one event as `PlayerDatabase::ingestEventWithOutcome` does and,
    // when it is combat telemetry of a profile, re-derives the attempts it
    // filed in the same commit (as `rebuildMistakeEventsForAttempts`), so a
    // post costs one disk sync, not two. A derivation that fails is undone
    // alone.
    virtual RederivingIngest ingestEventRederivingMistakes(PlayerEventSource source, const std::string& payloadJSON,
                                                           Instant receivedAt,
                                                           const std::vector<MistakeKindDef>& kinds,
                                                           const MistakeDerivation& derivation) = 0;
    // The attempts that filed these combat-telemetry event ids, each once, in
    // the order first met; unknown ids are left out.
    virtual std::vector<std::string> attemptIDsForTelemetryEvents(
        const std::vector<std::string>& telemetryEventIDs) = 0;
};

}  // namespace orvane
