#pragma once

#include <string>

#include "features/dps/DpsFraction.h"
#include "features/dps/DpsInput.h"
#include "features/dps/DpsLevelBasis.h"
#include "features/dps/ModifierState.h"

namespace orvane {

// One special-item rule of the gear-modifier pipeline.
class GearModifier {
public:
    explicit GearModifier(std::string id) : id_(std::move(id)) {}
    virtual ~GearModifier() = default;

    const std::string& id() const { return id_; }
    virtual bool applies(const DpsInput& input) const = 0;
    // Rules the game applies to effective levels or summed bonuses change them
    // here, before the rolls are made; the rest leave them alone.
    virtual void adjustBasis(DpsLevelBasis& /*basis*/, const DpsInput& /*input*/) const {}
    // Rules that change the summed gear bonuses themselves, before any level or roll.
    virtual void adjustBonuses(DpsEquipmentBonuses& /*bonuses*/, const DpsInput& /*input*/) const {}
    // Re-checks its own conditions and leaves the state alone when they fail.
    virtual void transform(ModifierState& state, const DpsInput& input) const = 0;

private:
    std::string id_;
};

// ⌊value · factor⌋ in integer arithmetic, the rounding of every game factor.
inline std::int64_t scaled(std::int64_t value, DpsFraction factor) { return factor.of(value); }

}  // namespace orvane
