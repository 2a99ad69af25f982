#pragma once

#include <map>

#include "features/dps/DpsEquipmentSlot.h"
#include "features/dps/GameItemStats.h"

namespace orvane {

// The worn items of a loadout, at most one per slot.
using DpsWornItems = std::map<DpsEquipmentSlot, GameItemStats>;

}  // namespace orvane
