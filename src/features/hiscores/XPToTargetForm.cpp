/*
 * Turns the typed fields and the chosen skill into the numbers, text and ranked methods of the
 * XP-to-target tool. The fields stay as text and are parsed anew on each call, so no derived
 * number can go stale after an edit. The current and target XP feed both the remaining line and
 * the ranking, which therefore agree. The empty-state check takes the ranked list as an argument,
 * so ranking comes first. Settling the skill and prefilling from the hiscores are the two steps
 * that change the form.
 */
#include "features/hiscores/XPToTargetForm.h"

#include <algorithm>

#include "features/hiscores/ToolNumberText.h"
#include "features/hiscores/XPTargetCalculator.h"
#include "foundation/UnicodeCase.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

namespace {

// Far above level 126; the XP lookup holds the level to the table anyway.
constexpr std::int64_t xpFormMaxLevel = 1'000'000;

}  // namespace

std::vector<std::string> XPToTargetForm::skillsOffered(const std::vector<GameTrainingMethod>& methods) {
    if (methods.empty()) {
        return {"Attack", "Strength", "Ranged", "Magic", "Prayer", "Herblore", "Mining", "Woodcutting"};
    }
    // The set drops duplicates and sorts in one go, so the menu order does not depend on how the
    // methods are listed.
    std::set<std::string> distinct;
    for (const auto& method : methods) {
        distinct.insert(method.skill);
    }
    return {distinct.begin(), distinct.end()};
}

bool XPToTargetForm::settleOnOfferedSkill(const std::vector<GameTrainingMethod>& methods) {
    const auto offered = skillsOffered(methods);
    if (offered.empty() || std::find(offered.begin(), offered.end(), selectedSkill) != offered.end()) {
        return false;
    }
    selectedSkill = offered.front();
    return true;
}

std::optional<std::map<std::string, std::int64_t>> XPToTargetForm::skillLevels(
    const std::optional<HiscoreSnapshot>& snapshot) {
    if (!snapshot) {
        return std::nullopt;
    }
    std::map<std::string, std::int64_t> levels;
    for (const auto& skill : snapshot->skills) {
        // The key keeps the snapshot's own spelling and case, unlike the prefill lookup, which
        // lowers both names. A later entry with the same name is ignored by emplace.
        levels.emplace(skill.name, skill.level);
    }
    return levels;
}

std::int64_t XPToTargetForm::currentXP() const {
    return ToolNumberText::wholeNumber(currentXPText, 0, XPTargetCalculator::maxXP);
}

std::int64_t XPToTargetForm::targetXP(const std::vector<XPTableEntry>& table) const {
    if (useTargetLevel) {
        const std::int64_t level = ToolNumberText::wholeNumber(targetLevelText, 99, xpFormMaxLevel);
        // A level missing from the table becomes a target of 0 rather than an error, so callers
        // always have a number to work with.
        return XPTargetCalculator::xpForLevel(level, table).value_or(0);
    }
    return ToolNumberText::wholeNumber(targetXPText, 0, XPTargetCalculator::maxXP);
}

std::int64_t XPToTargetForm::xpRemaining(const std::vector<XPTableEntry>& table) const {
    return XPTargetCalculator::xpRemaining(currentXP(), targetXP(table));
}

std::string XPToTargetForm::remainingText(const std::vector<XPTableEntry>& table,
                                          const LocalizedFormatter& formatter) const {
    return formatter.grouped(xpRemaining(table)) + " XP remaining";
}

std::vector<RankedTrainingMethod> XPToTargetForm::ranked(const std::vector<GameTrainingMethod>& methods,
                                                         const std::vector<XPTableEntry>& table,
                                                         const std::optional<HiscoreSnapshot>& snapshot,
                                                         const std::set<std::string>& completedQuestSlugs,
                                                         const std::set<std::string>& trackedQuestSlugs) const {
    // Without a snapshot the levels are passed as nullopt, not as an empty map, which keeps
    // "levels unknown" apart from "no skills listed".
    return XPTargetCalculator::rank(methods, selectedSkill, currentXP(), targetXP(table), skillLevels(snapshot),
                                    completedQuestSlugs, trackedQuestSlugs);
}

std::optional<XPToTargetEmptyState> XPToTargetForm::emptyState(const std::vector<GameTrainingMethod>& methods,
                                                               const std::vector<RankedTrainingMethod>& ranked) const {
    // This check must come first: without methods the ranked list is empty too, and the message
    // below would wrongly blame the selected skill.
    if (methods.empty()) {
        return XPToTargetEmptyState{"No training methods yet",
                                    "Rebuild the content pack to load curated training_method rows."};
    }
    if (ranked.empty()) {
        return XPToTargetEmptyState{"No methods for " + selectedSkill,
                                    "The bundled methods are a curated subset \u2014 pick another skill."};
    }
    return std::nullopt;
}

bool XPToTargetForm::prefillFromHiscores(const std::optional<HiscoreSnapshot>& snapshot) {
    if (!snapshot) {
        return false;
    }
    const std::string wanted = unicodeLowercased(selectedSkill);
    const auto found =
        std::find_if(snapshot->skills.begin(), snapshot->skills.end(),
                     [&wanted](const HiscoreSkill& skill) { return unicodeLowercased(skill.name) == wanted; });
    if (found == snapshot->skills.end()) {
        return false;
    }
    // Overwrites whatever was typed, with plain digits and no grouping. From here the value goes
    // through the same parsing as typed text.
    currentXPText = std::to_string(found->xp);
    // An empty text and one of only spaces or tabs both give npos here. A level already typed is
    // kept, and in target-XP mode the level field is left alone.
    if (useTargetLevel && targetLevelText.find_first_not_of(" \t") == std::string::npos) {
        targetLevelText = "99";
    }
    return true;
}

}  // namespace orvane
