#include "features/dps/targets/DpsTargetRules.h"

#include "features/dps/targets/CorporealBeastRule.h"
#include "features/dps/targets/FlyingMeleeRule.h"
#include "features/dps/targets/KrakenRangedRule.h"
#include "features/dps/targets/TormentedDemonRule.h"
#include "features/dps/targets/ZulrahCapRule.h"

namespace orvane::DpsTargetRules {

namespace {

std::vector<std::unique_ptr<const DpsTargetRule>> makePipeline() {
    std::vector<std::unique_ptr<const DpsTargetRule>> rules;
    rules.push_back(std::make_unique<FlyingMeleeRule>("flying_melee"));
    rules.push_back(std::make_unique<TormentedDemonRule>("tormented_demon"));
    rules.push_back(std::make_unique<CorporealBeastRule>("corporeal_beast"));
    rules.push_back(std::make_unique<KrakenRangedRule>("kraken_ranged"));
    rules.push_back(std::make_unique<ZulrahCapRule>("zulrah_cap"));
    return rules;
}

}  // namespace

const std::vector<std::unique_ptr<const DpsTargetRule>>& pipeline() {
    static const auto rules = makePipeline();
    return rules;
}

}  // namespace orvane::DpsTargetRules
