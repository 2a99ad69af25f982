/*
 * Linear searches through a snapshot's rows and the XP table, where a missing snapshot, name or
 * row gives an empty result instead of an error.
 */
#include "features/goals/HiscoreLookup.h"

namespace orvane::hiscorelookup {

// The result points into the snapshot's own skill list, so it must not outlive the snapshot or a
// change to that list.
const HiscoreSkill* skill(const HiscoreSnapshot* snapshot, const std::optional<std::string>& name) {
    if (!snapshot || !name) {
        return nullptr;
    }
    for (const auto& row : snapshot->skills) {
        if (row.name == *name) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> score(const HiscoreSnapshot* snapshot, const std::optional<std::string>& name) {
    if (!snapshot || !name) {
        return std::nullopt;
    }
    for (const auto& row : snapshot->activities) {
        if (row.name == *name) {
            // The first row with the name ends the search even when its score is absent: -1 gives
            // nothing, 0 is returned.
            return row.score && *row.score >= 0 ? row.score : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> xpAtLevel(const std::vector<XPTableEntry>& xpTable, std::int64_t level) {
    for (const auto& row : xpTable) {
        if (row.level == level) {
            return row.xp;
        }
    }
    return std::nullopt;
}

}  // namespace orvane::hiscorelookup
