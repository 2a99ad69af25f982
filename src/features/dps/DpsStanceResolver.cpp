/*
 * Turns a stance and combat style into level bonuses, a stance and base speed into an attack
 * interval, and a JSON text into attack style options. The functions share no state and need no
 * order of calls.
 */
#include "features/dps/DpsStanceResolver.h"

#include <algorithm>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::DpsStanceResolver {

Bonuses bonuses(DpsStance stance, DpsCombatStyle style) {
    if (isMelee(style)) {
        switch (stance) {
            case DpsStance::accurate:
                return {3, 0};
            case DpsStance::aggressive:
                return {0, 3};
            case DpsStance::controlled:
                return {1, 1};
            default:
                // Defensive lands here, as do stances of other styles such as rapid, so a
                // mismatched pair gives no bonus instead of failing.
                return {0, 0};
        }
    }
    if (style == DpsCombatStyle::ranged) {
        return stance == DpsStance::accurate ? Bonuses{3, 3} : Bonuses{0, 0};
    }
    switch (stance) {
        case DpsStance::accurate:
            return {3, 0};
        case DpsStance::longrange:
            return {1, 0};
        default:
            return {0, 0};
    }
}

std::int64_t speedTicks(std::int64_t baseSpeedTicks, DpsStance stance) {
    const std::int64_t base = std::max<std::int64_t>(baseSpeedTicks, 1);
    if (stance == DpsStance::rapid) {
        // Base 5 becomes 4 and 2 becomes 1, but 1 or less gives 1.
        return baseSpeedTicks > 1 ? base - 1 : 1;
    }
    return base;
}

std::vector<DpsAttackStyleOption> parseAttackStylesJSON(std::string_view text) {
    const std::optional<Json> parsed = json::tryParse(text);
    if (!parsed || !parsed->is_array()) {
        return {};
    }
    std::vector<DpsAttackStyleOption> options;
    try {
        for (const Json& element : *parsed) {
            options.push_back({json::requireString(element, "name"), json::requireString(element, "type"),
                               json::requireString(element, "stance")});
        }
    } catch (const JsonDecodingError&) {
        // One bad element discards the options already read, so the caller gets the whole list or
        // none.
        return {};
    }
    return options;
}

}  // namespace orvane::DpsStanceResolver
