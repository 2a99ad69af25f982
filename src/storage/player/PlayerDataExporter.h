#pragma once

#include <string>

#include "foundation/Instant.h"
#include "records/export/PlayerDataExportEnvelope.h"

namespace orvane {

// Writes the player record export document.
class PlayerDataExporter {
public:
    // UTF-8 JSON, pretty-printed with every object's keys sorted and "/" never
    // escaped; the same envelope always gives the same bytes.
    static std::string encode(const PlayerDataExportEnvelope& envelope);
    // "orvane-rs-export-" + the game-day key of the instant + ".json".
    static std::string fileName(Instant exportedAt);
};

}  // namespace orvane
