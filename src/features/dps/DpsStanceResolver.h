#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "features/dps/DpsAttackStyleOption.h"
#include "features/dps/DpsStance.h"
#include "records/dps/DpsCombatStyle.h"

namespace orvane {

// The invisible level bonus of each stance and the attack interval it gives.
namespace DpsStanceResolver {

struct Bonuses {
    std::int64_t accuracy = 0;
    std::int64_t strength = 0;

    friend bool operator==(const Bonuses&, const Bonuses&) = default;
};

Bonuses bonuses(DpsStance stance, DpsCombatStyle style);
// Never below 1 tick; rapid is one tick faster.
std::int64_t speedTicks(std::int64_t baseSpeedTicks, DpsStance stance);
// Empty unless the text is a JSON array of objects each with "name", "type" and "stance" texts.
std::vector<DpsAttackStyleOption> parseAttackStylesJSON(std::string_view text);

}  // namespace DpsStanceResolver

}  // namespace orvane
