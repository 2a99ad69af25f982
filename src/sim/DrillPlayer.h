#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/DrillInventoryItem.h"
#include "sim/DrillSupply.h"
#include "sim/JadPrayer.h"
#include "sim/TilePoint.h"

namespace orvane {

using DrillInventorySlots = std::vector<std::optional<DrillInventoryItem>>;

// The player's body, prayer, movement and inventory during a drill.
struct DrillPlayer {
    static constexpr std::int64_t inventorySlotCount = 28;
    static constexpr std::int64_t maximumRunEnergy = 10000;

    // Lays supplies out in the grid, one slot per unit in list order (potions
    // with 4 doses), stopping at 28 slots, padded with empty slots.
    static DrillInventorySlots expandedInventorySlots(const std::vector<DrillSupply>& inventory);
    // Exactly 28 entries: cut to the first 28 or padded with empty slots.
    static DrillInventorySlots normalizedInventorySlots(DrillInventorySlots slots);

    // Fields left out of a designated initialiser take these defaults; the
    // maximum prayer and the slots follow the fields given before them.
    std::int64_t hp = 1;
    std::int64_t maxHP = 1;
    std::int64_t prayerPoints = 1;
    std::int64_t maxPrayerPoints = prayerPoints;
    JadPrayer activeOverhead = JadPrayer::none;
    std::vector<DrillSupply> inventory{};
    DrillInventorySlots inventorySlots = expandedInventorySlots(inventory);
    TilePoint position{};
    // Hundredths of a percent.
    std::int64_t runEnergy = maximumRunEnergy;
    bool isRunning = true;
    std::int64_t agilityLevel = 99;
    std::int64_t weightKilograms = 0;
    std::int64_t prayerDrainAccumulator = 0;
    std::int64_t supplyReadyTick = 0;

    // The player a drill starts with: full hitpoints and prayer (levels at
    // least 1), no overhead, full run energy with run on, agility 99, no weight.
    static DrillPlayer starting(std::int64_t hitpointsLevel, std::int64_t prayerLevel,
                                std::vector<DrillSupply> inventory, TilePoint position);

    // Holds every field in range: hitpoints and prayer within their maxima
    // (each maximum at least 1), 28 slots, run energy 0 .. 10000 with run off
    // at 0, agility 1 .. 99, accumulator and supply tick at least 0.
    static DrillPlayer make(DrillPlayer given);

    // Run energy as a whole percentage, rounded down.
    std::int64_t runEnergyPercent() const { return runEnergy * 100 / maximumRunEnergy; }

    friend bool operator==(const DrillPlayer&, const DrillPlayer&) = default;
};

}  // namespace orvane
