/*
 * Estimates the time and gold needed to reach an XP goal and orders a skill's training methods by
 * how suitable they are. rank is where the pieces meet: it takes the remaining XP once, then gives
 * each matching method its eligibility, hours and cost from that one figure. xpForLevel stands
 * apart, as a lookup for turning a level into an XP value. Nothing is kept between calls.
 */
#include "features/hiscores/XPTargetCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "features/audit/EligibilityEvaluator.h"
#include "foundation/UnicodeCase.h"

namespace orvane::XPTargetCalculator {

std::optional<std::int64_t> xpForLevel(std::int64_t level, const std::vector<XPTableEntry>& table) {
    const std::int64_t clamped = std::clamp<std::int64_t>(level, 1, 126);
    // Searches by the level field, not by position, so the table may be unsorted or have gaps; the
    // first match wins.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [clamped](const XPTableEntry& entry) { return entry.level == clamped; });
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->xp;
}

std::int64_t xpRemaining(std::int64_t currentXP, std::int64_t targetXP) {
    const std::int64_t current = std::clamp<std::int64_t>(currentXP, 0, maxXP);
    const std::int64_t target = std::clamp<std::int64_t>(targetXP, 0, maxXP);
    // A goal already reached gives 0, and so does any goal when the current XP is at the cap.
    return std::max<std::int64_t>(0, target - current);
}

std::optional<double> hours(std::int64_t xpRemaining, std::int64_t xpPerHour) {
    // Rules out division by zero and negative hours from a bad rate.
    if (xpPerHour < 1) {
        return std::nullopt;
    }
    return static_cast<double>(xpRemaining) / static_cast<double>(xpPerHour);
}

std::optional<std::int64_t> gpCost(std::int64_t xpRemaining, std::optional<double> gpPerXp) {
    if (!gpPerXp || std::isnan(*gpPerXp)) {
        return std::nullopt;
    }
    // A negative figure per XP means profit and carries through: 1000 XP at -0.5 costs -500.
    const double cost = std::round(static_cast<double>(xpRemaining) * *gpPerXp);
    // ±2^63 are the first doubles outside the integer range.
    constexpr double limit = 9223372036854775808.0;
    if (cost >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (cost <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(cost);
}

std::vector<RankedTrainingMethod> rank(const std::vector<GameTrainingMethod>& methods, const std::string& skill,
                                       std::int64_t currentXP, std::int64_t targetXP,
                                       const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                       const std::set<std::string>& completedQuestSlugs,
                                       const std::set<std::string>& trackedQuestSlugs) {
    const std::int64_t remaining = xpRemaining(currentXP, targetXP);
    // Lowercased once here, and each method's skill is lowercased the same way in the loop, so the
    // two can be compared.
    const std::string wanted = unicodeLowercased(skill);
    std::vector<RankedTrainingMethod> ranked;
    for (const auto& method : methods) {
        if (unicodeLowercased(method.skill) != wanted) {
            continue;
        }
        RankedTrainingMethod row;
        row.method = method;
        row.eligibility =
            EligibilityEvaluator::evaluate(method.requirements, skillLevels, completedQuestSlugs, trackedQuestSlugs);
        row.xpRemaining = remaining;
        // The ends cross over, because the faster rate gives the shorter time: 1,000,000 XP at
        // 40,000 to 50,000 an hour takes 20 to 25 hours.
        row.hoursLow = hours(remaining, method.xpHrHigh);
        row.hoursHigh = hours(remaining, method.xpHrLow);
        row.gpCostLow = gpCost(remaining, method.gpPerXp);
        row.gpCostHigh = row.gpCostLow;
        ranked.push_back(std::move(row));
    }
    // Only eligible and not eligible are told apart, so methods with unknown and missing
    // requirements mix by rate. Stable sorting is what keeps ties in their incoming order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedTrainingMethod& a, const RankedTrainingMethod& b) {
        if (a.isEligible() != b.isEligible()) {
            return a.isEligible();
        }
        return a.method.xpHrHigh > b.method.xpHrHigh;
    });
    return ranked;
}

}  // namespace orvane::XPTargetCalculator
