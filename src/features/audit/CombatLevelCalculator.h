#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/hiscores/HiscoreSkill.h"

namespace orvane {

// The game's combat-level formula over one snapshot's skills.
class CombatLevelCalculator {
public:
    // Nothing unless all seven combat skills are present (names in any letter case).
    static std::optional<std::int64_t> level(const std::vector<HiscoreSkill>& skills);
};

}  // namespace orvane
