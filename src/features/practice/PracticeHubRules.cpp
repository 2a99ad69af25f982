/*
 * Supplies the hub page's decisions as functions without state of their own: card texts and tints,
 * column count, drill levels and the audio cue setting. The test hook works in two calls around a
 * key in the user defaults: testHookScenario looks without changing anything, and consumeTestHook
 * then removes the key so the same request is not found again.
 */
#include "features/practice/PracticeHubRules.h"

#include <algorithm>

#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"

namespace orvane {

namespace {

std::string lowerAsciiText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Only the skill's name is lowered here, so lowerName must already be lower case or nothing
// matches.
std::optional<std::int64_t> hubSkillLevel(const std::vector<HiscoreSkill>& skills, const std::string& lowerName) {
    for (const auto& skill : skills) {
        if (lowerAsciiText(skill.name) == lowerName) {
            return skill.level;
        }
    }
    return std::nullopt;
}

}  // namespace

PracticeHubRules::Levels PracticeHubRules::skillLevels(const std::optional<HiscoreSnapshot>& snapshot) {
    const std::vector<HiscoreSkill> none;
    const auto& skills = snapshot ? snapshot->skills : none;
    Levels levels;
    // A missing skill becomes 99, while a listed level of 0 or below becomes 1.
    levels.hitpoints = std::max<std::int64_t>(1, hubSkillLevel(skills, "hitpoints").value_or(missingLevel));
    levels.prayer = std::max<std::int64_t>(1, hubSkillLevel(skills, "prayer").value_or(missingLevel));
    return levels;
}

bool PracticeHubRules::audioCuesEnabled(const UserDefaults& defaults) {
    return defaults.boolValue(audioCuesKey).value_or(true);
}

std::string PracticeHubRules::foeText(const DrillScenarioDefinition& scenario) {
    if (scenario.healerCount >= 1) {
        return "Healers";
    }
    return std::to_string(scenario.attackerActors().size()) + " foe";
}

ColorToken PracticeHubRules::verificationTint(const std::string& verification) {
    const auto lower = lowerAsciiText(verification);
    const bool verified = lower.find("verified") != std::string::npos && lower.find("pending") == std::string::npos;
    return verified ? ColorToken::accentMoss : ColorToken::accentAmber;
}

int PracticeHubRules::gridColumns(int width) {
    // n columns need n * 220 + (n - 1) * 12 points, so n is at most (width + 12) / 232. A width of
    // 700 gives 712 / 232 = 3, which takes up 684. The outer max keeps one column when the width
    // is too small for any.
    return std::max(1, (width + gridSpacing) / (cardMinimumWidth + gridSpacing));
}

std::string PracticeHubRules::cardAccessibleName(const DrillScenarioDefinition& scenario) {
    return "Open " + scenario.title + " drill";
}

std::string PracticeHubRules::cardIdentifier(const DrillScenarioDefinition& scenario) {
    return "tools.practice.scenario." + scenario.slug;
}

std::string PracticeHubRules::recommendationsWarning(const std::string& issue) {
    return std::string("Your attempt and drill history could not be read, so this list may be ") +
           "incomplete or empty. " + issue;
}

std::string PracticeHubRules::noScenariosMessage(const std::optional<std::string>& issue) {
    if (issue) {
        return *issue;
    }
    return "Bundled practice scenarios are missing from this content pack. Rebuild the pack or reinstall Orvane RS.";
}

std::optional<DrillScenarioDefinition> PracticeHubRules::testHookScenario(
    const UserDefaults& defaults, const std::vector<DrillScenarioDefinition>& scenarios, bool drillOpen) {
    // Returning before the key is read leaves the hook stored, so it can still be found once the
    // drill is closed.
    if (drillOpen) {
        return std::nullopt;
    }
    const auto slug = defaults.stringValue(ToolsSectionChoice::backgroundPracticeKey);
    if (!slug) {
        return std::nullopt;
    }
    const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                    [&](const DrillScenarioDefinition& scenario) { return scenario.slug == *slug; });
    if (found == scenarios.end()) {
        return std::nullopt;
    }
    return *found;
}

void PracticeHubRules::consumeTestHook(UserDefaults& defaults) {
    ToolsSectionChoice::choose(defaults, ToolsSection::practice);
    // Removing the key last means it is gone whatever the section choice stores.
    defaults.remove(ToolsSectionChoice::backgroundPracticeKey);
}

}  // namespace orvane
