/*
 * Finds recorded deaths that belong to no attempt and turns a chosen one into a finished attempt
 * with a single linking event. That event carries the death's own event id, and both the listing
 * and the insert look for this id in attempt_event, so a linked death leaves the list and cannot
 * be linked twice.
 */
#include "storage/player/DeathAttemptRows.h"

#include <algorithm>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "storage/player/AttemptRows.h"
#include "storage/player/DeathAttemptSuggestionMatcher.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// Keys sorted, compact, UTF-8; text that is not UTF-8 cannot be stored.
std::string linkPayload(const std::string& encounterSlug, const std::string& deathEventID,
                        const std::optional<std::int64_t>& regionID) {
    Json payload = Json::object();
    payload["encounter"] = encounterSlug;
    payload["outcome"] = "death";
    payload["sourceDeathEventId"] = deathEventID;
    // Without a region the key is left out rather than written as null.
    if (regionID) {
        payload["regionId"] = *regionID;
    }
    try {
        return payload.dump();
    } catch (const Json::type_error&) {
        throw PlayerDatabaseError::invalidStoredValue("attempt payload", "<non-utf8>");
    }
}

}  // namespace

std::vector<DeathEventRow> DeathAttemptRows::unlinkedDeaths(sqlite::Connection& db, const std::string& profileID,
                                                            std::int64_t limit) {
    // The join supplies each death's original payload and leaves out deaths whose event row does
    // not exist.
    auto rows = db.prepare(
        "SELECT d.event_id AS event_id, e.payload_json AS payload_json, d.at AS at "
        "FROM death d JOIN event e ON e.id = d.event_id "
        "WHERE d.profile_id = ? AND NOT EXISTS (SELECT 1 FROM attempt_event ae WHERE ae.event_id = d.event_id) "
        "ORDER BY d.at DESC, d.id DESC LIMIT ?");
    rows.bindAll(profileID, std::max<std::int64_t>(0, limit));
    std::vector<DeathEventRow> deaths;
    while (rows.step()) {
        deaths.push_back({rows.text("event_id"), rows.text("payload_json"), StoredValue::date(rows, "at")});
    }
    return deaths;
}

std::optional<CombatAttempt> DeathAttemptRows::insertInferred(sqlite::Connection& db, const std::string& profileID,
                                                              const std::string& deathEventID,
                                                              const std::string& encounterSlug, Instant occurredAt,
                                                              const std::string& id, const std::string& linkEventID) {
    if (rowCount(db, "SELECT EXISTS (SELECT 1 FROM attempt_event WHERE event_id = ?)", deathEventID) != 0) {
        return std::nullopt;
    }
    std::string storedAtText;
    std::string deathPayload;
    {
        auto death = db.prepare(
            "SELECT d.at AS at, e.payload_json AS payload_json FROM death d JOIN event e ON e.id = d.event_id "
            "WHERE d.event_id = ? AND d.profile_id = ? LIMIT 1");
        death.bindAll(deathEventID, profileID);
        if (!death.step()) {
            return std::nullopt;
        }
        storedAtText = death.text("at");
        deathPayload = death.text("payload_json");
    }
    // The time as stored, so the returned attempt and both rows agree to the millisecond.
    const auto storedAt = DatabaseDateCoding::date(storedAtText);
    // The caller's time is used only if the stored text cannot be read as a date. Going through
    // text and back gives the value a later read would yield.
    const std::string atText = StoredValue::text(storedAt.value_or(occurredAt));
    const Instant deathTime = StoredValue::parseDate(atText);
    // Built before the first insert, so a payload that cannot be serialized throws while nothing
    // has been written.
    const std::string payload =
        linkPayload(encounterSlug, deathEventID, DeathAttemptSuggestionMatcher::regionID(deathPayload));

    // Only the moment of death is known, so it serves as both start and end.
    const CombatAttempt attempt{id,           profileID, encounterSlug, deathTime, deathTime, AttemptOutcome::death,
                                std::nullopt, "inferred"};
    AttemptRows::insert(db, attempt);
    AttemptRows::insertEvent(db, {linkEventID, id, deathEventID, "DEATH_INFERRED", deathTime, payload});
    return attempt;
}

}  // namespace orvane
