/*
 * Builds potion boosts as values that carry a scope and two functions of the level, one for
 * accuracy and one for strength. The presets pair a level-dependent or a fixed function with a
 * scope. The query methods check the scope before they call a function, so a style outside it gets
 * 0 whatever the function would return.
 */
#include "features/dps/PotionBoost.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// constant + floor(share × level)
PotionBoost::LevelBoost percentBoost(std::int64_t constant, double share) {
    return [constant, share](std::int64_t level) {
        // Only the share is rounded down: with 5 and 0.15 at level 99, 14.85 becomes 14 and the
        // boost is 19.
        return constant + static_cast<std::int64_t>(std::floor(share * static_cast<double>(level)));
    };
}

PotionBoost::LevelBoost fixedBoost(std::int64_t amount) {
    return [amount](std::int64_t) { return amount; };
}

PotionBoost make(std::string name, PotionBoostScope scope, PotionBoost::LevelBoost accuracy,
                 PotionBoost::LevelBoost strength) {
    return PotionBoost{std::move(name), scope, std::move(accuracy), std::move(strength)};
}

}  // namespace

std::int64_t PotionBoost::accuracyBoost(std::int64_t level, DpsCombatStyle style) const {
    // Calling an empty std::function throws, so the test of `accuracy` gives 0 for a boost whose
    // functions were never set.
    return applies(style) && accuracy ? accuracy(level) : 0;
}

std::int64_t PotionBoost::strengthBoost(std::int64_t level, DpsCombatStyle style) const {
    return applies(style) && strength ? strength(level) : 0;
}

PotionBoost PotionBoost::flat(std::string name, std::int64_t boost) {
    // Clamped once here, so a boost of -3 adds 0 rather than lowering the level.
    const std::int64_t amount = std::max<std::int64_t>(0, boost);
    return make(std::move(name), PotionBoostScope::allCombat, fixedBoost(amount), fixedBoost(amount));
}

PotionBoost PotionBoost::none() { return make("None", PotionBoostScope::none, fixedBoost(0), fixedBoost(0)); }

PotionBoost PotionBoost::superCombat() {
    return make("Super combat", PotionBoostScope::melee, percentBoost(5, 0.15), percentBoost(5, 0.15));
}

PotionBoost PotionBoost::divineSuperCombat() {
    // Scope and functions equal those of superCombat(); the name alone keeps the two unequal under
    // operator==.
    return make("Divine super combat", PotionBoostScope::melee, percentBoost(5, 0.15), percentBoost(5, 0.15));
}

PotionBoost PotionBoost::ranging() {
    return make("Ranging", PotionBoostScope::ranged, percentBoost(4, 0.1), percentBoost(4, 0.1));
}

PotionBoost PotionBoost::divineRanging() {
    return make("Divine ranging", PotionBoostScope::ranged, percentBoost(4, 0.1), percentBoost(4, 0.1));
}

PotionBoost PotionBoost::magic() { return make("Magic", PotionBoostScope::magic, fixedBoost(4), fixedBoost(0)); }

PotionBoost PotionBoost::divineMagic() {
    return make("Divine magic", PotionBoostScope::magic, fixedBoost(4), fixedBoost(0));
}

PotionBoost PotionBoost::saturatedHeart() {
    // At level 99 accuracy gains 4 + floor(9.9) = 13, while strength stays at 0.
    return make("Saturated heart", PotionBoostScope::magic, percentBoost(4, 0.1), fixedBoost(0));
}

PotionBoost PotionBoost::smellingSalts() {
    return make("Smelling salts", PotionBoostScope::allCombat, percentBoost(11, 0.16), percentBoost(11, 0.16));
}

PotionBoost PotionBoost::overloadNMZ() {
    return make("Overload (NMZ)", PotionBoostScope::allCombat, percentBoost(5, 0.15), percentBoost(5, 0.15));
}

std::vector<PotionBoost> PotionBoost::allPresets() {
    return {none(),  superCombat(), divineSuperCombat(), ranging(),       divineRanging(),
            magic(), divineMagic(), saturatedHeart(),    smellingSalts(), overloadNMZ()};
}

}  // namespace orvane
