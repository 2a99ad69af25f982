#pragma once

#include <map>

#include "storage/content/DpsEquipmentSlot.h"
#include "storage/content/GameItemStats.h"

namespace orvane {

// The worn items of a loadout, at most one per slot.
using DpsWornItems = std::map<DpsEquipmentSlot, GameItemStats>;

}  // namespace orvane
