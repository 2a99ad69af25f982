/*
 * Formats the state of a drill session as the strings of a heads-up display. The overload that
 * takes a session only gathers the values and passes them to the one that takes plain values,
 * which does all the formatting and so can be used without a session.
 */
#include "features/practice/DrillHUDContent.h"

#include <cmath>

#include "sim/DrillSessionModel.h"

namespace orvane {

std::string DrillHUDContent::percentText(std::int64_t correct, std::int64_t total) {
    // Returns before the division, since 0 divided by 0 is not a number and has no meaningful
    // rounding.
    if (total == 0) {
        return "0%";
    }
    // Converts before dividing, because integer division would drop the fraction: 2 of 3 gives
    // 66.67 and "67%", 1 of 8 gives 12.5 and "13%".
    const double percent = static_cast<double>(correct) / static_cast<double>(total) * 100.0;
    return std::to_string(std::llround(percent)) + "%";
}

DrillHUDContent DrillHUDContent::make(const DrillReview& review, std::int64_t tick, std::int64_t completedAttackCycles,
                                      std::int64_t warmupCycles, std::optional<std::int64_t> latestLatencyMs,
                                      const std::string& status) {
    DrillHUDContent content;
    content.latency = latestLatencyMs ? std::to_string(*latestLatencyMs) + " ms" : "— ms";
    // The caption reads the review's last recorded latency, while the main figure comes from
    // latestLatencyMs; the two can differ.
    content.latencyCaption = review.switchLatenciesMs.empty()
                                 ? "Switch latency"
                                 : "Last switch " + std::to_string(review.switchLatenciesMs.back()) + " ms";
    // With 2 warm-up cycles, 0 and 1 completed cycles read "Warmup" and 2 reads "Graded"; with
    // none the drill is graded from the start.
    content.graded = completedAttackCycles >= warmupCycles;
    content.phase = content.graded ? "Graded" : "Warmup";
    content.accuracy = percentText(review.correctImpacts, review.totalImpacts);
    content.tick = std::to_string(tick);
    content.streak = std::to_string(review.bestStreak);
    content.status = status;
    return content;
}

DrillHUDContent DrillHUDContent::make(const DrillSessionModel& session) {
    const DrillState& state = session.state();
    return make(state.review, state.tick, state.completedAttackCycles, session.scenario().warmupCycles,
                session.latestLatencyMs(), session.statusMessage());
}

}  // namespace orvane
