#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/codex/CAPlannerModel.h"
#include "features/codex/CAPlannerScreenInput.h"
#include "records/facts/FactSource.h"

namespace orvane {

// Everything the planner screen shows for one input and filter state.
struct CAPlannerScreenContent {
    static constexpr std::string_view title = "CA points planner";
    static constexpr std::string_view subtitle =
        "Threshold ladder, filters, and remaining Easy+Medium what-if against your synced CA progress.";
    static constexpr std::string_view noThresholds = "No CA thresholds loaded.";
    static constexpr std::string_view noTasks = "No combat achievements match these filters.";
    static constexpr std::string_view searchPlaceholder = "Search combat achievements\u2026";
    static constexpr std::int64_t searchLimit = 200;

    struct Metric {
        std::string label;
        std::string value;
        bool operator==(const Metric&) const = default;
    };
    struct LadderRow {
        std::string rewardName;
        std::string pointsText;  // "N pts"
        bool reached = false;
        double progress = 0;
        std::string barLabel;  // "Reached" or "N to go"
        std::string wikiURL;
        bool operator==(const LadderRow&) const = default;
    };
    // A dropdown entry: none stands for "All".
    struct Option {
        std::optional<std::string> value;
        std::string label;
        bool operator==(const Option&) const = default;
    };
    struct TaskRow {
        GameCombatAchievement task;
        bool done = false;
        std::optional<FactSource> source;  // the task's own fact, whatever its value
        std::string metaLine;              // "Easy · 1 pts · Kill Count"
        std::string wikiURL;
        bool operator==(const TaskRow&) const = default;
    };
    struct Group {
        std::string bossKey;
        std::string bossTitle;
        std::optional<std::int64_t> killCount;
        std::vector<TaskRow> rows;
        bool operator==(const Group&) const = default;
    };

    std::string syncLine;
    std::vector<Metric> metrics;
    std::optional<std::string> nextRewardLine;  // "N pts · reward tier"
    std::string ladderDetail;                   // "N thresholds"
    std::vector<LadderRow> ladder;
    std::string whatIfLine;
    std::vector<Option> tierOptions;
    std::vector<Option> typeOptions;
    std::vector<Option> bossOptions;
    std::vector<Option> statusOptions;
    std::string filtersDetail;  // "N tasks"
    std::string groupsDetail;   // "none" or "N groups"
    std::vector<Group> groups;

    static CAPlannerScreenContent make(const CAPlannerScreenInput& input, const CAPlannerModel& planner);

    // The Tier dropdown's stored value of a tier option, and back.
    static std::optional<CombatAchievementTier> tierOf(const std::optional<std::string>& value);
    static std::optional<CACompletedFilter> statusOf(const std::optional<std::string>& value);
    // "KC N" and its spoken form "Kill count N".
    static std::string killCountChip(std::int64_t count);
    static std::string killCountAccessibleName(std::int64_t count);
    static std::string metaLine(const GameCombatAchievement& task);
};

}  // namespace orvane
