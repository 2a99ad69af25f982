/*
 * Measures how far a goal is, with one function for each way of measuring, all returning the same
 * result type. Skill goals start from the snapshot and may be raised by a synced level, kill
 * counts are resolved through the matching boss, and custom goals count their done milestones.
 * Divisors are held at 1 or more and shares between 0 and 1, so odd targets cannot upset the bar.
 */
#include "features/goals/GoalProgressCalculator.h"

#include <algorithm>

#include <fmt/format.h>

#include "features/goals/HiscoreLookup.h"

namespace orvane {

namespace {

double held(double value) { return std::clamp(value, 0.0, 1.0); }

// Nothing when the goal names no skill or no level was synced for it; skillProgress then keeps the
// snapshot's level.
std::optional<std::int64_t> syncedLevel(const PlayerGoal& goal, const GoalSyncedFacts& synced) {
    if (!goal.target.skill) {
        return std::nullopt;
    }
    const auto found = synced.levels.find(*goal.target.skill);
    return found == synced.levels.end() ? std::nullopt : std::optional(found->second);
}

GoalProgress skillProgress(const PlayerGoal& goal, const HiscoreSnapshot* snapshot,
                           const std::vector<XPTableEntry>& xpTable, const GoalSyncedFacts& synced) {
    const HiscoreSkill* skill = hiscorelookup::skill(snapshot, goal.target.skill);
    // A skill not found in the snapshot counts as level 1 with 0 XP.
    std::int64_t level = skill ? skill->level : 1;
    // An unranked skill reports -1 XP.
    std::int64_t xp = skill ? std::max<std::int64_t>(skill->xp, 0) : 0;
    auto source = FactSource::publicData;
    // Must be strictly higher: at an equal level the snapshot's XP and source stand.
    if (const auto reported = syncedLevel(goal, synced); reported && *reported > level) {
        // A level reached after the snapshot: at least the XP that level takes.
        level = *reported;
        xp = std::max(xp, hiscorelookup::xpAtLevel(xpTable, level).value_or(0));
        source = FactSource::synced;
    }
    // An unset level falls back to the kill-count field and then to 1; killCountProgress does the
    // same the other way round.
    const std::int64_t targetLevel = std::max<std::int64_t>(goal.target.level.value_or(goal.target.kc.value_or(1)), 1);
    // The bar starts at the XP of the level already reached, not at 0. With 1,000 XP for that
    // level, 3,000 for the target and 1,500 earned, the share is 500 / 2,000 = 0.25.
    const std::int64_t baseXP = hiscorelookup::xpAtLevel(xpTable, std::min(targetLevel, level)).value_or(0);
    const auto targetXP = hiscorelookup::xpAtLevel(xpTable, targetLevel);

    double fraction = 0;
    // The level decides completion, not the XP, so a reached target fills the bar even when the
    // table has no row for it.
    if (level >= targetLevel) {
        fraction = 1;
    } else if (targetXP) {
        fraction = held(static_cast<double>(std::max<std::int64_t>(xp - baseXP, 0)) /
                        static_cast<double>(std::max<std::int64_t>(*targetXP - baseXP, 1)));
    }
    // Without a table row for the target (no content pack yet, or a level above
    // the table) the bar stays empty, so automatic completion cannot fire.
    return {xp, targetXP.value_or(std::max<std::int64_t>(xp, 1)), fraction,
            fmt::format("Level {} / {}", level, targetLevel), source};
}

// The boss whose hiscores activity the goal names; the plug-ins key kill counts by boss.
const GameBoss* bossOfActivity(const std::vector<GameBoss>& bosses, const std::optional<std::string>& activity) {
    if (!activity) {
        return nullptr;
    }
    const auto found = std::find_if(bosses.begin(), bosses.end(), [&](const GameBoss& boss) {
        return boss.hiscoreActivityName && *boss.hiscoreActivityName == *activity;
    });
    // Points into the given list, so it is valid only while that list is unchanged.
    return found == bosses.end() ? nullptr : &*found;
}

GoalProgress killCountProgress(const PlayerGoal& goal, const HiscoreSnapshot* snapshot, const GoalSyncedFacts& synced) {
    // Kept apart from count so that the return below can tell whether the resolved count beat the
    // hiscores. Without a matching boss this score is the count.
    const std::int64_t ranked = hiscorelookup::score(snapshot, goal.target.activity).value_or(0);
    std::int64_t count = ranked;
    if (const auto* boss = bossOfActivity(synced.bosses, goal.target.activity)) {
        count = BossKillCountResolver::count(boss->slug, synced.bosses, snapshot, synced.bossKillCounts).value_or(0);
    }
    const std::int64_t target = std::max<std::int64_t>(goal.target.kc.value_or(goal.target.level.value_or(1)), 1);
    // The share stops at 1 but the text does not: 120 kills for a target of 100 read "120 / 100
    // KC" on a full bar. The source is synced only if count exceeds the ranked score.
    return {count, target, held(static_cast<double>(count) / static_cast<double>(target)),
            fmt::format("{} / {} KC", count, target), count > ranked ? FactSource::synced : FactSource::publicData};
}

GoalProgress customProgress(const PlayerGoal& goal) {
    const auto done = static_cast<std::int64_t>(
        std::count_if(goal.milestones.begin(), goal.milestones.end(), [](const auto& m) { return m.isDone; }));
    const auto total = static_cast<std::int64_t>(goal.milestones.size());
    // An empty list would divide 0 by 0. With 1 as the target the share is 0, while the text still
    // reads "0 / 0 steps".
    const std::int64_t target = total == 0 ? 1 : total;
    return {done, target, held(static_cast<double>(done) / static_cast<double>(target)),
            fmt::format("{} / {} steps", done, total)};
}

}  // namespace

GoalProgress GoalProgressCalculator::progress(const PlayerGoal& goal, const HiscoreSnapshot* snapshot,
                                              const std::vector<XPTableEntry>& xpTable, const GoalSyncedFacts& synced) {
    switch (goal.type) {
        case GoalType::skillLevel:
            return skillProgress(goal, snapshot, xpTable, synced);
        case GoalType::bossKC:
            return killCountProgress(goal, snapshot, synced);
        case GoalType::custom:
            break;
    }
    // Custom goals end here, as would a type the switch does not name.
    return customProgress(goal);
}

}  // namespace orvane
