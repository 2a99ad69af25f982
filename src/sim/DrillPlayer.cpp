/*
 * Builds player values whose numbers and inventory grid lie within fixed limits. A drill's first
 * player comes from starting, which fills in the fields it knows, lets the member defaults supply
 * the rest and passes the result through make. The grid is derived from the supply list by a
 * member default, while make itself just fixes the grid's length.
 */
#include "sim/DrillPlayer.h"

#include <algorithm>
#include <utility>

namespace orvane {

DrillInventorySlots DrillPlayer::expandedInventorySlots(const std::vector<DrillSupply>& inventory) {
    DrillInventorySlots slots;
    for (const DrillSupply& supply : inventory) {
        // The slot count is tested before each unit is added, so a quantity of 40 yields 28 items
        // and later supplies add nothing. A zero or negative quantity adds no slot.
        for (std::int64_t unit = 0;
             unit < supply.quantity && static_cast<std::int64_t>(slots.size()) < inventorySlotCount; ++unit) {
            slots.emplace_back(DrillInventoryItem::make(supply.kind));
        }
    }
    return normalizedInventorySlots(std::move(slots));
}

DrillInventorySlots DrillPlayer::normalizedInventorySlots(DrillInventorySlots slots) {
    slots.resize(inventorySlotCount);
    return slots;
}

DrillPlayer DrillPlayer::starting(std::int64_t hitpointsLevel, std::int64_t prayerLevel,
                                  std::vector<DrillSupply> inventory, TilePoint position) {
    const std::int64_t hitpoints = std::max<std::int64_t>(1, hitpointsLevel);
    const std::int64_t prayer = std::max<std::int64_t>(1, prayerLevel);
    // The slots are left out here, so their default expands the inventory member, which is
    // declared earlier and therefore already filled.
    return make({.hp = hitpoints,
                 .maxHP = hitpoints,
                 .prayerPoints = prayer,
                 .maxPrayerPoints = prayer,
                 .inventory = std::move(inventory),
                 .position = position});
}

DrillPlayer DrillPlayer::make(DrillPlayer given) {
    given.maxHP = std::max<std::int64_t>(1, given.maxHP);
    // The maximum is raised first because clamp needs an upper bound that is not below 0.
    given.hp = std::clamp<std::int64_t>(given.hp, 0, given.maxHP);
    given.maxPrayerPoints = std::max<std::int64_t>(1, given.maxPrayerPoints);
    given.prayerPoints = std::clamp<std::int64_t>(given.prayerPoints, 0, given.maxPrayerPoints);
    given.inventorySlots = normalizedInventorySlots(std::move(given.inventorySlots));
    given.isRunning = given.isRunning && given.runEnergy >= 1;
    given.runEnergy = std::clamp<std::int64_t>(given.runEnergy, 0, maximumRunEnergy);
    given.agilityLevel = std::clamp<std::int64_t>(given.agilityLevel, 1, 99);
    given.prayerDrainAccumulator = std::max<std::int64_t>(0, given.prayerDrainAccumulator);
    given.supplyReadyTick = std::max<std::int64_t>(0, given.supplyReadyTick);
    return given;
}

}  // namespace orvane
