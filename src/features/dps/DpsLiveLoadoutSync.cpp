/*
 * Maps captured gear and hiscores skills onto lane values without keeping any state. Items without
 * stats are collected by id, while missingStatsMessage takes names, so the caller turns ids into
 * names in between.
 */
#include "features/dps/DpsLiveLoadoutSync.h"

#include "foundation/UnicodeCase.h"

namespace orvane::DpsLiveLoadoutSync {

ResolveResult resolveGear(const std::vector<GearSnapshotItem>& items,
                          const std::map<std::int64_t, GameItemStats>& itemStatsByID) {
    ResolveResult result;
    for (const auto& item : items) {
        // Ids below 1 name no item, so they are skipped without being reported as missing.
        if (item.itemID < 1) {
            continue;
        }
        const auto stats = itemStatsByID.find(item.itemID);
        if (stats == itemStatsByID.end()) {
            result.missingStatsItemIDs.push_back(item.itemID);
            continue;
        }
        // When two items' stats name the same slot, the later one in the list wins.
        result.loadout[stats->second.slot] = stats->second.itemID;
    }
    return result;
}

std::optional<std::string> missingStatsMessage(const std::vector<std::string>& names) {
    if (names.empty()) {
        return std::nullopt;
    }
    std::string message = std::to_string(names.size()) + " worn items have no stats yet: ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        message += (i == 0 ? "" : ", ") + names[i];
    }
    return message;
}

std::optional<std::int64_t> skillLevel(std::string_view name, const std::vector<HiscoreSkill>& skills) {
    // Both sides are lower-cased, so "attack" finds "Attack". The first match decides, even if a
    // later skill has the same name.
    const auto wanted = unicodeLowercased(name);
    for (const auto& skill : skills) {
        if (unicodeLowercased(skill.name) == wanted) {
            return skill.level;
        }
    }
    return std::nullopt;
}

std::optional<DpsLoadoutLevels> levels(const std::vector<HiscoreSkill>& skills) {
    const auto attack = skillLevel("Attack", skills);
    const auto strength = skillLevel("Strength", skills);
    const auto ranged = skillLevel("Ranged", skills);
    const auto magic = skillLevel("Magic", skills);
    const auto prayer = skillLevel("Prayer", skills);
    if (!attack && !strength && !ranged && !magic && !prayer) {
        return std::nullopt;
    }
    // With only Attack 90 listed, the result is 90, 75, 75, 75 and no prayer. Prayer stays
    // optional so that a reader can tell an unknown level from a real one.
    return DpsLoadoutLevels{.attack = attack.value_or(75),
                            .strength = strength.value_or(75),
                            .ranged = ranged.value_or(75),
                            .magic = magic.value_or(75),
                            .prayer = prayer};
}

}  // namespace orvane::DpsLiveLoadoutSync
