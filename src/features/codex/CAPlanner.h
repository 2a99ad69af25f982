#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "features/codex/CABossGroup.h"
#include "features/codex/CACompletedFilter.h"
#include "features/codex/CAPlannerSummary.h"
#include "features/codex/CASyncStatus.h"
#include "foundation/LocalizedNameOrder.h"
#include "records/codex/CombatAchievementTier.h"
#include "records/codex/GameCAThreshold.h"
#include "records/codex/GameCombatAchievement.h"
#include "records/facts/ResolvedFact.h"

namespace orvane {

// Combat-achievement planning rules: completion of a task, points, the reward
// ladder, the what-if line, the easiest open tasks, the screen's filters,
// boss groups and sync line. Pure; names compare through the given order.
class CAPlanner {
public:
    using IDSet = std::set<std::string>;
    using SlugSet = std::set<std::string>;
    using NameMap = std::map<std::string, std::string>;
    using KillCounts = std::map<std::string, std::int64_t>;
    using Facts = std::map<std::string, ResolvedFact>;

    static constexpr std::string_view logCategory = "CAPlanner";
    // Boss filter value and group key of the tasks without a boss.
    static constexpr std::string_view unassignedBossKey = "__none__";
    static constexpr std::string_view fallbackWikiPath = "/w/Combat_Achievements";
    static inline const std::vector<CombatAchievementTier> whatIfTiers{CombatAchievementTier::easy,
                                                                       CombatAchievementTier::medium};

    // Done when its id is completed, else its non-empty name slug, else a
    // completed slug the name map sends to its id, else its non-empty
    // description slug. The last route logs once per task id per process.
    static bool isCompleted(const GameCombatAchievement& task, const IDSet& completedTaskIDs,
                            const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap);

    // `reportedPoints`: the total a plug-in reported; the ladder starts from
    // the larger of it and the marked tasks' points.
    static CAPlannerSummary build(const std::vector<GameCombatAchievement>& tasks,
                                  const std::vector<GameCAThreshold>& thresholds, const IDSet& completedTaskIDs,
                                  const SlugSet& completedTaskNameSlugs, const KillCounts& bossKillCounts,
                                  const NameMap& caTaskNameMap, std::int64_t limit, const LocalizedNameOrder& order,
                                  std::optional<std::int64_t> reportedPoints = std::nullopt);

    static std::int64_t points(const std::vector<GameCombatAchievement>& tasks, const IDSet& completedTaskIDs,
                               const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap);

    // One step per threshold, by points ascending (stable).
    static std::vector<CAPlannerLadderStep> ladderSteps(std::int64_t currentPoints,
                                                        const std::vector<GameCAThreshold>& thresholds);

    static CAPlannerWhatIf whatIfLine(const std::vector<GameCombatAchievement>& tasks,
                                      const std::vector<GameCAThreshold>& thresholds, const IDSet& completedTaskIDs,
                                      const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap,
                                      std::int64_t currentPoints, const std::vector<CombatAchievementTier>& tiers);

    // Slug of each task's name → task id, skipping names whose slug is empty;
    // when two tasks share a name slug the first one keeps it.
    static NameMap nameMap(const std::vector<GameCombatAchievement>& tasks);

    // The task's wiki page: the host's origin, "/w/" and the name with "_"
    // for spaces, percent-encoded as a path.
    static std::string wikiURL(const GameCombatAchievement& task);

    // 0 for kill-count tasks up to 6 for perfection; 10 for anything else.
    static int difficultyRank(const GameCombatAchievement& task);
    static std::string whyRanked(const GameCombatAchievement& task, const KillCounts& bossKillCounts);
    // Trimmed, lower-cased, spaces as "_"; empty for no type.
    static std::string normalizedType(const std::optional<std::string>& type);

    // --- Filters, groups and the sync line ---
    static std::vector<GameCombatAchievement> filterTasks(
        const std::vector<GameCombatAchievement>& tasks, const std::optional<CombatAchievementTier>& tier,
        const std::optional<std::string>& type, const std::optional<std::string>& bossSlug,
        CACompletedFilter completedFilter, const std::optional<std::set<std::string>>& ftsMatchedIDs,
        const IDSet& completedTaskIDs, const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap);

    // Boss groups by display name ("General" last), tasks by tier then name.
    static std::vector<CABossGroup> groupByBoss(const std::vector<GameCombatAchievement>& tasks,
                                                const KillCounts& bossKillCounts,
                                                const std::map<std::string, std::string>& bossNamesBySlug,
                                                const LocalizedNameOrder& order);

    static CASyncStatus syncStatus(const Facts& caTaskFacts, const Facts& caTaskNameFacts);
    // The same, a synced task-id fact counted under Dink when a Dink event
    // reported that task (by a name slug the map sends to its id).
    static CASyncStatus syncStatus(const Facts& caTaskFacts, const Facts& caTaskNameFacts, const NameMap& caTaskNameMap,
                                   const SlugSet& dinkReportedNameSlugs);

    static std::vector<std::string> availableTypes(const std::vector<GameCombatAchievement>& tasks,
                                                   const LocalizedNameOrder& order);
    static std::vector<std::string> availableBossSlugs(const std::vector<GameCombatAchievement>& tasks,
                                                       const LocalizedNameOrder& order);

    // "Easy" for easy: the raw value with its first letter in upper case.
    static std::string tierTitle(CombatAchievementTier tier);
    // "abyssal-sire" → "Abyssal Sire".
    static std::string prettyBossTitle(std::string_view slug);

    CAPlanner() = delete;
};

}  // namespace orvane
