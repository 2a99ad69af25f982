#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Instant.h"
#include "records/content/GameBoss.h"
#include "records/content/SkillOrderEntry.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// What the new-goal sheet holds and offers, without widgets.
class NewGoalForm {
public:
    static constexpr std::int64_t maximumKillCount = 200'000;

    GoalType type = GoalType::skillLevel;
    std::string title;
    std::string subject = "Farming";
    std::int64_t target = 99;
    std::string milestonesText;

    // Skills by position without "Overall" (any case); failing that the
    // snapshot's skills, or "Farming" without a snapshot.
    static std::vector<std::string> skillNames(const std::vector<SkillOrderEntry>& skillOrder,
                                               const HiscoreSnapshot* snapshot);
    // The bosses' hiscores activity names, unique, in byte order; failing
    // that the snapshot's activities in the same order, duplicates kept.
    static std::vector<std::string> bossNames(const std::vector<GameBoss>& bosses, const HiscoreSnapshot* snapshot);
    // The last XP-table level, 99 for an empty table, never below 2.
    static std::int64_t maximumSkillLevel(const std::vector<XPTableEntry>& xpTable);
    // Lines cut at line feeds, trimmed of spaces and tabs, empties dropped.
    static std::vector<std::string> milestoneLines(std::string_view text);

    bool canCreate(const std::optional<std::string>& activeProfileID) const;
    // A new type picks its first subject and brings the target into range;
    // a custom goal keeps both.
    void changeType(GoalType newType, const std::vector<std::string>& skills, const std::vector<std::string>& bosses,
                    std::int64_t maximumLevel);
    // The goal `create()` stores: sorted after `goalCount` goals, fresh ids.
    PlayerGoal makeGoal(const std::string& profileID, std::size_t goalCount, Instant now) const;
};

}  // namespace orvane
