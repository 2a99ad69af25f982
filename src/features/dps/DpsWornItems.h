#pragma once

#include <map>

#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// The worn items of a loadout, at most one per slot.
using DpsWornItems = std::map<DpsEquipmentSlot, GameItemStats>;

}  // namespace orvane
