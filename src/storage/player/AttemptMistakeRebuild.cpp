/*
 * Finds the attempts behind a set of telemetry events and brings their stored mistake events up to
 * date. The ids from the first step can feed the second, which loads each attempt, derives its
 * mistakes and compares them with the stored ones. Rows are rewritten only where the two differ.
 * The caller's transaction has to cover the delete and the write, or a failure between them would
 * lose events.
 */
#include "storage/player/AttemptMistakeRebuild.h"

#include <algorithm>

#include "storage/player/AttemptRows.h"
#include "storage/player/MistakeEventRows.h"

namespace orvane {

std::vector<std::string> AttemptMistakeRebuild::attemptsFiling(sqlite::Connection& db,
                                                               const std::vector<std::string>& telemetryEventIDs) {
    std::vector<std::string> attemptIDs;
    auto lookup = db.prepare("SELECT attempt_id FROM attempt_event WHERE event_id = ?");
    for (const auto& eventID : telemetryEventIDs) {
        lookup.reset();
        lookup.bindAll(eventID);
        while (lookup.step()) {
            auto id = lookup.text(0);
            // The linear search keeps the first-met order that a sorted set would lose.
            if (std::find(attemptIDs.begin(), attemptIDs.end(), id) == attemptIDs.end()) {
                attemptIDs.push_back(std::move(id));
            }
        }
    }
    return attemptIDs;
}

MistakeBackfillSummary AttemptMistakeRebuild::rederive(sqlite::Connection& db,
                                                       const std::vector<std::string>& attemptIDs,
                                                       const std::vector<MistakeKindDef>& kinds,
                                                       const MistakeDerivation& derivation) {
    MistakeBackfillSummary counts;
    for (const auto& attemptID : attemptIDs) {
        const auto detail = AttemptRows::fetchDetail(db, attemptID);
        // Stays empty when the attempt is gone, so any leftover events differ from it and are
        // deleted.
        std::vector<MistakeEvent> events;
        if (detail) {
            events = derivation.deriveMistakes(*detail, kinds);
            ++counts.attemptsProcessed;
            // Counts the events derived, including those of attempts whose stored rows already
            // match.
            counts.eventsUpserted += static_cast<std::int64_t>(events.size());
        }
        if (!MistakeEventRows::attemptHoldsExactly(db, attemptID, events)) {
            MistakeEventRows::deleteForAttempt(db, attemptID);
            MistakeEventRows::writeReplacement(db, events);
        }
    }
    return counts;
}

}  // namespace orvane
