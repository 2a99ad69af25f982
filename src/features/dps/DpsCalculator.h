#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "features/dps/DpsCalculationInput.h"
#include "features/dps/DpsCalculationResult.h"
#include "features/dps/DpsWornItems.h"
#include "records/dps/DpsEquipmentBonuses.h"

namespace orvane {

// Summing of worn items, and the legacy single-formula calculator.
namespace DpsCalculator {

struct AggregatedBonuses {
    DpsEquipmentBonuses bonuses;
    std::optional<std::int64_t> weaponSpeedTicks;  // of the weapon slot's item

    friend bool operator==(const AggregatedBonuses&, const AggregatedBonuses&) = default;
};

AggregatedBonuses aggregateBonuses(const DpsWornItems& loadout);

DpsCalculationResult calculate(const DpsCalculationInput& input);

// Effects that no calculation models, shown as the single calculator's exclusions.
inline constexpr std::array<std::string_view, 4> notModeledDisclosures = {
    "Scythe, Fang, and Blowpipe special attacks",
    "Enchanted bolt effects and Barrows set effects",
    "Venator bow passive",
    "Magic Dart / Charge / Chaos gauntlets",
};

}  // namespace DpsCalculator

}  // namespace orvane
