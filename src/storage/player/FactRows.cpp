#include "storage/player/FactRows.h"

#include <algorithm>

#include "foundation/StrictInteger.h"
#include "storage/player/FactResolver.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

constexpr const char* kSelect =
    "SELECT id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned FROM fact ";

std::vector<FactObservation> readAll(sqlite::Statement& statement) {
    std::vector<FactObservation> facts;
    while (statement.step()) {
        facts.push_back(FactRows::read(statement));
    }
    return facts;
}

// Every group of the fact's range, walked in full.
std::vector<FactObservation> scanNewestPerSource(sqlite::Connection& db, const std::string& profileID,
                                                 const std::string& entityType, const std::string& entityKey,
                                                 const std::string& factKey) {
    // With one MAX() the other columns come from the row holding it; stored
    // times have one width, so the text orders by time, then by id.
    auto statement = db.prepare(
        "SELECT id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned, "
        "MAX(observed_at || id) FROM fact WHERE profile_id = ? AND entity_type = ? AND entity_key = ? "
        "AND fact_key = ? GROUP BY source, pinned");
    statement.bindAll(profileID, entityType, entityKey, factKey);
    return readAll(statement);
}

// Calls `visit` with each entity key of a type that has observations of one
// fact key, in key order: each next key is one seek past the previous one in
// fact_integer_values, however long each entity's history.
template <typename Visit>
void forEachEntityKey(sqlite::Connection& db, const std::string& profileID, const std::string& entityType,
                      const std::string& factKey, Visit visit) {
    auto nextKey = db.prepare(
        "SELECT entity_key FROM fact WHERE profile_id = ? AND entity_type = ? AND fact_key = ? AND entity_key > ? "
        "ORDER BY entity_key LIMIT 1");
    std::string after;
    for (;;) {
        nextKey.reset();
        nextKey.bindAll(profileID, entityType, factKey, after);
        if (!nextKey.step()) {
            return;
        }
        after = nextKey.text(0);
        visit(after);
    }
}

}  // namespace

FactObservation FactRows::read(const sqlite::Statement& row) {
    const auto sourceText = row.text("source");
    const auto source = fromString<FactSource>(sourceText);
    if (!source) {
        throw PlayerDatabaseError::invalidFactSource(sourceText);
    }
    FactObservation fact;
    fact.source = *source;
    fact.observedAt = StoredValue::date(row, "observed_at");
    fact.pinned = row.flag("pinned");
    fact.id = row.text("id");
    fact.profileID = row.text("profile_id");
    fact.entityType = row.text("entity_type");
    fact.entityKey = row.text("entity_key");
    fact.factKey = row.text("fact_key");
    fact.valueJSON = row.text("value_json");
    return fact;
}

std::vector<FactObservation> FactRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                             const std::string& entityType, const std::string& entityKey,
                                             const std::string& factKey) {
    auto statement = db.prepare(std::string(kSelect) +
                                "WHERE profile_id = ? AND entity_type = ? AND entity_key = ? AND fact_key = ? "
                                "ORDER BY observed_at, id");
    statement.bindAll(profileID, entityType, entityKey, factKey);
    return readAll(statement);
}

std::vector<FactObservation> FactRows::fetchForEntityType(sqlite::Connection& db, const std::string& profileID,
                                                          const std::string& entityType, const std::string& factKey) {
    auto statement = db.prepare(std::string(kSelect) +
                                "WHERE profile_id = ? AND entity_type = ? AND fact_key = ? "
                                "ORDER BY entity_key, observed_at, id");
    statement.bindAll(profileID, entityType, factKey);
    return readAll(statement);
}

std::vector<FactObservation> FactRows::fetchNewestIntegerPerEntity(sqlite::Connection& db, const std::string& profileID,
                                                                   const std::string& entityType,
                                                                   const std::string& factKey) {
    auto newestFirst = db.prepare(std::string(kSelect) +
                                  "WHERE profile_id = ? AND entity_type = ? AND entity_key = ? AND fact_key = ? "
                                  "ORDER BY observed_at DESC, id DESC");
    std::vector<FactObservation> facts;
    forEachEntityKey(db, profileID, entityType, factKey, [&](const std::string& entityKey) {
        newestFirst.reset();
        newestFirst.bindAll(profileID, entityType, entityKey, factKey);
        while (newestFirst.step()) {
            auto fact = read(newestFirst);
            if (StrictInteger::parse(fact.valueJSON)) {
                facts.push_back(std::move(fact));
                break;
            }
        }
    });
    return facts;
}

std::map<std::string, std::int64_t> FactRows::fetchHighestIntegerPerEntity(sqlite::Connection& db,
                                                                           const std::string& profileID,
                                                                           const std::string& entityType,
                                                                           const std::string& factKey) {
    // fact_integer_values holds each entity's values in SQLite's integer
    // reading, so the highest is one seek. That reading is lenient ("15 kills"
    // reads as 15); a strict integer reads as itself, so when the highest is
    // strict it is the answer, and only otherwise are the entity's values
    // read one by one.
    auto highest = db.prepare(
        "SELECT value_json FROM fact WHERE profile_id = ? AND entity_type = ? AND fact_key = ? AND entity_key = ? "
        "ORDER BY CAST(value_json AS INTEGER) DESC LIMIT 1");
    auto every = db.prepare(
        "SELECT value_json FROM fact WHERE profile_id = ? AND entity_type = ? AND fact_key = ? AND entity_key = ?");
    std::map<std::string, std::int64_t> values;
    forEachEntityKey(db, profileID, entityType, factKey, [&](const std::string& entityKey) {
        highest.reset();
        highest.bindAll(profileID, entityType, factKey, entityKey);
        std::optional<std::int64_t> found = highest.step() ? StrictInteger::parse(highest.text(0)) : std::nullopt;
        if (!found) {
            every.reset();
            every.bindAll(profileID, entityType, factKey, entityKey);
            while (every.step()) {
                if (const auto value = StrictInteger::parse(every.text(0))) {
                    found = std::max(found.value_or(*value), *value);
                }
            }
        }
        if (found) {
            values.emplace(entityKey, std::max<std::int64_t>(0, *found));
        }
    });
    return values;
}

std::vector<FactObservation> FactRows::fetchNewestPerSource(sqlite::Connection& db, const std::string& profileID,
                                                            const std::string& entityType, const std::string& entityKey,
                                                            const std::string& factKey) {
    // fact_newest_per_source holds each source and pin group newest first, so
    // each group's newest row is one seek past the previous group: the cost
    // does not grow with the fact's history.
    const std::string where =
        std::string(kSelect) + "WHERE profile_id = ? AND entity_type = ? AND entity_key = ? AND fact_key = ? ";
    const std::string order = "ORDER BY source, pinned, observed_at DESC, id DESC LIMIT 1";
    auto first = db.prepare(where + order);
    first.bindAll(profileID, entityType, entityKey, factKey);
    // The next group is sought in two steps: SQLite narrows a row-value bound
    // such as (source, pinned) > (?, ?) on `source` alone and would walk the
    // whole rest of the current source's history.
    auto samePinLater = db.prepare(where + "AND source = ? AND pinned > ? " + order);
    auto laterSource = db.prepare(where + "AND source > ? " + order);
    std::vector<FactObservation> facts;
    sqlite::Statement* row = &first;
    bool hasRow = first.step();
    while (hasRow) {
        // A pin stored as something other than an integer would not compare
        // with a bound integer as stored; such rows take the grouping read.
        const int pinned = row->columnIndex("pinned");
        if (row->type(pinned) != sqlite::Statement::ColumnType::integer) {
            return scanNewestPerSource(db, profileID, entityType, entityKey, factKey);
        }
        facts.push_back(read(*row));
        const auto source = row->text("source");
        const auto pin = row->int64(pinned);
        samePinLater.reset();
        samePinLater.bindAll(profileID, entityType, entityKey, factKey, source, pin);
        if (samePinLater.step()) {
            row = &samePinLater;
            continue;
        }
        laterSource.reset();
        laterSource.bindAll(profileID, entityType, entityKey, factKey, source);
        row = &laterSource;
        hasRow = laterSource.step();
    }
    return facts;
}

std::vector<FactObservation> FactRows::fetchQuarantined(sqlite::Connection& db, const std::string& profileID) {
    auto statement = db.prepare(std::string(kSelect) +
                                "WHERE profile_id = ? AND fact_key LIKE '%.quarantined' ORDER BY observed_at DESC, id");
    statement.bindAll(profileID);
    return readAll(statement);
}

std::vector<FactObservation> FactRows::fetchAll(sqlite::Connection& db, const std::string& profileID) {
    auto statement = db.prepare(std::string(kSelect) + "WHERE profile_id = ? ORDER BY observed_at, id");
    statement.bindAll(profileID);
    return readAll(statement);
}

FactObservation FactRows::append(sqlite::Connection& db, const FactObservation& observation,
                                 std::optional<FactMonotonicity> monotonicity) {
    // The winner of a resolution is always the newest observation of some
    // source and pin group, so those rows decide whether the value goes back.
    const auto existing = fetchNewestPerSource(db, observation.profileID, observation.entityType, observation.entityKey,
                                               observation.factKey);
    auto prepared = FactResolver::prepareForInsertion(observation, existing, monotonicity);
    insert(db, prepared);
    return prepared;
}

void FactRows::insert(sqlite::Connection& db, const FactObservation& fact) {
    db.prepare(
          "INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, "
          "pinned) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(fact.id, fact.profileID, fact.entityType, fact.entityKey, fact.factKey, fact.valueJSON,
                 toString(fact.source), StoredValue::text(fact.observedAt), fact.pinned)
        .run();
}

void FactRows::remove(sqlite::Connection& db, const std::string& id) {
    db.prepare("DELETE FROM fact WHERE id = ?").bindAll(id).run();
}

}  // namespace orvane
