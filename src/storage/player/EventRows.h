#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "events/UnmatchedRSNSummary.h"
#include "records/events/PlayerEventSource.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `event`, run inside the caller's transaction.
class EventRows {
public:
    static RawPlayerEvent read(const sqlite::Statement& row);

    // The profile whose RSN (or name, when it has no RSN) normalises to the
    // RSN's key. Of several, a non-archived one wins: the active profile when
    // it is among them, else the earliest created (archived ones only when no
    // other matches). None without an RSN.
    static std::optional<std::string> matchProfileID(sqlite::Connection& db, const std::optional<std::string>& rsn);
    // The stored event with this identity: Dink ids form their own space, the
    // journal and Connect share one.
    static std::optional<RawPlayerEvent> findStored(sqlite::Connection& db, PlayerEventSource source,
                                                    const std::string& externalID);
    static std::optional<RawPlayerEvent> fetchOne(sqlite::Connection& db, const std::string& id);
    static void insert(sqlite::Connection& db, const RawPlayerEvent& event);

    // Newest first; every event when no profile is given. A negative limit counts as 0.
    static std::vector<RawPlayerEvent> fetchRecent(sqlite::Connection& db, const std::optional<std::string>& profileID,
                                                   std::int64_t limit);
    static std::vector<UnmatchedRSNSummary> fetchUnmatchedRSNSummaries(sqlite::Connection& db, std::int64_t limit);
    static std::int64_t countUnmatchedRSNEvents(sqlite::Connection& db, const std::set<std::string>& ignoredRSNs);
    // Unmatched Dink events, and unmatched companion gear and inventory
    // captures, whose RSN normalises to the key, oldest first.
    static std::vector<RawPlayerEvent> fetchUnmatched(sqlite::Connection& db, const std::string& normalizedRSN);
    // The profile's readable gear and inventory events that have no snapshot yet, oldest first.
    // The profile's readable events of one source and type, oldest first.
    static std::vector<RawPlayerEvent> fetchOfType(sqlite::Connection& db, const std::string& profileID,
                                                   PlayerEventSource source, const std::string& type);
    static std::vector<RawPlayerEvent> fetchUncapturedSnapshotEvents(sqlite::Connection& db,
                                                                     const std::string& profileID);
    static void setProfile(sqlite::Connection& db, const std::string& eventID, const std::string& profileID);
};

}  // namespace orvane
