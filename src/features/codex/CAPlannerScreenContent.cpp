/*
 * Turns one input snapshot and the player's filters into the finished texts, options and rows of
 * the planner screen. The summary arrives ready-made and is only formatted here, while sync
 * counts, filtering, grouping and completion are asked of `CAPlanner`. Filters affect only the
 * task groups and their counts; the metrics, ladder, what-if line and option lists describe the
 * whole input.
 */
#include "features/codex/CAPlannerScreenContent.h"

#include <array>

#include "foundation/LocalizedNameOrder.h"

namespace orvane {

namespace {

// Sets the order of the tier options; a further tier has to be added here, with the array size, to
// be selectable.
constexpr std::array<CombatAchievementTier, 6> kPlannerScreenTiers{
    CombatAchievementTier::easy,  CombatAchievementTier::medium, CombatAchievementTier::hard,
    CombatAchievementTier::elite, CombatAchievementTier::master, CombatAchievementTier::grandmaster};

std::vector<CAPlannerScreenContent::Metric> plannerMetrics(const CAPlannerSummary& summary) {
    std::vector<CAPlannerScreenContent::Metric> metrics{{"Current points", std::to_string(summary.currentPoints)}};
    // Both values are tested because both are dereferenced below.
    if (summary.nextThreshold && summary.pointsToNext) {
        metrics.push_back({"Next reward", summary.nextThreshold->rewardName});
        metrics.push_back({"Points to go", std::to_string(*summary.pointsToNext)});
    } else {
        metrics.push_back({"Next reward", "All thresholds reached"});
    }
    return metrics;
}

// Follows the same rule as the titles in `groupByBoss`, so a filter option and its group heading
// read alike.
std::string plannerBossLabel(const std::string& slug, const std::map<std::string, std::string>& names) {
    const auto found = names.find(slug);
    return found != names.end() ? found->second : CAPlanner::prettyBossTitle(slug);
}

}  // namespace

// For an easy one-point task of type "Mechanical" this gives "Easy · 1 pts · Mechanical"; without
// a type the last part is left out.
std::string CAPlannerScreenContent::metaLine(const GameCombatAchievement& task) {
    std::string line = CAPlanner::tierTitle(task.tier) + " \u00B7 " + std::to_string(task.points) + " pts";
    if (task.type) {
        line += " \u00B7 " + *task.type;
    }
    return line;
}

std::string CAPlannerScreenContent::killCountChip(std::int64_t count) { return "KC " + std::to_string(count); }

std::string CAPlannerScreenContent::killCountAccessibleName(std::int64_t count) {
    return "Kill count " + std::to_string(count);
}

// The "All" tier option carries no value, so it comes back as no tier and therefore no filter.
std::optional<CombatAchievementTier> CAPlannerScreenContent::tierOf(const std::optional<std::string>& value) {
    return value ? combatAchievementTier(*value) : std::nullopt;
}

// Here "All" has a text value of its own, unlike in the other option lists, so an absent value
// yields no status instead of "all".
std::optional<CACompletedFilter> CAPlannerScreenContent::statusOf(const std::optional<std::string>& value) {
    return value ? fromString<CACompletedFilter>(*value) : std::nullopt;
}

CAPlannerScreenContent CAPlannerScreenContent::make(const CAPlannerScreenInput& input, const CAPlannerModel& planner) {
    // One order serves the options and the groups, so names sort alike in both.
    const LocalizedNameOrder order;
    CAPlannerScreenContent content;
    content.syncLine = CAPlanner::syncStatus(input.caTaskFacts, input.caTaskNameFacts, input.caTaskNameMap,
                                             input.dinkReportedTaskNameSlugs)
                           .line();

    const auto& summary = input.summary;
    content.metrics = plannerMetrics(summary);
    if (summary.nextThreshold) {
        content.nextRewardLine = std::to_string(summary.nextThreshold->points) + " pts \u00B7 reward tier";
    }
    content.ladderDetail = std::to_string(summary.ladder.size()) + " thresholds";
    for (const auto& step : summary.ladder) {
        // With 30 points, a threshold at 40 reads "10 to go"; from 40 on it reads "Reached".
        content.ladder.push_back(
            {step.threshold.rewardName, std::to_string(step.threshold.points) + " pts", step.isReached, step.progress,
             step.isReached ? std::string("Reached") : std::to_string(step.pointsRemaining) + " to go",
             step.threshold.wikiURL});
    }
    content.whatIfLine = summary.whatIf.summaryLine;

    // Options come from every task, so one filter never empties another.
    content.tierOptions.push_back({std::nullopt, "All"});
    for (const auto tier : kPlannerScreenTiers) {
        content.tierOptions.push_back({std::string(toString(tier)), CAPlanner::tierTitle(tier)});
    }
    content.typeOptions.push_back({std::nullopt, "All"});
    for (auto& type : CAPlanner::availableTypes(input.tasks, order)) {
        // Value and label are the same text, because the filter normalizes the type itself.
        content.typeOptions.push_back({type, type});
    }
    content.bossOptions.push_back({std::nullopt, "All"});
    for (auto& slug : CAPlanner::availableBossSlugs(input.tasks, order)) {
        content.bossOptions.push_back({slug, plannerBossLabel(slug, input.bossNamesBySlug)});
    }
    content.statusOptions = {{std::string(toString(CACompletedFilter::all)), "All"},
                             {std::string(toString(CACompletedFilter::incomplete)), "Incomplete"},
                             {std::string(toString(CACompletedFilter::completed)), "Completed"}};

    // Reads the filters as they are now; the result does not follow later changes and has to be
    // made again.
    const auto filtered = CAPlanner::filterTasks(input.tasks, planner.tierFilter().get(), planner.typeFilter().get(),
                                                 planner.bossFilter().get(), planner.completedFilter().get(),
                                                 planner.ftsMatchedIDs().get(), input.completedTaskIDs,
                                                 input.completedTaskNameSlugs, input.caTaskNameMap);
    content.filtersDetail = std::to_string(filtered.size()) + " tasks";

    for (auto& group : CAPlanner::groupByBoss(filtered, input.bossKillCounts, input.bossNamesBySlug, order)) {
        Group shown{group.bossKey, group.bossTitle, group.killCount, {}};
        shown.rows.reserve(group.tasks.size());
        for (auto& task : group.tasks) {
            TaskRow row;
            // The groups carry no completion state, so it is worked out again with the same inputs
            // the filter used.
            row.done =
                CAPlanner::isCompleted(task, input.completedTaskIDs, input.completedTaskNameSlugs, input.caTaskNameMap);
            // Looked up by task id only, so a task completed through a name slug alone gets no
            // source here.
            if (const auto fact = input.caTaskFacts.find(task.id); fact != input.caTaskFacts.end()) {
                row.source = fact->second.observation.source;
            }
            row.metaLine = metaLine(task);
            row.wikiURL = CAPlanner::wikiURL(task);
            // Moved only after the lines above have read the task; it belongs to the temporary
            // groups, not to the input.
            row.task = std::move(task);
            shown.rows.push_back(std::move(row));
        }
        content.groups.push_back(std::move(shown));
    }
    content.groupsDetail =
        content.groups.empty() ? std::string("none") : std::to_string(content.groups.size()) + " groups";
    return content;
}

}  // namespace orvane
