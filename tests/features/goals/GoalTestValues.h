/*
 * Builds the fixed instants, goals and snapshots that the goal tests share. Goals and snapshots
 * meet by exact name: a snapshot holds one "Attack" and one "Zulrah" line, so a goal for another
 * name finds no data in it.
 */
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <date/date.h>

#include "foundation/Instant.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane::testing {

// An instant from UTC calendar parts.
inline Instant utc(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    return Instant{date::sys_days{date::year{y} / m / d}} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

inline Instant daysBefore(Instant now, double days) {
    // Going through floating-point seconds allows part days: 3.5 days is 302'400 seconds.
    return now - std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(days * 86'400));
}

inline PlayerGoal skillGoal(std::string skill, std::int64_t level) {
    PlayerGoal goal;
    // The id must be built before the move below, which leaves the parameter's content
    // unspecified.
    goal.id = "g-" + skill;
    goal.type = GoalType::skillLevel;
    goal.target.skill = std::move(skill);
    goal.target.level = level;
    return goal;
}

inline PlayerGoal killCountGoal(std::string activity, std::int64_t kc) {
    PlayerGoal goal;
    goal.id = "g-" + activity;
    goal.type = GoalType::bossKC;
    goal.target.activity = std::move(activity);
    goal.target.kc = kc;
    return goal;
}

inline PlayerGoal customGoal(int done, int total) {
    PlayerGoal goal;
    goal.id = "g-custom";
    for (int i = 0; i < total; ++i) {
        // The first steps are the done ones: 2 of 5 marks steps 0 and 1.
        goal.milestones.push_back({std::to_string(i), "Step", i < done, i});
    }
    return goal;
}

// A snapshot with one skill and one activity line.
inline HiscoreSnapshot snapshotAt(Instant fetchedAt, std::int64_t attackXP, std::int64_t attackLevel = 1,
                                  std::optional<std::int64_t> zulrah = std::nullopt) {
    // One counter serves the whole test program, so ids differ between snapshots but depend on
    // which tests ran before.
    static int serial = 0;
    HiscoreSnapshot snapshot;
    snapshot.id = "s" + std::to_string(++serial);
    snapshot.fetchedAt = fetchedAt;
    snapshot.skills = {{"Attack", std::nullopt, attackLevel, attackXP}};
    snapshot.activities = {{"Zulrah", std::nullopt, zulrah}};
    return snapshot;
}

}  // namespace orvane::testing
