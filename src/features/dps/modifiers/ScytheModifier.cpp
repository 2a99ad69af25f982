/*
 * Splits one melee swing into hitsplats and makes the state's maximum their sum. The target's size
 * sets their number; when it is unknown, the state keeps the hit it had and gains a note.
 */
#include "features/dps/modifiers/ScytheModifier.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool ScytheModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) && DpsModifierSupport::equipmentFlags(input.equipment).contains("scythe");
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
    // The first hit's maximum is kept apart because maxHit becomes the total: 48 on size 3 gives
    // 48 + 24 + 12 = 84.
    state.displayMaxHit = maximum;
    if (size <= 0) {
        state.addNote(kInvalidSizeNote);
    }
    // One hitsplat per tile of size up to three, each half the one before.
    const std::int64_t count = std::clamp<std::int64_t>(size, 1, 3);
    state.hitsplats.clear();
    state.maxHit = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        state.hitsplats.push_back({0, maximum >> i});
        state.maxHit += maximum >> i;
    }
}

}  // namespace orvane
