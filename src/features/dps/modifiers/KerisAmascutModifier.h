#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// The keris partisan of amascut outside the Tombs of Amascut: its gear bonuses lose 50 stab and 22 strength.
class KerisAmascutModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;
    void adjustBonuses(DpsEquipmentBonuses& bonuses, const DpsInput& input) const override;
    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
