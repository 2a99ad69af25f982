#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// The name an export file is offered under: "orvane-rs-export-" + the game-day
// key of the instant + ".json".
std::string playerDataExportFileName(Instant exportedAt);

}  // namespace orvane
