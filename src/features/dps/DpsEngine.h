#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/dps/DpsCalculationInput.h"
#include "features/dps/DpsCalculationResult.h"
#include "features/dps/DpsDamageDistribution.h"
#include "features/dps/DpsInput.h"
#include "features/dps/DpsLevelBasis.h"
#include "features/dps/DpsOutput.h"
#include "features/dps/MeleeRangedRollRequest.h"
#include "records/dps/DpsEquipmentBonuses.h"

namespace orvane {

// Maximum hit, accuracy, damage per second and time to kill of one loadout
// against one target. Pure; never fails: what it cannot model becomes a note.
namespace DpsEngine {

inline constexpr double kSecondsPerTick = 0.6;

// The levels and rolls of one style before the special-item rules.
struct Rolls {
    std::int64_t effAtk = 0;
    std::int64_t effStr = 0;
    std::int64_t maxHit = 0;
    std::int64_t attackRoll = 0;
    std::int64_t defenceRoll = 0;
    // The roll straight from level × (bonus + 64), and the max before any
    // damage bonus (a spell's or powered staff's base), for rules that add a share.
    std::int64_t rawAttackRoll = 0;
    std::int64_t rawMaxHit = 0;
    std::vector<std::string> notes;

    friend bool operator==(const Rolls&, const Rolls&) = default;
};

std::int64_t effectiveLevel(std::int64_t baseLevel, std::int64_t boost, double prayerMultiplier,
                            std::int64_t styleBonus);
std::int64_t maxHit(std::int64_t effectiveStrength, std::int64_t strengthBonus);
std::int64_t attackRoll(std::int64_t effectiveAttack, std::int64_t attackBonus);
std::int64_t defenceRoll(std::int64_t defenceLevel, std::int64_t styleDefence);
// Not clamped; equal rolls take the first branch.
double hitChance(std::int64_t attackRoll, std::int64_t defenceRoll);
double dps(double hitChance, std::int64_t maxHit, std::int64_t speedTicks);
// Expected attacks to kill when each hit deals 0..maxHit uniformly; 0 when not computable.
double expectedHitsToKill(std::int64_t hitpoints, double hitChance, std::int64_t maxHit);
double ttkSeconds(std::int64_t hitpoints, double hitChance, std::int64_t maxHit, std::int64_t speedTicks);

// Expected attacks to kill when each attack deals damage as the distribution says.
double expectedAttacksToKill(std::int64_t hitpoints, const DpsDamageDistribution& attack);

// Lets the rules change the effective levels and summed bonuses before the rolls.
using BasisAdjuster = std::function<void(DpsLevelBasis&)>;

DpsOutput calculate(const DpsInput& input);
// `calculate(input).dps` without the expected time to kill, for callers that
// run the engine once per candidate item.
double dpsOnly(const DpsInput& input);
Rolls meleeRangedRolls(const MeleeRangedRollRequest& request);
Rolls meleeRangedRolls(const MeleeRangedRollRequest& request, const BasisAdjuster& adjust);
Rolls magicRolls(const DpsInput& input, const DpsEquipmentBonuses& equipment, std::int64_t stanceAccuracy);
Rolls magicRolls(const DpsInput& input, const DpsEquipmentBonuses& equipment, std::int64_t stanceAccuracy,
                 const BasisAdjuster& adjust);

// The single-formula calculation of the legacy calculator.
DpsCalculationResult calculateLegacy(const DpsCalculationInput& input);

}  // namespace DpsEngine

}  // namespace orvane
