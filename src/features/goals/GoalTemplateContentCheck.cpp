/*
 * Collects readable problem lines for goal templates and keeps going after a find, so one run
 * shows them all. The duplicate-id pass comes first and its lines lead the result; a second walk
 * over the milestones then checks skill names and facts. Both label a line through the same
 * helper, and an empty list means none of these checks found anything.
 */
#include "features/goals/GoalTemplateContentCheck.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace orvane {

namespace {

std::string where(const GameGoalTemplate& goal, const GameGoalTemplateMilestone& milestone) {
    return fmt::format("goal template \"{}\" milestone \"{}\" ({})", goal.slug, milestone.id, milestone.title);
}

}  // namespace

std::vector<std::string> GoalTemplateContentCheck::duplicateMilestoneIDs(
    const std::vector<GameGoalTemplate>& templates) {
    std::vector<std::string> problems;
    std::map<std::string, std::string, std::less<>> owners;
    for (const auto& goal : templates) {
        for (const auto& milestone : goal.milestones) {
            // try_emplace leaves an existing entry alone, so the first template to use an id stays
            // its owner: with one id in templates A, B and C, the uses in B and C are each
            // reported against A. A repeat inside a single template is reported too, with that
            // template as the owner.
            const auto [owner, added] = owners.try_emplace(milestone.id, goal.slug);
            if (!added) {
                problems.push_back(fmt::format("{}: the id \"{}\" is already used in goal template \"{}\"",
                                               where(goal, milestone), milestone.id, owner->second));
            }
        }
    }
    return problems;
}

std::vector<std::string> GoalTemplateContentCheck::problems(const std::vector<GameGoalTemplate>& templates,
                                                            const std::set<std::string, std::less<>>& hiscoreSkillNames,
                                                            const std::optional<std::vector<GameBoss>>& bosses) {
    std::vector<std::string> found = duplicateMilestoneIDs(templates);
    for (const auto& goal : templates) {
        for (const auto& milestone : goal.milestones) {
            for (const auto& skill : milestone.requirements.skills) {
                if (!hiscoreSkillNames.contains(skill.first)) {
                    found.push_back(
                        fmt::format("{}: \"{}\" is not a hiscores skill name", where(goal, milestone), skill.first));
                }
            }
            for (const auto& fact : milestone.requirements.facts) {
                // Kinds compare case-sensitively, so "Item" is reported here. A boss list that is
                // present but empty makes each boss-kc slug a problem, while an absent list skips
                // that check.
                if (fact.kind != "item" && fact.kind != "unlock" && fact.kind != "boss-kc") {
                    found.push_back(fmt::format("{}: the fact kind \"{}\" is not item, unlock or boss-kc",
                                                where(goal, milestone), fact.kind));
                } else if (fact.kind == "boss-kc" && bosses &&
                           std::none_of(bosses->begin(), bosses->end(),
                                        [&](const GameBoss& boss) { return boss.slug == fact.slug; })) {
                    found.push_back(
                        fmt::format("{}: the boss-kc slug \"{}\" names no boss", where(goal, milestone), fact.slug));
                }
            }
        }
    }
    return found;
}

}  // namespace orvane
