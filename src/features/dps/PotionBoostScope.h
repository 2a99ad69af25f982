#pragma once

#include <string_view>

#include "records/dps/DpsCombatStyle.h"

namespace orvane {

// Which combat styles a potion boosts.
enum class PotionBoostScope { none, melee, ranged, magic, allCombat };

std::string_view rawValue(PotionBoostScope scope);
bool covers(PotionBoostScope scope, DpsCombatStyle style);

}  // namespace orvane
