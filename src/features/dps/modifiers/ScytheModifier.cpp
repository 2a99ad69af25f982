#include "features/dps/modifiers/ScytheModifier.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool ScytheModifier::applies(const DpsInput& input) const {
    return DpsModifierSupport::equipmentFlags(input.equipment).contains("scythe");
}

void ScytheModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    if (!input.target.size) {
        state.addNote(kUnknownSizeNote);
        return;
    }
    const std::int64_t maximum = state.maxHit;
    const std::int64_t size = *input.target.size;
    state.displayMaxHit = maximum;
    if (size <= 0) {
        state.addNote(kInvalidSizeNote);
    } else if (size == 2) {
        state.maxHit = maximum + maximum / 2;
    } else if (size >= 3) {
        state.maxHit = maximum + maximum / 2 + maximum / 4;
    }
}

}  // namespace orvane
