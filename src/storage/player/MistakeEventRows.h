#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeEventCount.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `mistake_event`, run inside the caller's transaction.
class MistakeEventRows {
public:
    // "INSERT", or "INSERT OR REPLACE" when asked, for each event in order.
    static void write(sqlite::Connection& db, const std::vector<MistakeEvent>& events, bool orReplace);
    // The events of a place the caller has just emptied, as `write` with
    // replace would leave them (of a repeated id the last one), written with
    // plain inserts: a replace needs a statement journal for every row.
    static void writeReplacement(sqlite::Connection& db, const std::vector<MistakeEvent>& events);

    // A profile's events, of one kind when given, newest first (ties by id,
    // descending); at least one row is read whatever the limit.
    static std::vector<MistakeEvent> fetchForProfile(sqlite::Connection& db, const std::string& profileID,
                                                     const std::optional<std::string>& kindID, std::int64_t limit);
    // A profile's events counted by kind, attempt and practice result, in
    // that order; no row is decoded.
    static std::vector<MistakeEventCount> countForProfile(sqlite::Connection& db, const std::string& profileID);
    // Oldest first, ties by id.
    static std::vector<MistakeEvent> fetchForAttempt(sqlite::Connection& db, const std::string& attemptID);
    static std::vector<MistakeEvent> fetchForSimResult(sqlite::Connection& db, const std::string& simResultID);

    // Each returns the number of rows deleted.
    static std::int64_t deleteForProfile(sqlite::Connection& db, const std::string& profileID);
    static std::int64_t deleteForAttempt(sqlite::Connection& db, const std::string& attemptID);
    static std::int64_t deleteForSimResult(sqlite::Connection& db, const std::string& simResultID);
    static std::int64_t deleteWithDetectorVersion(sqlite::Connection& db, std::int64_t detectorVersion);

    // Whether the profile's rows are exactly what writing `events` (later ids
    // replacing earlier ones) after deleting them would leave, compared column
    // by column in stored form. Never fails on a row it cannot decode.
    static bool profileHoldsExactly(sqlite::Connection& db, const std::string& profileID,
                                    const std::vector<MistakeEvent>& events);
    // The same for the rows of one attempt.
    static bool attemptHoldsExactly(sqlite::Connection& db, const std::string& attemptID,
                                    const std::vector<MistakeEvent>& events);
};

}  // namespace orvane
