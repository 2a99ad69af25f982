#pragma once

#include "records/export/PlayerProfileExport.h"
#include "records/export/PlayerProfileImportMode.h"

namespace orvane {

// One chosen profile entry of an export file and where it lands.
struct PlayerImportPlan {
    PlayerProfileExport entry;
    PlayerProfileImportMode mode;

    friend bool operator==(const PlayerImportPlan&, const PlayerImportPlan&) = default;
};

}  // namespace orvane
