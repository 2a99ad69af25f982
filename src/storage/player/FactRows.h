#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/facts/FactMonotonicity.h"
#include "records/facts/FactObservation.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `fact`, run inside the caller's transaction.
class FactRows {
public:
    static FactObservation read(const sqlite::Statement& row);

    // One fact's observations under exactly this fact key, oldest first.
    static std::vector<FactObservation> fetch(sqlite::Connection& db, const std::string& profileID,
                                              const std::string& entityType, const std::string& entityKey,
                                              const std::string& factKey);
    // One fact key over every entity key of a type, by entity key, then oldest first.
    static std::vector<FactObservation> fetchForEntityType(sqlite::Connection& db, const std::string& profileID,
                                                           const std::string& entityType, const std::string& factKey);
    // For each entity key of a type, its newest observation of one fact key
    // whose value is an integer (by time, then id): one seek per entity key,
    // however long its history. Ordered by entity key.
    static std::vector<FactObservation> fetchNewestIntegerPerEntity(sqlite::Connection& db,
                                                                    const std::string& profileID,
                                                                    const std::string& entityType,
                                                                    const std::string& factKey);
    // For each entity key of a type, the highest integer value (see
    // StrictInteger) of its observations of one fact key, never below 0; an
    // entity with no integer value is left out. One seek per entity key,
    // however long its history.
    static std::map<std::string, std::int64_t> fetchHighestIntegerPerEntity(sqlite::Connection& db,
                                                                            const std::string& profileID,
                                                                            const std::string& entityType,
                                                                            const std::string& factKey);
    // Quarantined observations of a profile, newest first.
    static std::vector<FactObservation> fetchQuarantined(sqlite::Connection& db, const std::string& profileID);
    // Of one fact's observations under exactly this key, the newest per
    // source and pin: all that resolving the fact's current value looks at,
    // read without decoding the fact's whole history.
    static std::vector<FactObservation> fetchNewestPerSource(sqlite::Connection& db, const std::string& profileID,
                                                             const std::string& entityType,
                                                             const std::string& entityKey, const std::string& factKey);
    // Every observation of a profile, oldest first.
    static std::vector<FactObservation> fetchAll(sqlite::Connection& db, const std::string& profileID);

    // Reads the fact, applies the monotonicity rule and stores the result.
    static FactObservation append(sqlite::Connection& db, const FactObservation& observation,
                                  std::optional<FactMonotonicity> monotonicity);
    // A plain insert of all nine columns, no rule applied.
    static void insert(sqlite::Connection& db, const FactObservation& observation);
    static void remove(sqlite::Connection& db, const std::string& id);
};

}  // namespace orvane
