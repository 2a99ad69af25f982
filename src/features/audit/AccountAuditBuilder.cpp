/*
 * Builds the audit report in three parts: quick wins, a snapshot summary and setup nudges. The
 * skill map is made once from the snapshot and shared by the three quick-win passes, which filter
 * content records, sort what is left and turn it into titled items with a reason. An absent
 * snapshot travels on as an empty optional, not as an empty map, because the eligibility check
 * ends early on unknown levels but goes on past a single unlisted skill. The summary and the
 * nudges read the input directly and do not depend on the quick wins.
 */
#include "features/audit/AccountAuditBuilder.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "features/audit/CombatLevelCalculator.h"
#include "features/audit/EligibilityEvaluator.h"
#include "foundation/LocalizedNameOrder.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

using SkillLevels = std::optional<std::map<std::string, std::int64_t>>;

constexpr std::size_t topSkillLimit = 3;
constexpr std::size_t killCountLimit = 5;

// The hiscores carry the account total as one more skill row. The summary takes the total level
// from that row and keeps it out of the top skills.
bool isOverall(const std::string& name) { return unicodeLowercased(name) == "overall"; }

// Names exactly as stored: the content's skill texts must match them to count.
SkillLevels skillLevelMap(const std::optional<HiscoreSnapshot>& snapshot) {
    if (!snapshot) {
        return std::nullopt;
    }
    std::map<std::string, std::int64_t> levels;
    for (const auto& skill : snapshot->skills) {
        // emplace keeps the first level when a name repeats; a later row does not overwrite it.
        levels.emplace(skill.name, skill.level);
    }
    return levels;
}

// Lists unlocks that are one or two levels away. Without levels no distance can be worked out, so
// the result is empty; a threshold whose skill is not in the map is passed over for the same
// reason.
std::vector<AccountAuditItem> unlockThresholdQuickWins(const std::vector<GameUnlockThreshold>& thresholds,
                                                       const SkillLevels& skillLevels) {
    std::vector<AccountAuditItem> items;
    if (!skillLevels || skillLevels->empty()) {
        return items;
    }
    for (const auto& threshold : thresholds) {
        const auto found = skillLevels->find(threshold.skill);
        if (found == skillLevels->end()) {
            continue;
        }
        const std::int64_t current = found->second;
        const std::int64_t gap = threshold.level - current;
        // At level 68 an unlock at 70 has a gap of 2 and stays, one at 71 has a gap of 3 and is
        // too far, and one at 68 has a gap of 0 because it is already reached.
        if (gap < 1 || gap > 2) {
            continue;
        }
        // A note from the content replaces the generated sentence entirely, so such a note has to
        // explain itself without the player's current level.
        std::string reason =
            threshold.note.value_or("Because " + threshold.skill + " is " + std::to_string(current) + " and " +
                                    threshold.unlockName + " unlocks at " + std::to_string(threshold.level) + ".");
        items.push_back({threshold.unlockName, std::move(reason)});
    }
    const LocalizedNameOrder order;
    // Unlocks with equal titles, such as one name listed under two skills, keep their content
    // order.
    std::stable_sort(items.begin(), items.end(), [&](const AccountAuditItem& a, const AccountAuditItem& b) {
        return order.less(a.title, b.title);
    });
    return items;
}

// Lists the unfinished quests whose requirements are known to be met. Quests evaluated as missing
// or unknown are both left out, so incomplete data shortens the list but does not put a doubtful
// quest on it.
std::vector<AccountAuditItem> eligibleQuestQuickWins(const std::vector<GameQuest>& quests,
                                                     const SkillLevels& skillLevels,
                                                     const std::set<std::string>& completedQuestSlugs,
                                                     const std::set<std::string>& trackedQuestSlugs) {
    std::vector<const GameQuest*> kept;
    // The total is the same for each quest, so it is summed once before the loop and passed to
    // each evaluation.
    const std::int64_t earned = EligibilityEvaluator::questPointsEarned(quests, completedQuestSlugs);
    for (const auto& quest : quests) {
        if (completedQuestSlugs.contains(quest.slug)) {
            continue;
        }
        if (EligibilityEvaluator::evaluate(quest.requirements, skillLevels, completedQuestSlugs, trackedQuestSlugs,
                                           earned)
                .kind == EligibilityState::Kind::eligible) {
            // Only pointers are kept, so sorting does not move whole quests. They stay valid
            // because the caller's vector outlives this function's use of them and is not changed.
            kept.push_back(&quest);
        }
    }
    // The lowest requirement score comes first, and equal scores keep their content order.
    std::stable_sort(kept.begin(), kept.end(), [](const GameQuest* a, const GameQuest* b) {
        return a->requirements.requirementScore() < b->requirements.requirementScore();
    });
    std::vector<AccountAuditItem> items;
    items.reserve(kept.size());
    for (const GameQuest* quest : kept) {
        items.push_back(
            {quest->name, "Because your current levels and quest progress meet " + quest->name + "'s requirements."});
    }
    return items;
}

// Works like the quest pass, but caps the list and names the diary's region in each reason.
std::vector<AccountAuditItem> eligibleDiaryTaskQuickWins(
    const std::vector<GameDiaryTask>& tasks, const std::vector<GameDiary>& diaries, const SkillLevels& skillLevels,
    const std::set<std::string>& completedQuestSlugs, const std::set<std::string>& trackedQuestSlugs,
    const std::set<std::string>& completedDiaryTaskIDs, const std::set<std::string>& trackedDiaryTaskIDs) {
    // Slugs are unique in the content pack; should one repeat, its first region wins.
    std::unordered_map<std::string, std::string> regions;
    // The regions are indexed up front, so each kept task needs one lookup instead of a scan over
    // the diaries.
    for (const auto& diary : diaries) {
        regions.try_emplace(diary.slug, diary.region);
    }
    std::set<std::string> tracked = trackedQuestSlugs;
    tracked.insert(trackedDiaryTaskIDs.begin(), trackedDiaryTaskIDs.end());

    std::vector<const GameDiaryTask*> kept;
    for (const auto& task : tasks) {
        if (completedDiaryTaskIDs.contains(task.id)) {
            continue;
        }
        if (EligibilityEvaluator::evaluate(task.requirements, skillLevels, completedQuestSlugs, tracked).kind ==
            EligibilityState::Kind::eligible) {
            kept.push_back(&task);
        }
    }
    // Groups the tasks by diary slug and then follows each diary's own order. The slug is
    // compared, not the region shown to the player, so the groups need not appear in alphabetical
    // order of region.
    std::stable_sort(kept.begin(), kept.end(), [](const GameDiaryTask* a, const GameDiaryTask* b) {
        if (a->diarySlug != b->diarySlug) {
            return a->diarySlug < b->diarySlug;
        }
        return a->sort < b->sort;
    });
    // The cut must come after the sort, so that it keeps the first tasks in display order. With 12
    // eligible tasks the last two are dropped, and a diary with an early slug can fill all ten
    // places.
    if (kept.size() > AccountAuditBuilder::eligibleDiaryTaskLimit) {
        kept.resize(AccountAuditBuilder::eligibleDiaryTaskLimit);
    }
    std::vector<AccountAuditItem> items;
    items.reserve(kept.size());
    for (const GameDiaryTask* task : kept) {
        const auto region = regions.find(task->diarySlug);
        // A task whose diary is not in the list still gets a reason, with the slug standing in for
        // the region.
        const std::string& place = region == regions.end() ? task->diarySlug : region->second;
        items.push_back({task->description, "Because you can complete this " + place + " diary task right now."});
    }
    return items;
}

// Condenses the snapshot into two levels and two short ranked lists. Without a snapshot the
// default summary is returned, which is not an error.
AccountAuditSnapshotSummary snapshotSummary(const std::optional<HiscoreSnapshot>& snapshot) {
    AccountAuditSnapshotSummary summary;
    if (!snapshot) {
        return summary;
    }
    summary.combatLevel = CombatLevelCalculator::level(snapshot->skills);
    // The first matching row counts. When there is none, the total level stays unset; it is not
    // added up from the other skills.
    const auto total = std::find_if(snapshot->skills.begin(), snapshot->skills.end(),
                                    [](const HiscoreSkill& skill) { return isOverall(skill.name); });
    if (total != snapshot->skills.end()) {
        summary.totalLevel = total->level;
    }

    std::vector<const HiscoreSkill*> skills;
    for (const auto& skill : snapshot->skills) {
        if (!isOverall(skill.name)) {
            skills.push_back(&skill);
        }
    }
    const LocalizedNameOrder order;
    // The highest level comes first and the localized name breaks ties, so Attack and Magic both
    // at 99 appear in that order whatever the order of the rows.
    std::stable_sort(skills.begin(), skills.end(), [&](const HiscoreSkill* a, const HiscoreSkill* b) {
        if (a->level != b->level) {
            return a->level > b->level;
        }
        return order.less(a->name, b->name);
    });
    // Both bounds are needed: an account with two skill rows gets two entries, not three.
    for (std::size_t i = 0; i < skills.size() && i < topSkillLimit; ++i) {
        const HiscoreSkill& skill = *skills[i];
        summary.topSkills.push_back({skill.name, "Because " + skill.name + " is level " + std::to_string(skill.level) +
                                                     " in your latest snapshot."});
    }

    std::vector<const HiscoreActivity*> scored;
    for (const auto& activity : snapshot->activities) {
        // Activities without a score or with one below 1 are left out. The sort and the text below
        // read the score without testing it, so they rely on this filter.
        if (activity.score && *activity.score >= 1) {
            scored.push_back(&activity);
        }
    }
    // The highest score comes first; equal scores keep the order of the snapshot.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const HiscoreActivity* a, const HiscoreActivity* b) { return *a->score > *b->score; });
    for (std::size_t i = 0; i < scored.size() && i < killCountLimit; ++i) {
        const HiscoreActivity& activity = *scored[i];
        summary.notableKillCounts.push_back({activity.name, "Because " + activity.name + " has " +
                                                                std::to_string(*activity.score) +
                                                                " kills on your public hiscores."});
    }
    return summary;
}

// Suggests setup steps for areas that are still empty. The three checks are independent, so a new
// profile can get all three nudges, in the order goals, routines, quests.
std::vector<AccountAuditNudge> setupNudges(const AccountAuditInput& input) {
    std::vector<AccountAuditNudge> nudges;
    if (input.goals.empty()) {
        nudges.push_back({AccountAuditNudgeKind::goals, "Add a goal",
                          "Because this profile has no goals yet \u2014 start from a template in Plans."});
    }
    // A profile whose routines are all archived counts as having none and still gets the nudge.
    const bool hasLiveRoutine = std::any_of(input.routines.begin(), input.routines.end(),
                                            [](const PlayerRoutine& routine) { return !routine.isArchived; });
    if (!hasLiveRoutine) {
        // The title comes from the content's herb run template when there is one, so the nudge
        // matches the name used there. The fixed text covers content without that template.
        const auto herbRun =
            std::find_if(input.routineTemplates.begin(), input.routineTemplates.end(),
                         [](const GameRoutineTemplate& routineTemplate) { return routineTemplate.slug == "herb-run"; });
        nudges.push_back({AccountAuditNudgeKind::routines,
                          herbRun == input.routineTemplates.end() ? "Start a herb run routine" : herbRun->title,
                          "Because no routines are set up yet \u2014 herb runs are a strong daily default."});
    }
    // One quest known either way is enough to silence this nudge, even if that quest is known to
    // be incomplete.
    if (input.trackedQuestSlugs.empty()) {
        nudges.push_back({AccountAuditNudgeKind::questBulkEntry, "Enter quest progress",
                          "Because quest completion is still unknown \u2014 bulk check-off unlocks eligible-now "
                          "filters."});
    }
    return nudges;
}

}  // namespace

// The helpers keep no state between calls, so the parts can be filled in any order once the skill
// map exists.
AccountAuditReport AccountAuditBuilder::build(const AccountAuditInput& input) {
    const SkillLevels skillLevels = skillLevelMap(input.snapshot);
    AccountAuditReport report;
    report.quickWins.unlockThresholds = unlockThresholdQuickWins(input.unlockThresholds, skillLevels);
    report.quickWins.eligibleQuests =
        eligibleQuestQuickWins(input.quests, skillLevels, input.completedQuestSlugs, input.trackedQuestSlugs);
    report.quickWins.eligibleDiaryTasks =
        eligibleDiaryTaskQuickWins(input.diaryTasks, input.diaries, skillLevels, input.completedQuestSlugs,
                                   input.trackedQuestSlugs, input.completedDiaryTaskIDs, input.trackedDiaryTaskIDs);
    report.snapshotSummary = snapshotSummary(input.snapshot);
    report.setupNudges = setupNudges(input);
    return report;
}

}  // namespace orvane
