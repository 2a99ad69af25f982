/*
 * Compares a drill's state with a cursor and reports what has happened since, together with the
 * cursor to pass next time. Falling counts or a falling tick reveal a drill that went back.
 * Impacts and cues are guarded by the tick they were last reported on, so several frames within
 * one tick report them once, while graded switches come from the difference in counts. The caller
 * has to store the new cursor, or the same news is reported again.
 */
#include "arena/scene/ArenaFeedbackDerivation.h"

#include <string>

#include "arena/scene/NarrationModel.h"

namespace orvane {

ArenaFeedbackDelta ArenaFeedbackDerivation::delta(const DrillState& state, std::string_view statusMessage,
                                                  const ArenaFeedbackCursor& cursor) {
    ArenaFeedbackDelta made;
    delta(state, statusMessage, cursor, made);
    return made;
}

void ArenaFeedbackDerivation::delta(const DrillState& state, std::string_view statusMessage,
                                    const ArenaFeedbackCursor& cursor, ArenaFeedbackDelta& into) {
    const auto hitCount = static_cast<std::int64_t>(state.review.hits.size());
    const auto switchCount = static_cast<std::int64_t>(state.review.switchLatenciesMs.size());
    // Clearing keeps the vectors' capacity, which lets a caller reuse one delta for every frame.
    into.impacts.clear();
    into.startedCues.clear();
    into.narration.reset();
    into.gradedSwitches = 0;

    // A restarted drill, or another drill's state, has gone back.
    into.didReset =
        hitCount < cursor.reviewHitCount || switchCount < cursor.gradedSwitchCount || state.tick < cursor.lastTick;
    // After a reset no impacts or switches are reported by this call. The switches already in the
    // review become the new baseline, while the impact tick returns to −1, so impacts still in the
    // state can be reported by the next call.
    std::int64_t lastImpactTick = -1;
    const std::int64_t cueFallback = into.didReset ? -1 : cursor.lastCueAudioTick;
    if (!into.didReset) {
        lastImpactTick = cursor.lastImpactTick;
        if (!state.impactsThisTick.empty() && state.tick != cursor.lastImpactTick) {
            const auto count = static_cast<std::int64_t>(state.impactsThisTick.size());
            into.impacts.reserve(state.impactsThisTick.size());
            for (std::int64_t slot = 0; slot < count; ++slot) {
                const DrillReviewHit& hit = state.impactsThisTick[static_cast<std::size_t>(slot)];
                // Stays empty when no actor in the state has the attacker's id.
                std::optional<std::int64_t> maxHit;
                for (const DrillActorState& actor : state.actors) {
                    if (actor.id == hit.attackerID) {
                        maxHit = actor.maxHit;
                        break;
                    }
                }
                // Tick and slot make the id: the second hit of tick 12 is "impact:12:1".
                into.impacts.push_back(
                    ArenaImpactEvent{"impact:" + std::to_string(state.tick) + ":" + std::to_string(slot), hit.tick,
                                     hit.attackerID, hit.style, hit.damage, maxHit, hit.correct, slot, count});
            }
            lastImpactTick = state.tick;
        }
        // Cannot be negative, since a smaller count was taken as a reset above; going from 10 to
        // 12 gives 2.
        into.gradedSwitches = switchCount - cursor.gradedSwitchCount;
    }

    // The cursor passed in must not be this one: its old fields are still read below, after these
    // writes.
    ArenaFeedbackCursor& next = into.cursor;
    next.reviewHitCount = hitCount;
    next.gradedSwitchCount = switchCount;
    next.lastTick = state.tick;
    next.lastImpactTick = lastImpactTick;
    // Only a changed, non-blank status is narrated; the comparison builds nothing.
    if (!NarrationModel::oneLineEquals(statusMessage, cursor.narrationText) &&
        !NarrationModel::oneLineEquals(statusMessage, {})) {
        into.narration = NarrationModel::oneLine(statusMessage);
        next.narrationText = *into.narration;
    } else {
        // A blank status keeps the earlier text, so the same line returning after a blank is not
        // narrated twice.
        next.narrationText = cursor.narrationText;
    }

    next.lastCueAudioTick = cueFallback;
    if (state.tick != cursor.lastCueAudioTick) {
        for (const std::string& actorID : state.cuesStartedThisTick) {
            const auto cue = state.activeCues.find(actorID);
            // An actor listed as starting a cue but without an active one is skipped.
            if (cue != state.activeCues.end()) {
                into.startedCues.push_back(cue->second);
            }
        }
        // The tick is marked only once a style was found, so a later call on the same tick can
        // still report a cue that had no entry yet.
        if (!into.startedCues.empty()) {
            next.lastCueAudioTick = state.tick;
        }
    }
}

}  // namespace orvane
