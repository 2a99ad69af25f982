/*
 * Turns a weapon's stored attack-style text into options and typed values; type and stance are
 * lower-cased before the lookup, so "Slash" and "slash" resolve alike.
 */
#include "features/dps/DpsAttackStyleOption.h"

#include "features/dps/DpsModifierSupport.h"
#include "features/dps/DpsStanceResolver.h"

namespace orvane {

std::optional<DpsCombatStyle> DpsAttackStyleOption::resolvedStyle() const {
    return dpsCombatStyle(DpsModifierSupport::lowercased(type));
}

std::optional<DpsStance> DpsAttackStyleOption::resolvedStance() const {
    return dpsStance(DpsModifierSupport::lowercased(stance));
}

std::vector<DpsAttackStyleOption> attackStyles(const GameItemStats& item) {
    if (!item.attackStylesJSON) {
        return {};
    }
    return DpsStanceResolver::parseAttackStylesJSON(*item.attackStylesJSON);
}

}  // namespace orvane
