/*
 * Works out which animation track an actor shows at a simulation tick. phase() turns the actor's
 * scheduled hits and cues into an idle or attacking phase, and selection() maps a phase, along
 * with the selection already showing, to a track, a playback mode and a start tick. Attack tracks
 * are timed so that their last played frame begins on the impact tick where the lead allows it.
 * The results depend on the arguments alone, so the caller keeps the current selection and passes
 * it back in.
 */
#include "arena/models/ArenaActorAnimator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvane {

namespace {

double sumOfTicks(const std::vector<double>& durations) {
    return std::accumulate(durations.begin(), durations.end(), 0.0);
}

}  // namespace

// Drops trailing frames longer than heldPoseTicks, but leaves at least one frame of a non-empty
// track, however long it is. If the limit were 10, {2, 3, 50} would become {2, 3}.
std::vector<double> ArenaActorAnimator::playedFrameDurations(const std::vector<double>& durations) {
    std::vector<double> played = durations;
    while (played.size() >= 2 && played.back() > heldPoseTicks) {
        played.pop_back();
    }
    return played;
}

// Ticks from the start of a track to the start of its last played frame, which is taken as the
// moment of impact. Played frames of 2, 3 and 4 ticks give 9 - 4 = 5; an empty or single-frame
// track gives 0.
double ArenaActorAnimator::impactOffsetTicks(const std::vector<double>& durations) {
    const std::vector<double> played = playedFrameDurations(durations);
    if (played.empty()) {
        return 0;
    }
    return std::max(0.0, sumOfTicks(played) - played.back());
}

// Yields only idle or attacking; walking and dying phases have to come from the caller.
ArenaActorPhase ArenaActorAnimator::phase(const DrillActorState& actor, const DrillState& state,
                                          const DrillRules& rules) {
    const auto lead = static_cast<double>(actor.kind == "sol" ? rules.aoeResponseTicks : rules.cueLeadTicks);
    const ScheduledHit* first = nullptr;
    for (const ScheduledHit& hit : state.pendingHits) {
        // The earliest hit still to land wins, including one that lands on this very tick; on a
        // tie the first in the list stays.
        if (hit.attackerID == actor.id && hit.resolveTick >= state.tick &&
            (first == nullptr || hit.resolveTick < first->resolveTick)) {
            first = &hit;
        }
    }
    if (first != nullptr) {
        const auto impact = static_cast<double>(first->resolveTick);
        return ArenaActorPhase::attacking(impact - lead, impact, first->style);
    }
    // With no hit scheduled, an active cue counts as an attack as long as the actor's next attack
    // tick has not passed.
    const auto cue = state.activeCues.find(actor.id);
    if (cue != state.activeCues.end() && actor.nextAttackTick && *actor.nextAttackTick >= state.tick) {
        const auto impact = static_cast<double>(*actor.nextAttackTick);
        return ArenaActorPhase::attacking(impact - lead, impact, cue->second);
    }
    return ArenaActorPhase::idle();
}

// The end tick counts played frames only, so a dropped held pose does not prolong the one-shot.
ArenaAnimationSelection ArenaActorAnimator::oneShot(const std::string& track, const std::vector<double>& durations,
                                                    double startTick) {
    return {track, ArenaPlaybackMode::oneShot, startTick, startTick + sumOfTicks(playedFrameDurations(durations))};
}

std::optional<std::string> ArenaActorAnimator::attackTrack(JadAttackStyle style, const ArenaTrackTimings& timings) {
    std::string candidate = "attack";
    switch (style) {
        case JadAttackStyle::magic:
            candidate = "attack";
            break;
        case JadAttackStyle::ranged:
            candidate = "attack-ranged";
            break;
        case JadAttackStyle::melee:
            candidate = "attack-melee";
            break;
    }
    // A style without a track of its own falls back to "attack"; when that is missing too,
    // selection() tries the windup.
    if (timings.durations(candidate) != nullptr) {
        return candidate;
    }
    if (timings.durations("attack") != nullptr) {
        return std::string("attack");
    }
    return std::nullopt;
}

std::optional<ArenaAnimationSelection> ArenaActorAnimator::selection(const ArenaActorPhase& phase,
                                                                     std::optional<ArenaAnimationSelection> current,
                                                                     const ArenaTrackTimings& timings, double simTick) {
    // A selection that starts after simTick is not under way yet, so it must not hold back idling.
    if (current && current->startTick > simTick) {
        current.reset();
    }
    // An unfinished one-shot is never cut short by idling or walking.
    const auto keepOrIdle = [&]() -> std::optional<ArenaAnimationSelection> {
        if (current && current->mode == ArenaPlaybackMode::oneShot && current->endTick && simTick < *current->endTick) {
            return current;
        }
        // The loop starts at tick 0 rather than now, so repeated calls give the same selection and
        // the loop runs on.
        if (timings.durations("idle") != nullptr) {
            return ArenaAnimationSelection{"idle", ArenaPlaybackMode::loop, 0, std::nullopt};
        }
        return std::nullopt;
    };

    if (std::holds_alternative<ArenaActorPhase::Idle>(phase.value)) {
        return keepOrIdle();
    }
    if (std::holds_alternative<ArenaActorPhase::Walking>(phase.value)) {
        if (timings.durations("walk") != nullptr) {
            return ArenaAnimationSelection{"walk", ArenaPlaybackMode::loop, std::floor(simTick), std::nullopt};
        }
        return keepOrIdle();
    }
    if (const auto* attacking = std::get_if<ArenaActorPhase::Attacking>(&phase.value)) {
        const std::vector<double>* windup = timings.durations("windup");
        const std::optional<std::string> track = attackTrack(attacking->style, timings);
        if (track) {
            const std::vector<double>& durations = *timings.durations(*track);
            // With impact at 20 and an offset of 5 the track starts at 15. If the phase only
            // begins at 17 it starts there instead, and its last frame comes at 22, after the
            // impact.
            const double attackStart =
                std::max(attacking->impactTick - impactOffsetTicks(durations), attacking->startTick);
            // Until attackStart the windup fills the gap; without one the attack track is chosen
            // at once, with a start that may still lie ahead.
            if (simTick >= attackStart || windup == nullptr) {
                return oneShot(*track, durations, attackStart);
            }
            return oneShot("windup", *windup, attacking->startTick);
        }
        if (windup != nullptr) {
            return oneShot("windup", *windup, attacking->startTick);
        }
        return keepOrIdle();
    }
    const auto& dying = std::get<ArenaActorPhase::Dying>(phase.value);
    const std::vector<double>* death = timings.durations("death");
    // There is no fallback to idle here: a dying actor without a death track gets no selection.
    if (death == nullptr) {
        return std::nullopt;
    }
    // The same death is kept even after its end tick; a different start tick begins a new one.
    if (current && current->track == "death" && current->startTick == dying.startTick) {
        return current;
    }
    return oneShot("death", *death, dying.startTick);
}

}  // namespace orvane
