/*
 * Runs one or more Jads on a shared tick engine. Each has one attack booked at a time, as a cue
 * and an impact of the same style, and the impact books the next pair. Styles come from one seeded
 * source in booking order, so the order of the draws is part of what a seed replays.
 */
#include "sim/JadDrillSession.h"

#include <algorithm>
#include <utility>

namespace orvane {

JadDrillSession::JadDrillSession(std::uint64_t seed, JadDrillMode mode, JadTrainerRules rules)
    : seed_(seed), mode_(mode), rules_(std::move(rules)), random_(seed) {
    for (std::int64_t attacker = 0; attacker < attackerCount(mode_); ++attacker) {
        // With cycle 8, lead 3 and stagger 3, Jad 0 is cued on 5 and hits on 8; Jad 1 follows on 8
        // and 11.
        const std::int64_t impactTick = attacker * rules_.multiJadStaggerTicks + rules_.attackCycleTicks;
        const JadAttackStyle style = drawStyle();
        engine_.scheduleAt(JadDrillEvent::cue(attacker, style), impactTick - rules_.cueLeadTicks);
        engine_.scheduleAt(JadDrillEvent::impact(attacker, style), impactTick);
    }
}

JadDrillStep JadDrillSession::step() {
    const auto frame = engine_.advance();
    JadDrillStep result{frame.tick, {}, {}};
    for (const JadDrillEvent& event : frame.events) {
        if (event.kind == JadDrillEvent::Kind::cue) {
            result.cues[event.attacker] = event.style;
            continue;
        }
        totalImpacts_ += 1;
        // Grading uses the prayer held during this step, so a switch must come before the step to
        // count.
        const bool correct = protectsAgainst(prayer_, event.style);
        if (correct) {
            correctImpacts_ += 1;
        }
        result.impacts.push_back({event.attacker, event.style, correct});
        const JadAttackStyle next = drawStyle();
        engine_.scheduleAt(JadDrillEvent::cue(event.attacker, next),
                           frame.tick + (rules_.attackCycleTicks - rules_.cueLeadTicks));
        engine_.scheduleAt(JadDrillEvent::impact(event.attacker, next), frame.tick + rules_.attackCycleTicks);
    }
    return result;
}

void JadDrillSession::tagNextHealer() { taggedHealers_ = std::min(taggedHealers_ + 1, healerCount(mode_)); }

double JadDrillSession::accuracy() const {
    return totalImpacts_ == 0 ? 0.0 : static_cast<double>(correctImpacts_) / static_cast<double>(totalImpacts_);
}

}  // namespace orvane
