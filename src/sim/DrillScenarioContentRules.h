/*
 * Carries the optional numbers and rule groups that a scenario's content may set. An absent field
 * means the content gave no value, which stays distinct from a given 0. The values are held
 * unbounded here, and makeInitialState applies minimums when it builds the rules.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "sim/DrillHealerContentRules.h"
#include "sim/DrillSolDodgeRules.h"

namespace orvane {

// The optional mechanics of one scenario, as the content gives them.
struct DrillScenarioContentRules {
    std::optional<std::int64_t> cueLeadTicks;
    std::optional<std::int64_t> hitpoints;
    std::optional<std::int64_t> spearCycleTicks;
    std::optional<std::int64_t> shieldCycleTicks;
    std::optional<std::int64_t> post75CycleReductionTicks;
    // makeInitialState uses 3 when this is absent.
    std::optional<std::int64_t> aoeResponseTicks;
    std::optional<std::int64_t> normalCycleTicks;
    std::optional<std::int64_t> enragedCycleTicks;
    std::optional<std::int64_t> enrageAtHP;
    std::optional<DrillHealerContentRules> healers;
    std::optional<DrillSolDodgeRules> dodge;

    bool operator==(const DrillScenarioContentRules&) const = default;
};

}  // namespace orvane
