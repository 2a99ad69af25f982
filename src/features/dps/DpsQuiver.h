#pragma once

#include <optional>
#include <string>

#include "features/dps/DpsWornItems.h"

namespace orvane {

// Whether the ammunition slot's ranged bonuses count: only for a weapon that
// fires that ammunition.
namespace DpsQuiver {

enum class Use {
    counts,        // the weapon fires it (or the pack does not say what it fires)
    notFired,      // the weapon fires nothing from the quiver (crystal bows, thrown weapons, melee)
    noAmmunition,  // a bow or crossbow with an empty quiver: it cannot attack
    wrongAmmunition,
};

Use use(const DpsWornItems& equipment);

// Why the weapon cannot attack, for the two uses that leave it silent.
std::optional<std::string> cannotAttackReason(const DpsWornItems& equipment);

}  // namespace DpsQuiver

}  // namespace orvane
