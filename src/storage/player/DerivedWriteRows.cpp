/*
 * Expands one stored event into fact, personal best, loot and death rows. A first derivation
 * writes all of them in one pass; an event that gains its profile later is derived again for its
 * facts and personal bests, while its existing loot and death rows are only updated. Both paths
 * look up the session for the event's receipt time, so the profile's sessions have to be built
 * beforehand. Neither path changes the pending mark, which the caller sets or clears.
 */
#include "storage/player/DerivedWriteRows.h"

#include "events/EventSlug.h"
#include "events/PlayerEventDerivation.h"
#include "foundation/AppLog.h"
#include "foundation/RandomUuid.h"
#include "storage/player/DeathRows.h"
#include "storage/player/FactResolver.h"
#include "storage/player/FactRows.h"
#include "storage/player/LootRows.h"
#include "storage/player/PersonalBestRows.h"
#include "storage/player/RowCount.h"
#include "storage/player/SessionRows.h"

namespace orvane {

namespace {

DerivedEventWrites derive(const RawPlayerEvent& event, const DerivedWriteRows::CATaskNameMap& caTaskNameMap) {
    return PlayerEventDerivation::derive(event.type, event.payloadJSON, caTaskNameMap);
}

}  // namespace

bool DerivedWriteRows::isPending(sqlite::Connection& db, const std::string& eventID) {
    // EXISTS gives 0 or 1, so an id with no event row reads as not pending, the same as an event
    // whose derivation is done.
    return rowCount(db, "SELECT EXISTS(SELECT 1 FROM event WHERE id = ? AND derivation_pending = 1)", eventID) != 0;
}

void DerivedWriteRows::setPending(sqlite::Connection& db, const std::string& eventID, bool pending) {
    db.prepare("UPDATE event SET derivation_pending = ? WHERE id = ?").bindAll(pending ? 1 : 0, eventID).run();
}

IngestedEvent::DerivedRows DerivedWriteRows::apply(sqlite::Connection& db, const RawPlayerEvent& event,
                                                   const CATaskNameMap& caTaskNameMap) {
    IngestedEvent::DerivedRows rows;
    const auto writes = derive(event, caTaskNameMap);
    std::optional<std::string> sessionID;
    // Without a profile there is no session to find and no owner for facts, yet the loot and death
    // rows below are still written, with both columns null, for applyAfterMatching to fill in.
    if (event.profileID) {
        sessionID = SessionRows::sessionID(db, *event.profileID, event.receivedAt);
        applyFactDerivedWrites(db, writes, *event.profileID, event);
    }
    if (writes.loot) {
        rows.loot = LootRows::insert(db, *writes.loot, event, sessionID);
    }
    if (writes.death) {
        rows.death = DeathRows::insert(db, *writes.death, event, sessionID);
    }
    return rows;
}

void DerivedWriteRows::applyFactDerivedWrites(sqlite::Connection& db, const DerivedEventWrites& writes,
                                              const std::string& profileID, const RawPlayerEvent& event) {
    // Each fact of the event shares its profile and receipt time, so facts derived late still
    // carry the time the event came in.
    const auto fact = [&](const std::string& entityType, const std::string& entityKey, const std::string& factKey,
                          const std::string& valueJSON) {
        appendDerivedFact(db, profileID, entityType, entityKey, factKey, valueJSON, event.receivedAt);
    };
    if (const auto& kc = writes.killCount) {
        // Fact values are JSON text. A plain number is valid JSON as it stands, so a count of 150
        // is stored as 150 without quotes.
        fact("boss", kc->bossSlug, "kc", std::to_string(kc->count));
        // A personal best needs both the flag and a time. A flagged kill without seconds still
        // records its kill count above.
        if (kc->isPersonalBest && kc->seconds) {
            PersonalBestRows::insertOrIgnore(db, {profileID, kc->bossSlug, *kc->seconds, event.receivedAt});
        }
    }
    for (const auto& level : writes.levels) {
        fact("skill", level.skill, "level", std::to_string(level.level));
        // A missing xp or boosted level writes no fact, so what was observed earlier for that key
        // stays in force. The level itself is written in any case.
        if (level.xp) {
            fact("skill", level.skill, "xp", std::to_string(*level.xp));
        }
        if (level.boostedLevel) {
            fact("skill", level.skill, "boosted_level", std::to_string(*level.boostedLevel));
        }
    }
    if (const auto& completion = writes.completion) {
        // This branch only logs. The fact below is written all the same, under the unmapped entity
        // type and key.
        if (completion->entityType == "ca_task_name") {
            AppLog::info("PlayerEventDerivation",
                         "unmapped CA task name slug=" + completion->entityKey + " \u2014 writing ca_task_name");
        }
        fact(completion->entityType, completion->entityKey, "completed", completion->completed ? "true" : "false");
    }
    if (const auto& item = writes.collectionLog) {
        // The slug is the key, so two spellings that make the same slug count as one entry.
        fact("collection_log", EventSlug::make(item->itemName), "logged", "true");
    }
    if (const auto& pet = writes.pet) {
        fact("pet", EventSlug::make(pet->petName), "owned", "true");
    }
}

void DerivedWriteRows::appendDerivedFact(sqlite::Connection& db, const std::string& profileID,
                                         const std::string& entityType, const std::string& entityKey,
                                         const std::string& factKey, const std::string& valueJSON, Instant observedAt) {
    FactObservation observation;
    observation.id = randomUuidText();
    observation.profileID = profileID;
    observation.entityType = entityType;
    observation.entityKey = entityKey;
    observation.factKey = factKey;
    observation.valueJSON = valueJSON;
    observation.source = FactSource::synced;
    observation.observedAt = observedAt;
    // Only the rows that can decide the current value are decoded, not the
    // fact's whole history.
    const auto existing = FactRows::fetchNewestPerSource(db, profileID, entityType, entityKey, factKey);
    FactRows::insert(db, FactResolver::prepareForInsertion(observation, existing, std::nullopt));
}

void DerivedWriteRows::applyAfterMatching(sqlite::Connection& db, const RawPlayerEvent& event,
                                          const CATaskNameMap& caTaskNameMap) {
    if (!event.profileID) {
        return;
    }
    const auto writes = derive(event, caTaskNameMap);
    const auto sessionID = SessionRows::sessionID(db, *event.profileID, event.receivedAt);
    applyFactDerivedWrites(db, writes, *event.profileID, event);
    // Both statements take their parameters in the same order, so one bind serves the two tables.
    // The null check leaves rows that already have a profile alone, and a second run finds nothing
    // to change.
    for (const char* sql :
         {"UPDATE loot SET profile_id = ?, session_id = ? WHERE event_id = ? AND profile_id IS NULL",
          "UPDATE death SET profile_id = ?, session_id = ? WHERE event_id = ? AND profile_id IS NULL"}) {
        db.prepare(sql).bindAll(*event.profileID, sessionID, event.id).run();
    }
}

}  // namespace orvane
