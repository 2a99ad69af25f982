/*
 * Builds the list of special-item rules once and hands the same list to every caller. The rules'
 * hooks are const and work on the input, bonuses, levels or state passed in, so one set of objects
 * can serve many calculations. The place of a rule in the list is part of its meaning.
 */
#include "features/dps/GearModifiers.h"

#include "features/dps/modifiers/BerserkerNecklaceModifier.h"
#include "features/dps/modifiers/ChinchompaFuseModifier.h"
#include "features/dps/modifiers/ElementalSpellModifier.h"
#include "features/dps/modifiers/InquisitorModifier.h"
#include "features/dps/modifiers/KerisAmascutModifier.h"
#include "features/dps/modifiers/SmokeStaffModifier.h"
#include "features/dps/modifiers/VirtusModifier.h"
#include "features/dps/modifiers/CrystalBowModifier.h"
#include "features/dps/modifiers/DemonbaneModifier.h"
#include "features/dps/modifiers/DragonbaneModifier.h"
#include "features/dps/modifiers/FangModifier.h"
#include "features/dps/modifiers/KerisModifier.h"
#include "features/dps/modifiers/ObsidianModifier.h"
#include "features/dps/modifiers/PoweredStaffModifier.h"
#include "features/dps/modifiers/SalveModifier.h"
#include "features/dps/modifiers/ScytheModifier.h"
#include "features/dps/modifiers/SlayerHelmModifier.h"
#include "features/dps/modifiers/TwistedBowModifier.h"
#include "features/dps/modifiers/VoidModifier.h"

namespace orvane::GearModifiers {

namespace {

// In the game's order of steps; rules that only change bonuses or levels sit anywhere.
std::vector<std::unique_ptr<const GearModifier>> makePipeline() {
    // Filled one by one because unique_ptr cannot be copied, which a braced list would need.
    std::vector<std::unique_ptr<const GearModifier>> rules;
    // DpsUnmodelledRules builds its own instance of this rule, and of virtus, with the same ids,
    // to ask whether it applies.
    rules.push_back(std::make_unique<KerisAmascutModifier>("keris_amascut_outside_toa"));
    rules.push_back(std::make_unique<CrystalBowModifier>("crystal_bow"));
    rules.push_back(std::make_unique<VoidModifier>("void"));
    rules.push_back(std::make_unique<SmokeStaffModifier>("smoke_staff"));
    rules.push_back(std::make_unique<VirtusModifier>("virtus"));
    // Order can show in the result because scaled rounds down at every step: 5 times 3/2 then 5/4
    // goes 7, 8, while 5/4 then 3/2 goes 6, 9.
    rules.push_back(std::make_unique<SalveModifier>("salve"));
    rules.push_back(std::make_unique<SlayerHelmModifier>("slayer_helm"));
    rules.push_back(std::make_unique<DragonbaneModifier>("dragonbane"));
    rules.push_back(std::make_unique<DemonbaneModifier>("demonbane"));
    rules.push_back(std::make_unique<ObsidianModifier>("obsidian"));
    rules.push_back(std::make_unique<BerserkerNecklaceModifier>("berserker_necklace"));
    rules.push_back(std::make_unique<TwistedBowModifier>("tbow"));
    rules.push_back(std::make_unique<ChinchompaFuseModifier>("chinchompa_fuse"));
    rules.push_back(std::make_unique<KerisModifier>("keris"));
    // Declared through one of the modifier headers above, though no include bears its name.
    rules.push_back(std::make_unique<SilverlightModifier>("silverlight"));
    rules.push_back(std::make_unique<InquisitorModifier>("inquisitor"));
    rules.push_back(std::make_unique<FangModifier>("fang"));
    rules.push_back(std::make_unique<ScytheModifier>("scythe"));
    rules.push_back(std::make_unique<PoweredStaffModifier>("powered_staff"));
    rules.push_back(std::make_unique<ElementalSpellModifier>("elemental_spell"));
    return rules;
}

}  // namespace

const std::vector<std::unique_ptr<const GearModifier>>& pipeline() {
    // Made on the first call, exactly once even when threads call together, and kept until the
    // program ends, so references and rule pointers taken from it stay valid until then.
    static const auto rules = makePipeline();
    return rules;
}

}  // namespace orvane::GearModifiers
