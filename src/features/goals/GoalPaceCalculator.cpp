/*
 * Estimates when a goal is reached by dividing what remains by the rate between two snapshots.
 * pace finds the target and the two snapshots, measures both with value, and turns the resulting
 * days into a calendar date. Its early returns must keep their order: they ensure that the span is
 * at least seven days and the rate is positive before either is used as a divisor.
 */
#include "features/goals/GoalPaceCalculator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "features/goals/HiscoreLookup.h"

namespace orvane {

namespace {

constexpr double secondsPerDay = 86'400;

std::int64_t doneMilestones(const PlayerGoal& goal) {
    return static_cast<std::int64_t>(
        std::count_if(goal.milestones.begin(), goal.milestones.end(), [](const auto& m) { return m.isDone; }));
}

// The value aimed at; nothing for a skill goal whose target level has no
// table row, so a missing row never reads as "already reached".
std::optional<std::int64_t> targetValue(const PlayerGoal& goal, const std::vector<XPTableEntry>& xpTable) {
    switch (goal.type) {
        case GoalType::skillLevel:
            // A goal without a target level also yields nothing, which pace reports as collecting.
            return goal.target.level ? hiscorelookup::xpAtLevel(xpTable, *goal.target.level) : std::nullopt;
        case GoalType::bossKC:
            return goal.target.kc.value_or(0);
        case GoalType::custom:
            break;
    }
    return static_cast<std::int64_t>(goal.milestones.size());
}

// Index of the newest snapshot, the first in the list among equal times.
// `onlyAtOrBefore` keeps those fetched at or before that instant.
std::optional<std::size_t> newest(const std::vector<HiscoreSnapshot>& snapshots,
                                  std::optional<Instant> onlyAtOrBefore = std::nullopt) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const Instant at = snapshots[i].fetchedAt;
        if ((!onlyAtOrBefore || at <= *onlyAtOrBefore) && (!found || at > snapshots[*found].fetchedAt)) {
            found = i;
        }
    }
    return found;
}

// Index of the oldest snapshot, the last in the list among equal times (the
// last one in newest-first order with a stable sort).
std::size_t oldest(const std::vector<HiscoreSnapshot>& snapshots) {
    // Needs a non-empty list, as index 0 is the starting answer; pace calls this only after newest
    // has found a snapshot.
    std::size_t found = 0;
    for (std::size_t i = 1; i < snapshots.size(); ++i) {
        if (snapshots[i].fetchedAt <= snapshots[found].fetchedAt) {
            found = i;
        }
    }
    return found;
}

}  // namespace

std::int64_t GoalPaceCalculator::value(const PlayerGoal& goal, const HiscoreSnapshot& snapshot) {
    switch (goal.type) {
        case GoalType::skillLevel: {
            const HiscoreSkill* skill = hiscorelookup::skill(&snapshot, goal.target.skill);
            // Negative XP counts as 0, so it cannot distort the rate.
            return skill ? std::max<std::int64_t>(skill->xp, 0) : 0;
        }
        case GoalType::bossKC:
            return hiscorelookup::score(&snapshot, goal.target.activity).value_or(0);
        case GoalType::custom:
            break;
    }
    // The snapshot plays no part here, so for a custom goal both ends of the rate in pace are
    // equal and the result is no recent progress.
    return doneMilestones(goal);
}

GoalPaceState GoalPaceCalculator::pace(const PlayerGoal& goal, const std::vector<HiscoreSnapshot>& snapshots,
                                       Instant now, const std::vector<XPTableEntry>& xpTable,
                                       const LocalCalendar& calendar, std::optional<std::int64_t> current) {
    const auto target = targetValue(goal, xpTable);
    const auto latestIndex = newest(snapshots);
    if (!target || !latestIndex) {
        return GoalPaceState::collecting(minimumWindowDays);
    }
    // The baseline is the newest snapshot at least 25 days old, or the oldest one if none is. With
    // snapshots 40, 28 and 1 days old, the one of 28 days is taken.
    const std::size_t baselineIndex =
        newest(snapshots, now - std::chrono::seconds(baselineAgeSeconds)).value_or(oldest(snapshots));
    // Happens with a single snapshot, or when the newest is itself at least 25 days old; there is
    // then no second point to measure from.
    if (baselineIndex == *latestIndex) {
        return GoalPaceState::collecting(minimumWindowDays);
    }
    const HiscoreSnapshot& latest = snapshots[*latestIndex];
    const HiscoreSnapshot& baseline = snapshots[baselineIndex];
    const double span = std::chrono::duration<double>(latest.fetchedAt - baseline.fetchedAt).count() / secondsPerDay;
    if (span < static_cast<double>(minimumWindowDays)) {
        // Only full days count: a span of 4.5 days leaves 7 - 4 = 3, and one of 6.9 leaves 1.
        return GoalPaceState::collecting(
            std::max<std::int64_t>(minimumWindowDays - static_cast<std::int64_t>(std::floor(span)), 1));
    }
    const std::int64_t latestValue = value(goal, latest);
    const double rate = static_cast<double>(latestValue - value(goal, baseline)) / span;
    // A falling value ends here too, and the division below is kept from a zero or negative rate.
    if (rate <= 0) {
        return GoalPaceState::noRecentProgress();
    }
    // A current value lower than the snapshot's is ignored.
    const std::int64_t best = std::max(latestValue, current.value_or(latestValue));
    // Held at 0, so a goal past its target gets an ETA of now and not a past date.
    const double remaining = static_cast<double>(std::max<std::int64_t>(*target - best, 0));
    // With 1,000 left and 300 gained over 20 days, the rate is 15 a day and 66.7 days round up to
    // 67.
    const double days = std::ceil(remaining / rate);
    // Tested before the cast to an integer below, so a huge quotient never reaches it. Exactly 730
    // days still gets a date.
    if (days > static_cast<double>(longestEtaDays)) {
        return GoalPaceState::overTwoYears();
    }
    const auto date = calendar.addingDays(now, static_cast<std::int64_t>(days)).value_or(now);
    // The window is rounded to whole days for display: 24.6 becomes 25.
    return GoalPaceState::eta(date, static_cast<std::int64_t>(std::llround(span)));
}

}  // namespace orvane
