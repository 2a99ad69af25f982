#pragma once

#include "events/ConnectEventCategory.h"

namespace orvane {

// The user's switches for the optional Orvane Connect categories.
struct ConnectCategoryPermissions {
    bool progression = false;
    bool equipment = false;
    bool bank = false;
    bool inventory = false;
    bool combatTelemetry = false;

    // "core" is always allowed; every other category by its own switch.
    bool allows(ConnectEventCategory category) const;

    friend bool operator==(const ConnectCategoryPermissions&, const ConnectCategoryPermissions&) = default;
};

}  // namespace orvane
