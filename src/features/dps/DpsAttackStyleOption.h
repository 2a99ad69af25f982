#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsStance.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// One selectable attack style of a weapon, as its attack-styles JSON lists it.
struct DpsAttackStyleOption {
    std::string name;
    std::string type;
    std::string stance;

    // Read from the lower-cased texts; absent when they name no case.
    std::optional<DpsCombatStyle> resolvedStyle() const;
    std::optional<DpsStance> resolvedStance() const;

    friend bool operator==(const DpsAttackStyleOption&, const DpsAttackStyleOption&) = default;
};

// The weapon's attack styles in stored order; empty when its text is absent or
// is not a JSON array of complete options.
std::vector<DpsAttackStyleOption> attackStyles(const GameItemStats& item);

}  // namespace orvane
