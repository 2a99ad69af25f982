#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/attempts/AttemptDetail.h"
#include "records/attempts/CombatAttempt.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `attempt` and its six child tables, run inside the
// caller's transaction.
class AttemptRows {
public:
    static CombatAttempt read(const sqlite::Statement& row);
    static AttemptPrayerImpact readPrayerImpact(const sqlite::Statement& row);
    static AttemptDeathHit readDeathHit(const sqlite::Statement& row);

    // Newest start first, then descending id; the slug is compared exactly.
    static std::vector<CombatAttempt> fetch(sqlite::Connection& db, const std::string& profileID,
                                            const std::optional<std::string>& encounterSlug);
    static std::optional<CombatAttempt> fetchOne(sqlite::Connection& db, const std::string& id);
    // The attempt with every child list; none for an unknown id.
    static std::optional<AttemptDetail> fetchDetail(sqlite::Connection& db, const std::string& id);

    static void insert(sqlite::Connection& db, const CombatAttempt& attempt);
    static void insertEvent(sqlite::Connection& db, const AttemptEventRecord& event);

    // A hand-logged attempt and its one "MANUAL" event. The payload is made
    // before anything is written, so a payload that cannot be written leaves nothing.
    static CombatAttempt insertManual(sqlite::Connection& db, const std::string& profileID,
                                      const std::string& encounterSlug, AttemptOutcome outcome,
                                      std::optional<std::int64_t> deepestWave,
                                      std::optional<std::int64_t> durationSeconds,
                                      const std::optional<std::string>& notes, Instant startedAt,
                                      const std::string& id);
};

}  // namespace orvane
