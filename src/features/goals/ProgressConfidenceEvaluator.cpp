/*
 * Rates an active goal as drifting, stuck or improving, or gives no rating. Goal values are read
 * from the snapshots at weekly boundaries counted back from now, and neighbouring boundaries are
 * compared to find growing and flat weeks. Snapshots and events together tell how long the goal
 * went untouched. The ratings are tried in a fixed order, drifting, stuck, then improving, and the
 * first that fits is returned.
 */
#include "features/goals/ProgressConfidenceEvaluator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "features/goals/GoalPaceCalculator.h"
#include "features/goals/ProgressConfidenceThresholds.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

using Thresholds = ProgressConfidenceThresholds;

// The goal's value in the newest snapshot fetched at or before `instant`.
std::optional<std::int64_t> goalValue(const PlayerGoal& goal, const std::vector<HiscoreSnapshot>& snapshots,
                                      Instant instant) {
    // Scans the whole list, so the snapshots may come in any order; of two with the same time the
    // earlier in the list stays.
    const HiscoreSnapshot* newest = nullptr;
    for (const auto& snapshot : snapshots) {
        if (snapshot.fetchedAt <= instant && (!newest || snapshot.fetchedAt > newest->fetchedAt)) {
            newest = &snapshot;
        }
    }
    if (!newest) {
        return std::nullopt;
    }
    return GoalPaceCalculator::value(goal, *newest);
}

// The latest event that touches the goal, if any. A skill goal is touched by
// a level-up of its skill; a kill-count goal by a kill count whose payload
// names its activity or the slug of the boss with that activity.
std::optional<Instant> latestTouch(const PlayerGoal& goal, const ProgressConfidenceEvents& events,
                                   const std::vector<GameBoss>& bosses) {
    std::optional<Instant> latest;
    const auto consider = [&](Instant at) {
        if (!latest || at > *latest) {
            latest = at;
        }
    };
    if (goal.type == GoalType::skillLevel && goal.target.skill) {
        // The goal's names are lowercased before the search, so they match only where the prepared
        // events hold lowercase text.
        const std::string skill = unicodeLowercased(*goal.target.skill);
        for (const auto& levelUp : events.levelUps()) {
            if (std::find(levelUp.skills.begin(), levelUp.skills.end(), skill) != levelUp.skills.end()) {
                consider(levelUp.receivedAt);
            }
        }
    } else if (goal.type == GoalType::bossKC && goal.target.activity) {
        const std::string activity = unicodeLowercased(*goal.target.activity);
        // The boss is found by its exact activity name, case included, unlike the lowercased
        // search in the payloads below.
        const auto boss = std::find_if(bosses.begin(), bosses.end(), [&](const GameBoss& b) {
            return b.hiscoreActivityName == goal.target.activity;
        });
        // Stays empty when no boss matches. The check for an empty slug below is needed because
        // find() with an empty string succeeds in any payload, which would make each kill a touch.
        const std::string slug = boss != bosses.end() ? unicodeLowercased(boss->slug) : std::string();
        for (const auto& kill : events.killCounts()) {
            if (kill.payload.find(activity) != std::string::npos ||
                (!slug.empty() && kill.payload.find(slug) != std::string::npos)) {
                consider(kill.receivedAt);
            }
        }
    }
    return latest;
}

// Takes the latest of three times: a matching event, the newest snapshot and the goal's creation.
// A goal made yesterday is thus untouched for 0 weeks even if the last snapshot is a year old.
std::int64_t weeksSinceLastTouch(const PlayerGoal& goal, const std::vector<HiscoreSnapshot>& snapshots,
                                 const ProgressConfidenceEvents& events, const std::vector<GameBoss>& bosses,
                                 Instant now) {
    // Every snapshot yields a goal value, so the newest one is a touch.
    std::optional<Instant> last = latestTouch(goal, events, bosses);
    for (const auto& snapshot : snapshots) {
        if (!last || snapshot.fetchedAt > *last) {
            last = snapshot.fetchedAt;
        }
    }
    // Time before the goal existed is no time the goal went untouched.
    const Instant touched = last && *last > goal.createdAt ? *last : goal.createdAt;
    // A touch at or after now counts as 0 weeks, which keeps the result from going negative.
    if (now <= touched) {
        return 0;
    }
    // The cast drops a part week, so 2.9 weeks count as 2.
    return static_cast<std::int64_t>((now - touched) / Thresholds::weekDuration);
}

// Comparing n weeks takes n + 1 boundaries, since each week needs both its ends.
constexpr int weekBoundaries = Thresholds::improvingLookbackWeeks + 1;

// Week k runs from boundary k + 1 to boundary k; boundary j is `now` less
// 7·j local calendar days, nothing when the calendar cannot form it.
std::array<std::optional<Instant>, weekBoundaries> weekBoundaryInstants(Instant now, const LocalCalendar& calendar) {
    std::array<std::optional<Instant>, weekBoundaries> boundaries{};
    for (int j = 0; j < weekBoundaries; ++j) {
        boundaries[j] = calendar.addingDays(now, -7 * static_cast<std::int64_t>(j));
    }
    return boundaries;
}

}  // namespace

std::optional<ProgressConfidenceAssessment> ProgressConfidenceEvaluator::assess(
    const PlayerGoal& goal, const std::vector<HiscoreSnapshot>& snapshots, const std::vector<RawPlayerEvent>& events,
    const std::vector<GameBoss>& bosses, Instant now, const std::vector<XPTableEntry>& xpTable,
    const LocalCalendar& calendar) {
    // Checked here as well as in the overload, so that the events are not prepared for a goal that
    // gets no rating.
    if (goal.state != GoalState::active) {
        return std::nullopt;
    }
    return assess(goal, snapshots, ProgressConfidenceEvents(events), bosses, now, xpTable, calendar);
}

std::optional<ProgressConfidenceAssessment> ProgressConfidenceEvaluator::assess(
    const PlayerGoal& goal, const std::vector<HiscoreSnapshot>& snapshots, const ProgressConfidenceEvents& events,
    const std::vector<GameBoss>& bosses, Instant now, const std::vector<XPTableEntry>& xpTable,
    const LocalCalendar& calendar) {
    if (goal.state != GoalState::active) {
        return std::nullopt;
    }
    const auto boundaries = weekBoundaryInstants(now, calendar);
    // Index 0 holds the value as of now and higher indexes lie further back. An entry stays empty
    // when its boundary could not be formed or no snapshot is that old.
    std::array<std::optional<std::int64_t>, weekBoundaries> values{};
    for (int j = 0; j < weekBoundaries; ++j) {
        if (boundaries[j]) {
            values[j] = goalValue(goal, snapshots, *boundaries[j]);
        }
    }
    const auto weekFormed = [&](int k) { return boundaries[k] && boundaries[k + 1]; };
    // A week that began before the goal was made says nothing of its progress.
    const auto goalHeldAllWeek = [&](int k) { return boundaries[k + 1] && goal.createdAt <= *boundaries[k + 1]; };
    // Growth needs a value at both ends and a strict rise: 70 to 71 grew, 70 to 70 did not, and a
    // missing value at either end is no growth.
    const auto grew = [&](int k) { return weekFormed(k) && values[k + 1] && values[k] && *values[k + 1] < *values[k]; };

    int growingWeeks = 0;
    // A single snapshot gives the same value at each boundary it covers, so growth cannot show
    // with fewer than two.
    if (snapshots.size() >= 2) {
        for (int k = 0; k < Thresholds::improvingLookbackWeeks; ++k) {
            growingWeeks += grew(k) ? 1 : 0;
        }
    }
    int flatWeeks = 0;
    // Counts back from the newest week and stops at the first that grew, was not formed or began
    // before the goal existed, so the flat weeks are consecutive. A week with missing values
    // counts as flat. stuckWeeks must not exceed improvingLookbackWeeks, since week k reads
    // boundary k + 1.
    for (int k = 0; k < Thresholds::stuckWeeks && weekFormed(k) && goalHeldAllWeek(k) && !grew(k); ++k) {
        ++flatWeeks;
    }

    const std::int64_t weeks = weeksSinceLastTouch(goal, snapshots, events, bosses, now);
    // Tried before stuck, because a long untouched goal usually has flat weeks as well and would
    // otherwise be called stuck.
    if (weeks >= Thresholds::driftingWeeks) {
        return ProgressConfidenceAssessment{
            ProgressConfidenceState::drifting,
            fmt::format("No snapshots or events touched this goal for {} weeks.", weeks)};
    }
    // The loop above ends at stuckWeeks, so this holds only when all those weeks were flat, and
    // the text can print the constant.
    if (flatWeeks >= Thresholds::stuckWeeks) {
        return ProgressConfidenceAssessment{
            ProgressConfidenceState::stuck,
            fmt::format("Pace is flat \u2014 no measurable progress for {} weeks.", Thresholds::stuckWeeks)};
    }
    // Growing weeks alone are not enough: the pace must also yield an estimate, be it a date or
    // more than two years.
    const auto pace = GoalPaceCalculator::pace(goal, snapshots, now, xpTable, calendar);
    if (pace.kind != GoalPaceState::Kind::eta && pace.kind != GoalPaceState::Kind::overTwoYears) {
        return std::nullopt;
    }
    // The cast keeps the fraction: 3 growing weeks of 4 would give 0.75, where integer division
    // gives 0.
    if (static_cast<double>(growingWeeks) / Thresholds::improvingLookbackWeeks < Thresholds::improvingWeekFraction) {
        return std::nullopt;
    }
    return ProgressConfidenceAssessment{ProgressConfidenceState::improving,
                                        fmt::format("Pace is positive and {} of the last {} weeks moved the needle.",
                                                    growingWeeks, Thresholds::improvingLookbackWeeks)};
}

}  // namespace orvane
