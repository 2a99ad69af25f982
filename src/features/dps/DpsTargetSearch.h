#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/dps/GameMonsterStats.h"

namespace orvane {

// The calculator's target picker: monsters found as the content search finds
// names (every typed word begins a word of the name or its variant), bosses first.
namespace DpsTargetSearch {

// Slugs of the matching monsters, bosses first, each group in the list's own
// order (by name, then variant); at most `limit`.
std::vector<std::string> matches(const std::vector<GameMonsterStats>& monsters, std::string_view query,
                                 std::size_t limit);

// The target a calculator starts on: the last one chosen while it is still in
// the list, else a boss players often check (Vorkath), else the first boss,
// else the first monster; empty for an empty list.
std::string defaultTarget(const std::vector<GameMonsterStats>& monsters, const std::string& lastTarget);

}  // namespace DpsTargetSearch

}  // namespace orvane
