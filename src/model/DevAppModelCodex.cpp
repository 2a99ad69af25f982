// The codex's members of the application model: completion marks and their
// toggles, the planner summary, the content search and boss insight.
#include <algorithm>

#include "features/codex/CAPlanner.h"
#include "features/codex/LuckDryCalculator.h"
#include "features/codex/PracticeDrillReadiness.h"
#include "features/codex/ReadinessScorer.h"
#include "features/mistakes/WeaknessProfileBuilder.h"
#include "features/mistakes/WeaknessReadiness.h"
#include "foundation/LocalizedNameOrder.h"
#include "model/DevAppModel.h"
#include "model/content/ContentSearchLane.h"

namespace orvane {

namespace {

constexpr std::string_view kClearingWaitsForReview =
    "Marked as not done. Confirm the change under Settings \u203A Data review.";
constexpr std::int64_t kCodexPlannerLimit = 12;

// Exactly "true", case and spaces included.
bool codexFactIsDone(const ResolvedFact& fact) { return fact.observation.valueJSON == "true"; }

// The map yields its keys in the ascending order the set uses, so the hint at end() makes each
// insertion constant time. A key left out may have a fact that is not "true" or no fact at all;
// codexAnswer tells the two apart.
std::set<std::string> codexDoneKeys(const std::map<std::string, ResolvedFact>& facts) {
    std::set<std::string> keys;
    for (const auto& [key, fact] : facts) {
        if (codexFactIsDone(fact)) {
            keys.insert(keys.end(), key);
        }
    }
    return keys;
}

// Gives three answers. With facts a = "true" and b = "false", a gives true, b gives false and an
// absent c gives nullopt.
std::optional<bool> codexAnswer(const std::map<std::string, ResolvedFact>& facts, const std::string& key) {
    const auto found = facts.find(key);
    if (found == facts.end()) {
        return std::nullopt;
    }
    return codexFactIsDone(found->second);
}

// Attempts recorded under an encounter's own name count for its boss.
bool codexEncounterMatches(const std::string& encounterSlug, const std::string& bossSlug) {
    return encounterSlug == bossSlug || (bossSlug == "tzkal-zuk" && encounterSlug == "inferno") ||
           (bossSlug == "sol-heredit" && encounterSlug == "fortis-colosseum");
}

}  // namespace

std::set<std::string> DevAppModel::completedQuestSlugs() const { return codexDoneKeys(questCompletionFacts()); }

std::set<std::string> DevAppModel::completedDiaryTaskIDs() const { return codexDoneKeys(diaryTaskCompletionFacts()); }

std::set<std::string> DevAppModel::completedCATaskIDSet() const { return codexDoneKeys(caTaskCompletionFacts()); }

std::set<std::string> DevAppModel::completedCATaskNameSlugSet() const {
    return codexDoneKeys(caTaskNameCompletionFacts());
}

std::optional<bool> DevAppModel::questIsCompleted(const std::string& slug) const {
    return codexAnswer(questCompletionFacts(), slug);
}

std::optional<bool> DevAppModel::diaryTaskIsCompleted(const std::string& id) const {
    return codexAnswer(diaryTaskCompletionFacts(), id);
}

// The task's own fact decides first, even when it says false. Only without one does
// CAPlanner::isCompleted get a say, with the completed ids, the completed name slugs and the name
// map. An id that is not in the content stays unknown.
std::optional<bool> DevAppModel::combatAchievementIsCompleted(const std::string& id) const {
    // This tests whether there is an answer, not the answer itself, so a stored false is returned
    // here and is not overruled by a name match below.
    if (const auto own = codexAnswer(caTaskCompletionFacts(), id)) {
        return own;
    }
    const auto& tasks = combatAchievements();
    const auto task = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.id == id; });
    if (task == tasks.end()) {
        return std::nullopt;
    }
    // Without a fact of its own a task is never known to be open.
    if (CAPlanner::isCompleted(*task, completedCATaskIDSet(), completedCATaskNameSlugSet(), caTaskNameMap())) {
        return true;
    }
    return std::nullopt;
}

Task<void> DevAppModel::toggleQuestCompleted(std::string slug) {
    // Read in a statement of its own, because the next one moves the slug away.
    auto current = questIsCompleted(slug);
    co_await toggleCompletion("quest", std::move(slug), current);
}

Task<void> DevAppModel::toggleDiaryTaskCompleted(std::string id) {
    auto current = diaryTaskIsCompleted(id);
    co_await toggleCompletion("diary_task", std::move(id), current);
}

Task<void> DevAppModel::toggleCombatAchievementCompleted(std::string id) {
    auto current = combatAchievementIsCompleted(id);
    co_await toggleCompletion("ca_task", std::move(id), current);
}

// Shared by the three toggles above, which differ only in entity type and in how they find the
// current answer. The write runs on the worker, and the completion maps are reloaded from the
// store afterwards instead of being changed in place.
Task<void> DevAppModel::toggleCompletion(std::string entityType, std::string key, std::optional<bool> current) {
    const auto database = playerDatabase();
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    // Cleared only once a write will be tried, so a message from an earlier toggle does not seem
    // to belong to this one.
    companionIssue.set(std::nullopt);
    completionNotice.set(std::nullopt);
    // Unknown counts as not done: nullopt and false both become true, and only true becomes false.
    // The first click on an untracked entry therefore marks it done.
    const bool completed = !current.value_or(false);
    const auto time = now();
    auto write = context_.tryOnWorker([database, id = *profileID, entityType, key, completed, time] {
        return database->setCompletionFact(id, entityType, key, completed, time);
    });
    const auto stored = co_await write;
    // Without a stored fact the maps keep what they had and no notice is set.
    if (!stored) {
        co_return;
    }
    co_await facts_.reloadCompletionMaps(*profileID);
    // The store keeps a "false" over a "true" aside for review; without a
    // word the tick would seem to have done nothing.
    if (stored->isQuarantined()) {
        // The list is reloaded before the notice is set, so the entry can already be found when
        // the player is sent to the review.
        co_await facts_.reloadQuarantinedFacts(*profileID);
        completionNotice.set(std::string(kClearingWaitsForReview));
    }
}

// Worked out anew on each call from the current content and facts; nothing is cached here.
CAPlannerSummary DevAppModel::caPlannerSummary() const {
    const LocalizedNameOrder order;
    return CAPlanner::build(combatAchievements(), caThresholds(), completedCATaskIDSet(), completedCATaskNameSlugSet(),
                            bossKillCounts(), caTaskNameMap(), kCodexPlannerLimit, order, caPluginReport().totalPoints);
}

Task<std::vector<GameSearchResult>> DevAppModel::searchContent(std::string text, std::int64_t limit) {
    const auto database = gameDatabase();
    if (!database) {
        co_return std::vector<GameSearchResult>{};
    }
    // An exception leaving a noexcept lambda ends the program, so searchContentOrNothing must deal
    // with its own errors. Callers see an empty list both when there is no content database and
    // when nothing matches.
    auto search = context_.onWorker([database, text = std::move(text), limit]() noexcept {
        return searchContentOrNothing(*database, text, limit);
    });
    co_return co_await search;
}

// An unknown kill count and a count of zero both give an empty list. Drops for which the
// calculator returns nothing are skipped, so the list can be shorter than the boss's drop table.
std::vector<DryStreakInsight> DevAppModel::dryStreakInsights(const GameBoss& boss) const {
    const auto kills = bossKillCount(boss);
    if (!kills || *kills < 1) {
        return {};
    }
    std::vector<DryStreakInsight> insights;
    for (const auto& drop : dropsFor(boss.slug)) {
        if (auto insight = LuckDryCalculator::insight(drop.itemName, *kills, drop.rarityDenominator)) {
            insights.push_back(std::move(*insight));
        }
    }
    return insights;
}

// Narrows the attempts and their details to this boss, turns them into telemetry, then adds drill
// accuracy and known weaknesses in that order. Each step takes the result of the one before, and
// the scorer gets the last one together with the account's own state.
std::optional<BossReadinessAssessment> DevAppModel::readiness(const GameBoss& boss) const {
    std::vector<CombatAttempt> attempts;
    for (const auto& attempt : attemptTrends_.attempts()) {
        // For "tzkal-zuk" this keeps attempts stored under "tzkal-zuk" and under "inferno".
        if (codexEncounterMatches(attempt.encounterSlug, boss.slug)) {
            attempts.push_back(attempt);
        }
    }
    std::vector<AttemptDetail> details;
    for (const auto& detail : attemptTrends_.attemptDetails()) {
        if (codexEncounterMatches(detail.attempt.encounterSlug, boss.slug)) {
            details.push_back(detail);
        }
    }
    auto telemetry = AttemptAnalyzer::readinessTelemetry(attempts, details);
    telemetry = PracticeDrillReadiness::mergingDrillAccuracy(telemetry, simResults(), boss.slug);
    // Weaknesses are merged only into telemetry that already exists. Without telemetry or without
    // mistake kinds, the scorer gets what the drill step returned. Only the details are narrowed
    // to the boss here; the mistake events and sim results are passed whole.
    if (telemetry && !mistakeKinds().empty()) {
        const auto profile =
            WeaknessProfileBuilder::build(mistakeEvents(), details, simResults(), mistakeKinds(), std::nullopt);
        telemetry = WeaknessReadiness::mergingKnownWeakness(telemetry, profile);
    }
    // Bound to a name so that begin() and end() below belong to the same container.
    const auto& counts = bossKillCounts();
    const ReadinessScorer::KillCounts synced(counts.begin(), counts.end());
    // The scorer takes a pointer, and null stands for having no snapshot. The reference keeps the
    // value behind that pointer in place during the call.
    const auto& snapshot = currentSnapshot();
    return ReadinessScorer::assess(boss.slug, bossReadinessFactors(), snapshot ? &*snapshot : nullptr, bosses(), synced,
                                   unlockOwnership(), collectionLogFacts(), telemetry);
}

}  // namespace orvane
