/*
 * Works out combat-achievement progress from plain inputs: tasks, completed ids and slugs, points
 * thresholds and kill counts. One completion helper, built per call from the completed sets and
 * the name map, decides whether a task is done; totals, the what-if line, filters and open tasks
 * rest on its answer. The summary first settles the current points, then derives the next reward,
 * ladder and what-if line from that single number, and ranks the open tasks last. Grouping, sync
 * counts and option lists are separate passes over the caller's data. The only changing state that
 * outlives a call is the mutex-guarded set of task ids already logged.
 */
#include "features/codex/CAPlanner.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "events/EventSlug.h"
#include "features/wiki/URLComponents.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/AppLog.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// The description-slug route runs several times per redraw; one line per
// task id per process is enough to spot a missing name mapping.
void logDescriptionFallbackOnce(const std::string& taskID, const std::string& slug) {
    // Shared by every thread that reaches this route, so the set below may only be touched under
    // this lock.
    static std::mutex mutex;
    static std::unordered_set<std::string> logged;
    {
        // The inner scope ends the lock before the log call, so writing the line never holds up
        // another thread.
        const std::lock_guard lock(mutex);
        // The insert is both test and record: it reports false for an id seen before, so two
        // threads with the same id cannot both log it.
        if (!logged.insert(taskID).second) {
            return;
        }
    }
    AppLog::info(CAPlanner::logCategory, "unmapped description-slug fallback taskID=" + taskID + " slug=" + slug);
}

// The completion sets of one planner pass with the ids the name map reaches
// from completed slugs worked out once, so each task costs lookups only.
class CAPlannerCompletion {
public:
    // The map is read only here and not kept. With completed slug "a-b" and a map entry "a-b" to
    // "12", the set ends up holding "12"; completed slugs the map lacks add nothing.
    CAPlannerCompletion(const CAPlanner::IDSet& ids, const CAPlanner::SlugSet& slugs, const CAPlanner::NameMap& map)
        : ids_(ids), slugs_(slugs) {
        if (map.empty()) {
            return;
        }
        for (const auto& slug : slugs) {
            if (const auto found = map.find(slug); found != map.end()) {
                mappedIDs_.insert(found->second);
            }
        }
    }

    // Routes run from cheapest to dearest: an id lookup needs no slug, and the description is
    // turned into a slug only when all other routes have missed.
    bool isCompleted(const GameCombatAchievement& task) const {
        if (ids_.contains(task.id)) {
            return true;
        }
        // Every route below needs a completed slug, and the mapped ids were built from the same
        // set, so no later test could succeed.
        if (slugs_.empty()) {
            return false;
        }
        // The empty check keeps a name without a usable slug from matching an empty entry in the
        // completed set.
        if (const auto nameSlug = EventSlug::make(task.name); !nameSlug.empty() && slugs_.contains(nameSlug)) {
            return true;
        }
        if (mappedIDs_.contains(task.id)) {
            return true;
        }
        // This must stay last: a hit here is logged as a missing name mapping, which would be
        // untrue if an earlier route could have matched.
        const auto descriptionSlug = EventSlug::make(task.description);
        if (!descriptionSlug.empty() && slugs_.contains(descriptionSlug)) {
            logDescriptionFallbackOnce(task.id, descriptionSlug);
            return true;
        }
        return false;
    }

private:
    // References, not copies: the caller's sets must outlive this object, which the planner
    // methods ensure by using it only within one call.
    const CAPlanner::IDSet& ids_;
    const CAPlanner::SlugSet& slugs_;
    std::set<std::string> mappedIDs_;
};

// Takes a copy, so the caller's list keeps its order. The next-reward search and the what-if line
// both depend on the ascending result.
std::vector<GameCAThreshold> caThresholdsByPoints(std::vector<GameCAThreshold> thresholds) {
    std::stable_sort(thresholds.begin(), thresholds.end(),
                     [](const auto& a, const auto& b) { return a.points < b.points; });
    return thresholds;
}

// A recorded count of 0 is treated like no record, so only a boss killed at least once moves a
// task forward or adds the note to its reason.
bool caHasKillCount(const GameCombatAchievement& task, const CAPlanner::KillCounts& counts) {
    if (!task.bossSlug || counts.empty()) {
        return false;
    }
    const auto found = counts.find(*task.bossSlug);
    return found != counts.end() && found->second > 0;
}

std::string caCapitalizedFirst(std::string_view text) {
    std::string result(text);
    // Only ASCII letters change, independent of locale; a first byte that belongs to a multi-byte
    // UTF-8 character is left as it is.
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    }
    return result;
}

std::string caTrimmed(const std::string& text) { return std::string(whitespace::trim(text)); }

// Duplicates are removed by exact text before sorting, so values that differ only in case both
// stay, even if the name order treats them as equal.
std::vector<std::string> caSortedUnique(std::vector<std::string> values, const LocalizedNameOrder& order) {
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (auto& value : values) {
        // The set stores its own copy, which is why the value can be moved into the result
        // afterwards.
        if (seen.insert(value).second) {
            unique.push_back(std::move(value));
        }
    }
    std::stable_sort(unique.begin(), unique.end(),
                     [&](const std::string& a, const std::string& b) { return order.less(a, b); });
    return unique;
}

// Needs `done` to run parallel to `tasks` and `sorted` to ascend by points. Example: at 30 points
// with open tasks of 1, 1 and 2 points in the chosen tiers, 4 remain and 34 are projected; of
// thresholds 20, 34 and 50, the one at 34 results.
CAPlannerWhatIf caWhatIf(const std::vector<GameCombatAchievement>& tasks, const std::vector<bool>& done,
                         const std::vector<GameCAThreshold>& sorted, std::int64_t currentPoints,
                         const std::vector<CombatAchievementTier>& tiers) {
    // As a set, a tier passed twice still has its points added once.
    const std::set<CombatAchievementTier> tierSet(tiers.begin(), tiers.end());
    CAPlannerWhatIf whatIf;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        if (tierSet.contains(tasks[index].tier) && !done[index]) {
            whatIf.remainingPoints += tasks[index].points;
        }
    }
    whatIf.projectedPoints = currentPoints + whatIf.remainingPoints;
    // Walking down from the highest threshold makes the first affordable one the best one. A
    // threshold equal to the projection counts as reached.
    for (auto threshold = sorted.rbegin(); threshold != sorted.rend(); ++threshold) {
        if (threshold->points <= whatIf.projectedPoints) {
            whatIf.resultingThreshold = *threshold;
            break;
        }
    }
    // Labels follow the order the caller gave, not the set's order; easy then medium reads
    // "Easy+Medium".
    for (const auto tier : tiers) {
        if (!whatIf.tierLabels.empty()) {
            whatIf.tierLabels += "+";
        }
        whatIf.tierLabels += CAPlanner::tierTitle(tier);
    }
    std::string outcome;
    // With thresholds loaded but none affordable, all of them lie above the projection, so the
    // front one is the lowest and the nearest goal. The emptiness test has to come before that
    // access.
    if (whatIf.resultingThreshold) {
        outcome = whatIf.resultingThreshold->rewardName;
    } else if (sorted.empty()) {
        outcome = "no thresholds loaded";
    } else {
        outcome = "short of " + sorted.front().rewardName;
    }
    whatIf.summaryLine = "Finishing all remaining " + whatIf.tierLabels + " = +" +
                         std::to_string(whatIf.remainingPoints) + " pts \u2192 " + outcome;
    return whatIf;
}

}  // namespace

// Builds the helper for a single task, which looks up each completed slug in the map on every
// call; a pass over many tasks is cheaper with one shared helper, as in `points`.
bool CAPlanner::isCompleted(const GameCombatAchievement& task, const IDSet& completedTaskIDs,
                            const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap) {
    return CAPlannerCompletion(completedTaskIDs, completedTaskNameSlugs, caTaskNameMap).isCompleted(task);
}

// Adds up marked tasks only; a total reported by a plug-in enters in `build`, not here.
std::int64_t CAPlanner::points(const std::vector<GameCombatAchievement>& tasks, const IDSet& completedTaskIDs,
                               const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap) {
    const CAPlannerCompletion completion(completedTaskIDs, completedTaskNameSlugs, caTaskNameMap);
    std::int64_t total = 0;
    for (const auto& task : tasks) {
        if (completion.isCompleted(task)) {
            total += task.points;
        }
    }
    return total;
}

std::vector<CAPlannerLadderStep> CAPlanner::ladderSteps(std::int64_t currentPoints,
                                                        const std::vector<GameCAThreshold>& thresholds) {
    std::vector<CAPlannerLadderStep> steps;
    for (auto& threshold : caThresholdsByPoints(thresholds)) {
        CAPlannerLadderStep step;
        // Guards the division against a zero threshold. 30 points towards 40 give 0.75, 50 towards
        // 40 are held at 1, and a negative total is held at 0.
        if (threshold.points >= 1) {
            step.progress =
                std::clamp(static_cast<double>(currentPoints) / static_cast<double>(threshold.points), 0.0, 1.0);
        } else {
            // Without a positive goal there is no ratio to take, so the progress is either empty
            // or full.
            step.progress = currentPoints > 0 ? 1.0 : 0.0;
        }
        step.isReached = currentPoints >= threshold.points;
        step.pointsRemaining = std::max<std::int64_t>(threshold.points - currentPoints, 0);
        // Moved last because the lines above still read the threshold. It comes out of the sorted
        // copy, so the caller's list stays whole.
        step.threshold = std::move(threshold);
        steps.push_back(std::move(step));
    }
    return steps;
}

// Uses the caller's `currentPoints` as given and does not derive it from the completed tasks; to
// match the summary, pass the summary's total.
CAPlannerWhatIf CAPlanner::whatIfLine(const std::vector<GameCombatAchievement>& tasks,
                                      const std::vector<GameCAThreshold>& thresholds, const IDSet& completedTaskIDs,
                                      const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap,
                                      std::int64_t currentPoints, const std::vector<CombatAchievementTier>& tiers) {
    const CAPlannerCompletion completion(completedTaskIDs, completedTaskNameSlugs, caTaskNameMap);
    std::vector<bool> done;
    done.reserve(tasks.size());
    for (const auto& task : tasks) {
        // One entry per task in the same order, since the what-if sum pairs the two lists by
        // index.
        done.push_back(completion.isCompleted(task));
    }
    return caWhatIf(tasks, done, caThresholdsByPoints(thresholds), currentPoints, tiers);
}

// The order of steps matters: the total must be final before the next threshold, ladder and
// what-if line are derived, or they would disagree with the points shown. Only the ranked list
// depends on `limit`.
CAPlannerSummary CAPlanner::build(const std::vector<GameCombatAchievement>& tasks,
                                  const std::vector<GameCAThreshold>& thresholds, const IDSet& completedTaskIDs,
                                  const SlugSet& completedTaskNameSlugs, const KillCounts& bossKillCounts,
                                  const NameMap& caTaskNameMap, std::int64_t limit, const LocalizedNameOrder& order,
                                  std::optional<std::int64_t> reportedPoints) {
    const CAPlannerCompletion completion(completedTaskIDs, completedTaskNameSlugs, caTaskNameMap);
    CAPlannerSummary summary;
    // Pointers into the caller's list, which stays unchanged during the call; nothing is copied
    // until a task makes the final cut.
    std::vector<const GameCombatAchievement*> open;
    std::vector<bool> done;
    done.reserve(tasks.size());
    for (const auto& task : tasks) {
        done.push_back(completion.isCompleted(task));
        if (done.back()) {
            summary.currentPoints += task.points;
        } else {
            open.push_back(&task);
        }
    }
    // The content pack may lack tasks the game counts; the plug-in's total does not.
    summary.currentPoints = std::max(summary.currentPoints, reportedPoints.value_or(0));
    const auto sorted = caThresholdsByPoints(thresholds);
    for (const auto& threshold : sorted) {
        // Strictly greater, so a threshold met exactly is already behind the player. At 40 points
        // with thresholds 40 and 60, the next is 60 with 20 to go. When none is higher, both next
        // fields stay unset.
        if (threshold.points > summary.currentPoints) {
            summary.nextThreshold = threshold;
            summary.pointsToNext = std::max<std::int64_t>(threshold.points - summary.currentPoints, 0);
            break;
        }
    }
    summary.ladder = ladderSteps(summary.currentPoints, sorted);
    // Reuses the completion flags and the raised total, so the projection starts from the same
    // points as the ladder.
    summary.whatIf = caWhatIf(tasks, done, sorted, summary.currentPoints, whatIfTiers);
    // Everything but the ranked list is ready by now. The exit also keeps a negative limit from
    // becoming a huge value in the unsigned cast further down.
    if (limit <= 0) {
        return summary;
    }
    // Sort keys are worked out once per task, because the rank normalizes the type text and a sort
    // would repeat that on every comparison.
    struct Keyed {
        const GameCombatAchievement* task;
        bool hasKillCount;
        int rank;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(open.size());
    for (const auto* task : open) {
        keyed.push_back({task, caHasKillCount(*task, bossKillCounts), difficultyRank(*task)});
    }
    // Keys apply in turn: tier, kill count present, type rank, points, then name. Within one tier,
    // a speed task (rank 3) at a boss already killed comes before a mechanical task (rank 1) at a
    // boss never killed. Tasks equal on all keys keep their input order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.task->tier != b.task->tier) {
            return a.task->tier < b.task->tier;
        }
        if (a.hasKillCount != b.hasKillCount) {
            return a.hasKillCount;
        }
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (a.task->points != b.task->points) {
            return a.task->points < b.task->points;
        }
        return order.less(a.task->name, b.task->name);
    });
    const auto kept = std::min<std::size_t>(keyed.size(), static_cast<std::size_t>(limit));
    for (std::size_t index = 0; index < kept; ++index) {
        const auto& task = *keyed[index].task;
        // The task is copied into the summary, so the result does not depend on the caller's list
        // staying alive.
        summary.easiestRemaining.push_back({task, whyRanked(task, bossKillCounts)});
    }
    return summary;
}

CAPlanner::NameMap CAPlanner::nameMap(const std::vector<GameCombatAchievement>& tasks) {
    NameMap map;
    for (const auto& task : tasks) {
        auto slug = EventSlug::make(task.name);
        if (!slug.empty()) {
            // `emplace` leaves an existing key untouched, which is what lets the first task keep a
            // shared slug; assigning by key would let the last one win.
            map.emplace(std::move(slug), task.id);
        }
    }
    return map;
}

std::string CAPlanner::wikiURL(const GameCombatAchievement& task) {
    std::string title = task.name;
    // Spaces are replaced before encoding, because afterwards they would be percent escapes and no
    // longer found.
    std::replace(title.begin(), title.end(), ' ', '_');
    // An empty title would address the wiki's front page, not a task.
    if (title.empty()) {
        return WikiSupport::origin() + std::string(fallbackWikiPath);
    }
    return WikiSupport::origin() + "/w/" + URLComponents::percentEncodedPath(title);
}

std::string CAPlanner::normalizedType(const std::optional<std::string>& type) {
    if (!type) {
        return {};
    }
    // Trimming comes first, or outer spaces would turn into underscores: " Kill Count " becomes
    // "kill_count". Filters and ranking both compare this form, so they must keep sharing it.
    auto normalized = unicodeLowercased(whitespace::trim(*type));
    std::replace(normalized.begin(), normalized.end(), ' ', '_');
    return normalized;
}

// Compares the normalized type, so case and outer spaces do not matter. A missing type becomes
// empty text, matches no case and gets 10, behind every known type.
int CAPlanner::difficultyRank(const GameCombatAchievement& task) {
    const auto type = normalizedType(task.type);
    if (type == "kill_count" || type == "killcount") {
        return 0;
    }
    if (type == "mechanical") {
        return 1;
    }
    if (type == "dps") {
        return 2;
    }
    if (type == "speed") {
        return 3;
    }
    if (type == "restriction") {
        return 4;
    }
    if (type == "stamina") {
        return 5;
    }
    if (type == "perfection" || type == "perfectionist") {
        return 6;
    }
    return 10;
}

// Parts are joined by a middle dot, for example "Easy tier · you have KC at this boss · Mechanical
// task". The kill-count note uses the same test as the ranking, so the reason agrees with the
// position.
std::string CAPlanner::whyRanked(const GameCombatAchievement& task, const KillCounts& bossKillCounts) {
    std::string text = tierTitle(task.tier) + " tier";
    if (caHasKillCount(task, bossKillCounts)) {
        text += " \u00B7 you have KC at this boss";
    }
    // A present but empty type counts as missing, and the points take its place.
    if (task.type && !task.type->empty()) {
        text += " \u00B7 " + *task.type + " task";
    } else {
        text += " \u00B7 " + std::to_string(task.points) + " pts";
    }
    return text;
}

std::string CAPlanner::tierTitle(CombatAchievementTier tier) { return caCapitalizedFirst(rawValue(tier)); }

std::string CAPlanner::prettyBossTitle(std::string_view slug) {
    std::string title;
    std::size_t start = 0;
    // Ends once `start` passes the size. For "abyssal-sire", 12 characters long, the first piece
    // is 0 to 7, the second 8 to 12, and `start` becomes 13.
    while (start <= slug.size()) {
        // Clamping turns "not found" into the end of the text, so the last piece needs no case of
        // its own and `end + 1` cannot wrap round.
        const auto end = std::min(slug.find('-', start), slug.size());
        // Skips the empty pieces made by leading, trailing or doubled dashes, so "a--b" gives "A
        // B" with one space.
        if (end > start) {
            if (!title.empty()) {
                title += ' ';
            }
            title += caCapitalizedFirst(slug.substr(start, end - start));
        }
        start = end + 1;
    }
    return title;
}

// A task must pass every filter that is set, and an unset one lets all through. Completion is
// tested last because it may have to build slugs; kept tasks stay in input order.
std::vector<GameCombatAchievement> CAPlanner::filterTasks(
    const std::vector<GameCombatAchievement>& tasks, const std::optional<CombatAchievementTier>& tier,
    const std::optional<std::string>& type, const std::optional<std::string>& bossSlug,
    CACompletedFilter completedFilter, const std::optional<std::set<std::string>>& ftsMatchedIDs,
    const IDSet& completedTaskIDs, const SlugSet& completedTaskNameSlugs, const NameMap& caTaskNameMap) {
    const CAPlannerCompletion completion(completedTaskIDs, completedTaskNameSlugs, caTaskNameMap);
    // Normalized once, and compared with each task's normalized type, so "Kill Count" also finds
    // "kill_count".
    const auto wantedType = type ? std::optional(normalizedType(type)) : std::nullopt;
    std::vector<GameCombatAchievement> kept;
    for (const auto& task : tasks) {
        if (tier && task.tier != *tier) {
            continue;
        }
        if (wantedType && normalizedType(task.type) != *wantedType) {
            continue;
        }
        if (bossSlug) {
            // The special key rejects tasks that have a boss. For a real slug, a task without a
            // boss compares as unequal and is dropped too.
            if (*bossSlug == unassignedBossKey ? task.bossSlug.has_value() : task.bossSlug != *bossSlug) {
                continue;
            }
        }
        // A present but empty set rejects every task, which is how a search without hits shows
        // nothing.
        if (ftsMatchedIDs && !ftsMatchedIDs->contains(task.id)) {
            continue;
        }
        // The "all" setting skips the completion work; otherwise the task's state must equal the
        // wanted one.
        if (completedFilter != CACompletedFilter::all &&
            completion.isCompleted(task) != (completedFilter == CACompletedFilter::completed)) {
            continue;
        }
        kept.push_back(task);
    }
    return kept;
}

std::vector<CABossGroup> CAPlanner::groupByBoss(const std::vector<GameCombatAchievement>& tasks,
                                                const KillCounts& bossKillCounts,
                                                const std::map<std::string, std::string>& bossNamesBySlug,
                                                const LocalizedNameOrder& order) {
    std::vector<CABossGroup> groups;
    std::map<std::string, std::size_t> indexByKey;
    for (const auto& task : tasks) {
        const std::string key = task.bossSlug ? *task.bossSlug : std::string(unassignedBossKey);
        // The size before the push is the index the new group will get, so keys a, b, a map to 0,
        // 1, 0. Indexes are stored because growing the vector would invalidate pointers.
        auto [found, added] = indexByKey.emplace(key, groups.size());
        if (added) {
            groups.push_back({.bossKey = key, .bossTitle = {}, .killCount = std::nullopt, .tasks = {}});
        }
        groups[found->second].tasks.push_back(task);
    }
    // The explicit reference return type avoids copying a string per comparison. A boss without a
    // known name sorts by its slug, not by the title made from it below.
    const auto sortName = [&](const CABossGroup& group) -> const std::string& {
        const auto found = bossNamesBySlug.find(group.bossKey);
        return found != bossNamesBySlug.end() ? found->second : group.bossKey;
    };
    std::sort(groups.begin(), groups.end(), [&](const CABossGroup& a, const CABossGroup& b) {
        const bool aNone = a.bossKey == unassignedBossKey;
        const bool bNone = b.bossKey == unassignedBossKey;
        // Exactly one side is the group without a boss here; saying "a first" only when that side
        // is b puts it at the end.
        if (aNone != bNone) {
            return bNone;
        }
        const auto& nameA = sortName(a);
        const auto& nameB = sortName(b);
        // Asking in both directions finds names the order treats as equal, which then go to the
        // tie-break.
        if (order.less(nameA, nameB)) {
            return true;
        }
        if (order.less(nameB, nameA)) {
            return false;
        }
        // Equal sort names fall back to the slug, so the order never depends on input.
        return a.bossKey < b.bossKey;
    });
    // The sort has moved the groups, so the indexes collected above no longer apply and this loop
    // walks the groups directly.
    for (auto& group : groups) {
        std::stable_sort(group.tasks.begin(), group.tasks.end(), [&](const auto& a, const auto& b) {
            if (a.tier != b.tier) {
                return a.tier < b.tier;
            }
            return order.less(a.name, b.name);
        });
        if (group.bossKey == unassignedBossKey) {
            group.bossTitle = "General";
            continue;
        }
        const auto name = bossNamesBySlug.find(group.bossKey);
        group.bossTitle = name != bossNamesBySlug.end() ? name->second : prettyBossTitle(group.bossKey);
        // A recorded 0 is kept as a count; only a boss without an entry has none.
        if (const auto count = bossKillCounts.find(group.bossKey); count != bossKillCounts.end()) {
            group.killCount = count->second;
        }
    }
    return groups;
}

CASyncStatus CAPlanner::syncStatus(const Facts& caTaskFacts, const Facts& caTaskNameFacts) {
    // With an empty map and no reported slugs, no task id can be tied to Dink, so every synced
    // task-id fact that is true counts under connect.
    return syncStatus(caTaskFacts, caTaskNameFacts, {}, {});
}

CASyncStatus CAPlanner::syncStatus(const Facts& caTaskFacts, const Facts& caTaskNameFacts, const NameMap& caTaskNameMap,
                                   const SlugSet& dinkReportedNameSlugs) {
    // Reported slugs are turned into task ids first, because the facts counted next are keyed by
    // id.
    std::set<std::string> dinkTaskIDs;
    for (const auto& slug : dinkReportedNameSlugs) {
        if (const auto found = caTaskNameMap.find(slug); found != caTaskNameMap.end() && !found->second.empty()) {
            dinkTaskIDs.insert(found->second);
        }
    }
    CASyncStatus status;
    for (const auto& [key, fact] : caTaskFacts) {
        // The stored JSON text is compared as is, so only the exact literal counts as completed.
        if (fact.observation.valueJSON != "true") {
            continue;
        }
        // The narrower Dink case has to precede the plain synced one, which would otherwise take
        // every synced fact. Facts of other sources are not counted.
        if (fact.observation.source == FactSource::synced && dinkTaskIDs.contains(key)) {
            ++status.dinkCount;
        } else if (fact.observation.source == FactSource::synced) {
            ++status.connectCount;
        } else if (fact.observation.source == FactSource::manual) {
            ++status.manualCount;
        }
    }
    for (const auto& [key, fact] : caTaskNameFacts) {
        if (fact.observation.valueJSON != "true") {
            continue;
        }
        // Name-keyed facts know two cases only: manual ones, and all the rest under Dink.
        if (fact.observation.source == FactSource::manual) {
            ++status.manualCount;
        } else {
            ++status.dinkCount;
        }
    }
    return status;
}

std::vector<std::string> CAPlanner::availableTypes(const std::vector<GameCombatAchievement>& tasks,
                                                   const LocalizedNameOrder& order) {
    std::vector<std::string> types;
    for (const auto& task : tasks) {
        if (!task.type) {
            continue;
        }
        // Trimmed but not lower-cased, since the text is shown to the player; `filterTasks` evens
        // out the case when the option comes back as a filter.
        auto trimmed = caTrimmed(*task.type);
        if (!trimmed.empty()) {
            types.push_back(std::move(trimmed));
        }
    }
    return caSortedUnique(std::move(types), order);
}

std::vector<std::string> CAPlanner::availableBossSlugs(const std::vector<GameCombatAchievement>& tasks,
                                                       const LocalizedNameOrder& order) {
    std::vector<std::string> slugs;
    for (const auto& task : tasks) {
        // Tasks without a boss add no entry, and the result is ordered by slug, not by display
        // name.
        if (task.bossSlug) {
            slugs.push_back(*task.bossSlug);
        }
    }
    return caSortedUnique(std::move(slugs), order);
}

}  // namespace orvane
