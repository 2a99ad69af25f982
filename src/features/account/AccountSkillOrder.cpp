/*
 * Pairs each skill with its position in the game's order, sorts the pairs and returns pointers
 * into the caller's skills, which must outlive the result.
 */
#include "features/account/AccountSkillOrder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

namespace orvane {

std::vector<const HiscoreSkill*> AccountSkillOrder::sorted(const std::vector<HiscoreSkill>& skills,
                                                           const std::vector<SkillOrderEntry>& skillOrder) {
    std::unordered_map<std::string, std::int64_t> positions;
    for (const auto& entry : skillOrder) {
        // try_emplace keeps the first position if a name is listed twice.
        positions.try_emplace(entry.name, entry.position);
    }
    // The largest key puts unlisted skills last.
    constexpr std::int64_t unordered = std::numeric_limits<std::int64_t>::max();
    std::vector<std::pair<std::int64_t, const HiscoreSkill*>> keyed;
    keyed.reserve(skills.size());
    for (const auto& skill : skills) {
        const auto found = positions.find(skill.name);
        keyed.emplace_back(found == positions.end() ? unordered : found->second, &skill);
    }
    // With Attack at 1 and Magic at 7, the input Zeta, Magic, Alpha, Attack becomes Attack, Magic,
    // Alpha, Zeta.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        return a.second->name < b.second->name;
    });
    std::vector<const HiscoreSkill*> rows;
    rows.reserve(keyed.size());
    for (const auto& [key, skill] : keyed) {
        rows.push_back(skill);
    }
    return rows;
}

}  // namespace orvane
