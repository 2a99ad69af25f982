/*
 * Stores, queries and deletes mistake events, and rebuilds them from recorded attempts and drill
 * results. The simple methods forward to MistakeEventRows inside one queue call. The rebuilds read
 * the source rows, run the caller's MistakeDerivation over them and replace stored events where
 * the outcome differs. Derivation runs while the write is held, so slow derivation code also
 * delays other writers.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include <algorithm>
#include <limits>

#include "storage/player/AttemptMistakeRebuild.h"
#include "storage/player/AttemptRows.h"
#include "storage/player/MistakeEventRows.h"
#include "storage/player/SimResultRows.h"

namespace orvane {

using sqlite::Connection;

// Shares MistakeEventRows::write with upsertMistakeEvents; the last flag is the sole difference
// between the two. An empty list returns early, so no write transaction is opened for nothing.
void SQLitePlayerDatabase::saveMistakeEvents(const std::vector<MistakeEvent>& events) {
    if (events.empty()) {
        return;
    }
    queue().write([&](Connection& db) { MistakeEventRows::write(db, events, false); });
}

void SQLitePlayerDatabase::upsertMistakeEvents(const std::vector<MistakeEvent>& events) {
    if (events.empty()) {
        return;
    }
    queue().write([&](Connection& db) { MistakeEventRows::write(db, events, true); });
}

std::vector<MistakeEvent> SQLitePlayerDatabase::fetchMistakeEvents(const std::string& profileID,
                                                                   const std::optional<std::string>& kindID,
                                                                   std::int64_t limit) {
    return queue().read(
        [&](Connection& db) { return MistakeEventRows::fetchForProfile(db, profileID, kindID, limit); });
}

std::vector<MistakeEventCount> SQLitePlayerDatabase::fetchMistakeEventCounts(const std::string& profileID) {
    return queue().read([&](Connection& db) { return MistakeEventRows::countForProfile(db, profileID); });
}

std::vector<MistakeEvent> SQLitePlayerDatabase::fetchMistakeEventsForAttempt(const std::string& attemptID) {
    return queue().read([&](Connection& db) { return MistakeEventRows::fetchForAttempt(db, attemptID); });
}

std::vector<MistakeEvent> SQLitePlayerDatabase::fetchMistakeEventsForSimResult(const std::string& simResultID) {
    return queue().read([&](Connection& db) { return MistakeEventRows::fetchForSimResult(db, simResultID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsForProfile(const std::string& profileID) {
    return queue().write([&](Connection& db) { return MistakeEventRows::deleteForProfile(db, profileID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsForAttempt(const std::string& attemptID) {
    return queue().write([&](Connection& db) { return MistakeEventRows::deleteForAttempt(db, attemptID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsForSimResult(const std::string& simResultID) {
    return queue().write([&](Connection& db) { return MistakeEventRows::deleteForSimResult(db, simResultID); });
}

std::int64_t SQLitePlayerDatabase::deleteMistakeEventsWithDetectorVersion(std::int64_t detectorVersion) {
    return queue().write(
        [&](Connection& db) { return MistakeEventRows::deleteWithDetectorVersion(db, detectorVersion); });
}

// Rebuilds one profile, or every profile found when no ID is given. Each profile gets its own
// write, so three profiles mean three transactions, and an exception on the second leaves the
// first one's rebuild in place. The profile list is read before the loop, so a profile added
// meanwhile is not picked up.
MistakeBackfillSummary SQLitePlayerDatabase::rebuildMistakeEvents(const std::optional<std::string>& profileID,
                                                                  const std::vector<MistakeKindDef>& kinds,
                                                                  const MistakeDerivation& derivation) {
    std::vector<std::string> profileIDs;
    if (profileID) {
        profileIDs.push_back(*profileID);
    } else {
        for (const auto& profile : fetchProfiles()) {
            profileIDs.push_back(profile.id);
        }
    }

    MistakeBackfillSummary summary;
    for (const auto& id : profileIDs) {
        // Reading, deriving and replacing share one write transaction: no
        // other write lands in between, observers never see the profile
        // without its events, and an unchanged result writes nothing at all,
        // so a rebuild started by a change notice does not start another.
        const auto profileSummary = queue().write([&](Connection& db) {
            // Counts stay local to the lambda and are added to the running totals after its write
            // has returned.
            MistakeBackfillSummary counts;
            std::vector<MistakeEvent> events;
            for (const auto& attempt : AttemptRows::fetch(db, id, std::nullopt)) {
                const auto detail = AttemptRows::fetchDetail(db, attempt.id);
                // An attempt without detail adds no events and is not counted: five attempts with
                // one lacking detail give attemptsProcessed = 4.
                if (!detail) {
                    continue;
                }
                auto found = derivation.deriveMistakes(*detail, kinds);
                // The findings are moved, not copied, as found is not used again. Attempt findings
                // come first in the list, followed by drill findings.
                events.insert(events.end(), std::make_move_iterator(found.begin()),
                              std::make_move_iterator(found.end()));
                ++counts.attemptsProcessed;
            }
            // The fetch requires a limit, so the largest 64-bit value stands for no practical cap.
            // A smaller one could leave drills out, and their events would then be missing from
            // the replacement set.
            const auto drills = SimResultRows::fetch(db, id, std::nullopt, std::numeric_limits<std::int64_t>::max());
            for (const auto& drill : drills) {
                auto found = derivation.deriveMistakes(drill, kinds);
                events.insert(events.end(), std::make_move_iterator(found.begin()),
                              std::make_move_iterator(found.end()));
            }
            counts.drillsProcessed = static_cast<std::int64_t>(drills.size());
            // Counts derived events, not changed rows, and is set before the comparison. Six
            // findings from attempts and two from drills give 8 even when the stored events
            // already match and nothing is written.
            counts.eventsUpserted = static_cast<std::int64_t>(events.size());
            // The comparison covers the profile's full set, so events must hold both attempt and
            // drill findings by this point. Deleting before writing clears events that are no
            // longer derived; with an empty list, the delete alone does the work.
            if (!MistakeEventRows::profileHoldsExactly(db, id, events)) {
                MistakeEventRows::deleteForProfile(db, id);
                MistakeEventRows::writeReplacement(db, events);
            }
            return counts;
        });
        summary.attemptsProcessed += profileSummary.attemptsProcessed;
        summary.drillsProcessed += profileSummary.drillsProcessed;
        summary.eventsUpserted += profileSummary.eventsUpserted;
    }
    return summary;
}

MistakeBackfillSummary SQLitePlayerDatabase::rebuildMistakeEventsForAttempts(const std::vector<std::string>& attemptIDs,
                                                                             const std::vector<MistakeKindDef>& kinds,
                                                                             const MistakeDerivation& derivation) {
    // With no attempts to process, a default summary is returned and no write is opened.
    if (attemptIDs.empty()) {
        return {};
    }
    // One transaction for all of them, as the whole-profile rebuild does;
    // only attempts whose findings changed are rewritten.
    return queue().write(
        [&](Connection& db) { return AttemptMistakeRebuild::rederive(db, attemptIDs, kinds, derivation); });
}

// Read-only companion to rebuildMistakeEventsForAttempts: the IDs returned here have the form that
// method takes. The two are separate queue calls, so other writes may run between them.
std::vector<std::string> SQLitePlayerDatabase::attemptIDsForTelemetryEvents(
    const std::vector<std::string>& telemetryEventIDs) {
    return queue().read([&](Connection& db) { return AttemptMistakeRebuild::attemptsFiling(db, telemetryEventIDs); });
}

}  // namespace orvane
