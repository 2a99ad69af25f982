/*
 * Runs one Jad whose attacks form a chain: the constructor books the first cue and impact, and
 * each impact, once graded, books the next pair. The seed and rules fix the attacks; the prayer
 * affects only the grade.
 */
#include "sim/JadTrainerSession.h"

#include <utility>

namespace orvane {

JadTrainerSession::JadTrainerSession(std::uint64_t seed, JadTrainerRules rules)
    : seed_(seed), rules_(std::move(rules)), random_(seed) {
    scheduleAttack(0);
}

void JadTrainerSession::scheduleAttack(std::int64_t fromTick) {
    const JadAttackStyle style = random_.nextBool() ? JadAttackStyle::magic : JadAttackStyle::ranged;
    // From tick 8 with cycle 8 and lead 3, the cue falls on 13 and the impact on 16.
    engine_.scheduleAt(JadTrainerEvent::cue(style), fromTick + (rules_.attackCycleTicks - rules_.cueLeadTicks));
    engine_.scheduleAt(JadTrainerEvent::impact(style), fromTick + rules_.attackCycleTicks);
}

JadTrainerStep JadTrainerSession::step() {
    JadTrainerStep result;
    result.frame = engine_.advance();
    for (const JadTrainerEvent& event : result.frame.events) {
        if (event.kind == JadTrainerEvent::Kind::cue) {
            result.cue = event.style;
            continue;
        }
        totalImpacts_ += 1;
        // The prayer is read as the impact is handled, so it must be set before this step.
        const bool correct = protectsAgainst(prayer, event.style);
        if (correct) {
            correctImpacts_ += 1;
        }
        result.wasCorrect = correct;
        result.impact = event.style;
        scheduleAttack(result.frame.tick);
    }
    return result;
}

double JadTrainerSession::accuracy() const {
    return totalImpacts_ == 0 ? 0.0 : static_cast<double>(correctImpacts_) / static_cast<double>(totalImpacts_);
}

}  // namespace orvane
