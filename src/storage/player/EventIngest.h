#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "events/ParsedPlayerEvent.h"
#include "events/PlayerEventDerivation.h"
#include "events/RawPlayerEvent.h"
#include "records/events/PlayerEventSource.h"
#include "storage/player/IngestedEvent.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// The event path of the store: storing one plug-in event and everything it
// feeds, and attaching unmatched events to a profile. Runs inside the
// caller's write transaction.
class EventIngest {
public:
    using CATaskNameMap = PlayerEventDerivation::CATaskNameMap;

    // The stored event: the one already stored under the same identity,
    // unchanged, or the new one (`wasInserted`). Only matching, the duplicate
    // lookup and the insert can fail it; each derived step runs in its own
    // savepoint and a failing one is rolled back alone.
    static IngestedEvent ingest(sqlite::Connection& db, PlayerEventSource source, const std::string& payloadJSON,
                                const ParsedPlayerEvent& parsed, Instant receivedAt, const std::string& newID,
                                const CATaskNameMap& caTaskNameMap, Instant now);

    // Attaches the unmatched Dink events (and companion gear and inventory
    // captures) whose RSN has this key, rebuilds the profile's sessions once
    // and gives each attached event the derived writes and telemetry it
    // missed. Returns how many were attached.
    static std::int64_t rematch(sqlite::Connection& db, const std::string& normalizedRSN, const std::string& profileID,
                                const CATaskNameMap& caTaskNameMap, Instant now);

    // Runs one step in a savepoint; false (and nothing of it kept) when it threw.
    static bool inSavepoint(sqlite::Connection& db, const char* name, const std::function<void()>& step);
};

}  // namespace orvane
