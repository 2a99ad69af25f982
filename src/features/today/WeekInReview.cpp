/*
 * Works out UTC weeks that start on Monday and condenses one of them into a summary. build picks a
 * baseline snapshot for the week start, lets the differ compare the newest snapshot with it, and
 * then adds the records dated from that same start. The key and the summary both use
 * mondayWeekStart, so they agree on where a week begins.
 */
#include "features/today/WeekInReview.h"

#include <chrono>
#include <limits>

#include "features/hiscores/HiscoresSnapshotDiffer.h"
#include "foundation/GameDay.h"

namespace orvane {

namespace {

// Coin sums stop at the ends of the range instead of wrapping.
std::int64_t weekSaturatingAdd(std::int64_t sum, std::int64_t value) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(sum, value, &result)) {
        // A sum can overflow only when both operands have the same sign, so the sign of the added
        // value tells which end was passed.
        return value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return result;
}

}  // namespace

bool WeekInReview::isMonday(Instant date) {
    // Flooring rounds towards the earlier day even for times before 1970, where truncation would
    // land on the following day.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    return std::chrono::weekday(day) == std::chrono::Monday;
}

Instant WeekInReview::mondayWeekStart(Instant date) {
    const auto day = std::chrono::floor<std::chrono::days>(date);
    // Subtracting weekdays wraps around and gives 0 to 6 days: Monday goes back none, Wednesday
    // two and Sunday six.
    const auto sinceMonday = std::chrono::weekday(day) - std::chrono::Monday;
    return Instant(day - sinceMonday);
}

std::string WeekInReview::weekKey(Instant date) { return GameDay::key(mondayWeekStart(date)); }

std::optional<WeekInReviewSummary> WeekInReview::build(Instant now, const std::vector<HiscoreSnapshot>& snapshots,
                                                       const std::vector<LootRecord>& loot,
                                                       const std::vector<DeathRecord>& deaths,
                                                       const std::vector<PersonalBestRecord>& personalBests,
                                                       std::int64_t activeGoalCount) {
    if (snapshots.empty()) {
        return std::nullopt;
    }
    const auto& latest = snapshots.front();
    const auto weekStart = mondayWeekStart(now);
    const HiscoreSnapshot* baseline = nullptr;
    // Because the snapshots run newest first, the first one at or before the week start is also
    // the closest to it.
    for (const auto& snapshot : snapshots) {
        if (snapshot.fetchedAt <= weekStart) {
            baseline = &snapshot;
            break;
        }
    }
    if (!baseline) {
        if (snapshots.size() < 2) {
            return std::nullopt;
        }
        // With no snapshot that old, the second newest is used, so the gains cover only the time
        // between the last two snapshots.
        baseline = &snapshots[1];
    }
    // The newest snapshot is its own baseline when none was taken after the week start, which
    // leaves nothing to compare.
    if (baseline->id == latest.id) {
        return std::nullopt;
    }
    auto diff = HiscoresSnapshotDiffer::compare(latest, *baseline);

    WeekInReviewSummary summary;
    summary.weekStart = weekStart;
    summary.xpBySkill = std::move(diff.skillChanges);
    summary.kcChanges = std::move(diff.activityChanges);
    for (const auto& best : personalBests) {
        // Only the start is tested, here and for loot and deaths, so a record dated after now is
        // counted as well.
        if (best.at >= weekStart) {
            summary.personalBests.push_back(best);
        }
    }
    for (const auto& drop : loot) {
        if (drop.at >= weekStart) {
            // A drop without a value adds 0.
            summary.lootValueGP = weekSaturatingAdd(summary.lootValueGP, drop.valueGP.value_or(0));
        }
    }
    for (const auto& death : deaths) {
        if (death.at >= weekStart) {
            // The death counts even when its lost value is unknown, in which case only the coin
            // sum stays unchanged.
            ++summary.deathCount;
            summary.deathValueLostGP = weekSaturatingAdd(summary.deathValueLostGP, death.valueLostGP.value_or(0));
        }
    }
    summary.activeGoalCount = activeGoalCount;
    return summary;
}

}  // namespace orvane
