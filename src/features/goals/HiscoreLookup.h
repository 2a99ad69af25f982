#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/content/XPTableEntry.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane::hiscorelookup {

// Names match exactly, the first row wins.
const HiscoreSkill* skill(const HiscoreSnapshot* snapshot, const std::optional<std::string>& name);
// An activity's score; an unranked (negative) score is as absent as a missing one.
std::optional<std::int64_t> score(const HiscoreSnapshot* snapshot, const std::optional<std::string>& name);
// The total XP of a level, or nothing when the table has no such row.
std::optional<std::int64_t> xpAtLevel(const std::vector<XPTableEntry>& xpTable, std::int64_t level);

}  // namespace orvane::hiscorelookup
