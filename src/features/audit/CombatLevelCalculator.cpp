/*
 * Adds a base from defence, hitpoints and prayer to the strongest of the melee, ranged and magic
 * parts, then rounds down. Names are lowercased first so that the lookups match.
 */
#include "features/audit/CombatLevelCalculator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace orvane {

namespace {

std::string asciiLower(std::string text) {
    // Taking the character as unsigned keeps bytes above 127 from reaching tolower as negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<std::int64_t> CombatLevelCalculator::level(const std::vector<HiscoreSkill>& skills) {
    std::map<std::string, std::int64_t> levels;
    for (const auto& skill : skills) {
        levels.emplace(asciiLower(skill.name), skill.level);
    }
    const auto get = [&](const char* name) -> std::optional<std::int64_t> {
        const auto found = levels.find(name);
        return found == levels.end() ? std::nullopt : std::optional(found->second);
    };
    const auto attack = get("attack"), strength = get("strength"), defence = get("defence"),
               hitpoints = get("hitpoints"), ranged = get("ranged"), prayer = get("prayer"), magic = get("magic");
    if (!attack || !strength || !defence || !hitpoints || !ranged || !prayer || !magic) {
        return std::nullopt;
    }
    // Prayer is halved as an integer before the conversion, so 43 counts as 21.
    const auto base = static_cast<double>(*defence + *hitpoints + *prayer / 2);
    const double melee = 0.325 * static_cast<double>(*attack + *strength);
    const double range = 0.325 * static_cast<double>((3 * *ranged) / 2);
    const double mage = 0.325 * static_cast<double>((3 * *magic) / 2);
    // With attack, strength, defence and hitpoints at 60, prayer at 43 and lower ranged and magic,
    // the base is 141, giving 35.25 + 39 = 74.25 and so level 74.
    return static_cast<std::int64_t>(std::floor(base / 4.0 + std::max({melee, range, mage})));
}

}  // namespace orvane
