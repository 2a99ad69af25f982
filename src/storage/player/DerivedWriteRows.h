#pragma once

#include <optional>
#include <string>

#include "events/DerivedEventWrites.h"
#include "events/PlayerEventDerivation.h"
#include "events/RawPlayerEvent.h"
#include "storage/player/IngestedEvent.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// The rows one stored event implies (facts, personal bests, loot, deaths),
// inside the caller's transaction. The event's `derivation_pending` mark
// says whether they are still to be made: an event is stored without it,
// in the transaction that makes them, and gets it when they failed.
class DerivedWriteRows {
public:
    using CATaskNameMap = PlayerEventDerivation::CATaskNameMap;

    static bool isPending(sqlite::Connection& db, const std::string& eventID);
    static void setPending(sqlite::Connection& db, const std::string& eventID, bool pending);
    // Derives the event and writes what it implies; the caller keeps the
    // mark. Returns the loot and death rows it wrote; throws the first
    // failing statement's error.
    static IngestedEvent::DerivedRows apply(sqlite::Connection& db, const RawPlayerEvent& event,
                                            const CATaskNameMap& caTaskNameMap);
    // Facts and personal bests of a profile's event.
    static void applyFactDerivedWrites(sqlite::Connection& db, const DerivedEventWrites& writes,
                                       const std::string& profileID, const RawPlayerEvent& event);
    // One "synced" observation under the rule its fact key implies.
    static void appendDerivedFact(sqlite::Connection& db, const std::string& profileID, const std::string& entityType,
                                  const std::string& entityKey, const std::string& factKey,
                                  const std::string& valueJSON, Instant observedAt);
    // For an event derived while it had no profile and now attached to one:
    // the facts and personal bests it skipped, and its loot and death rows
    // given the profile and their session.
    static void applyAfterMatching(sqlite::Connection& db, const RawPlayerEvent& event,
                                   const CATaskNameMap& caTaskNameMap);
};

}  // namespace orvane
