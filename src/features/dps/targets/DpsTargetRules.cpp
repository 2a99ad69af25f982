/*
 * Builds the ordered list of target rules and shares one copy of it. The rules are handed out as
 * const and receive the input with each call, so the same objects can serve many calculations. The
 * order of the push_back calls is the order of the list, so a new rule's position is part of its
 * behaviour.
 */
#include "features/dps/targets/DpsTargetRules.h"

#include "features/dps/targets/CorporealBeastRule.h"
#include "features/dps/targets/FlatArmourRule.h"
#include "features/dps/targets/FlyingMeleeRule.h"
#include "features/dps/targets/IceDemonRule.h"
#include "features/dps/targets/KrakenRangedRule.h"
#include "features/dps/targets/MagicDivisionRule.h"
#include "features/dps/targets/OlmPartRule.h"
#include "features/dps/targets/TargetImmunityRule.h"
#include "features/dps/targets/TormentedDemonRule.h"
#include "features/dps/targets/VerzikPhaseOneRule.h"
#include "features/dps/targets/ZulrahCapRule.h"

namespace orvane::DpsTargetRules {

namespace {

// In the game's order: immunities first (they replace the rest), flat armour last.
std::vector<std::unique_ptr<const DpsTargetRule>> makePipeline() {
    std::vector<std::unique_ptr<const DpsTargetRule>> rules;
    rules.push_back(std::make_unique<TargetImmunityRule>("immune"));
    // This rule also replaces the others, so it belongs with the immunity ahead of them.
    rules.push_back(std::make_unique<FlyingMeleeRule>("flying_melee"));
    rules.push_back(std::make_unique<CorporealBeastRule>("corporeal_beast"));
    rules.push_back(std::make_unique<ZulrahCapRule>("zulrah_cap"));
    rules.push_back(std::make_unique<KrakenRangedRule>("kraken_ranged"));
    rules.push_back(std::make_unique<VerzikPhaseOneRule>("verzik_phase_1"));
    rules.push_back(std::make_unique<MagicDivisionRule>("magic_division"));
    rules.push_back(std::make_unique<OlmPartRule>("olm_part"));
    rules.push_back(std::make_unique<IceDemonRule>("ice_demon"));
    rules.push_back(std::make_unique<TormentedDemonRule>("tormented_demon"));
    // The position changes the result: a hit of 41, halved and then reduced by 5, leaves 15;
    // reduced first it would leave 18.
    rules.push_back(std::make_unique<FlatArmourRule>("flat_armour"));
    return rules;
}

}  // namespace

const std::vector<std::unique_ptr<const DpsTargetRule>>& pipeline() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto rules = makePipeline();
    return rules;
}

}  // namespace orvane::DpsTargetRules
