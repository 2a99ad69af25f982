#pragma once

#include <string>
#include <vector>

#include "records/mistakes/MistakeBackfillSummary.h"
#include "records/mistakes/MistakeKindDef.h"
#include "storage/player/MistakeDerivation.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// The attempt-by-attempt re-derivation of mistake events, on a connection
// already inside a write transaction: a telemetry post derives its attempt
// in the commit that stores it, a later re-derivation in one of its own.
struct AttemptMistakeRebuild {
    // The attempts that filed these combat-telemetry event ids, each once,
    // in the order first met; unknown ids are left out.
    static std::vector<std::string> attemptsFiling(sqlite::Connection& db,
                                                   const std::vector<std::string>& telemetryEventIDs);
    // Re-derives the attempts and replaces the events of those whose findings
    // changed; an attempt that is gone loses its events.
    static MistakeBackfillSummary rederive(sqlite::Connection& db, const std::vector<std::string>& attemptIDs,
                                           const std::vector<MistakeKindDef>& kinds,
                                           const MistakeDerivation& derivation);
};

}  // namespace orvane
