/*
 * Runs the Sol drill tick by tick. One attack is queued at a time as a cue and a later resolve;
 * step delivers them, scores the response at the resolve and queues the next attack. The caller
 * sets response after the step that reports the cue and before the step that resolves it.
 */
#include "sim/SolTrainerSession.h"

#include <utility>

namespace orvane {

SolTrainerSession::SolTrainerSession(std::uint64_t seed, SolTrainerRules rules)
    : seed_(seed), rules_(std::move(rules)), random_(seed) {
    scheduleNextAttack();
}

SolResponse SolTrainerSession::expectedResponse(SolAttackStyle style) {
    switch (style) {
        case SolAttackStyle::spearOne:
            return SolResponse::stepBack;
        case SolAttackStyle::spearTwo:
            return SolResponse::diagonal;
        case SolAttackStyle::shieldOne:
            return SolResponse::stepBack;
        case SolAttackStyle::shieldTwo:
            return SolResponse::retreatTwo;
        case SolAttackStyle::grapple:
            return SolResponse::parry;
    }
    return SolResponse::stepBack;
}

// Each attack takes exactly one draw from random_, so the same seed and rules give the same
// sequence whatever the player answers.
void SolTrainerSession::scheduleNextAttack() {
    const auto& styles = EnumText<SolAttackStyle>::values;
    const SolAttackStyle style =
        styles[static_cast<std::size_t>(random_.nextInt(static_cast<std::int64_t>(styles.size())))].first;
    const std::int64_t cycle = rules_.cycleTicks(style);
    const std::int64_t window = rules_.responseTicks(style);
    // Both delays count from the current tick. A cycle of 7 with a window of 3 puts the cue 4
    // ticks ahead and the resolve 7 ahead.
    engine_.scheduleAfter(SolTrainerEvent::cue(style), cycle - window);
    engine_.scheduleAfter(SolTrainerEvent::resolve(style), cycle);
}

SolTrainerStep SolTrainerSession::step() {
    const auto frame = engine_.advance();
    SolTrainerStep result{frame.tick, std::nullopt, std::nullopt, std::nullopt};
    for (const SolTrainerEvent& event : frame.events) {
        if (event.kind == SolTrainerEvent::Kind::cue) {
            response.reset();
            result.cue = event.style;
            continue;
        }
        totalResponses_ += 1;
        // An unset response counts as wrong, and the total has already risen, so missed tells
        // lower the accuracy.
        const bool correct = response && *response == expectedResponse(event.style);
        if (correct) {
            correctResponses_ += 1;
        }
        result.resolved = event.style;
        result.correct = correct;
        scheduleNextAttack();
    }
    return result;
}

double SolTrainerSession::accuracy() const {
    return totalResponses_ == 0 ? 0.0 : static_cast<double>(correctResponses_) / static_cast<double>(totalResponses_);
}

}  // namespace orvane
