/*
 * Wraps the exported profiles with a format version, the export time and the app version.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/export/PlayerProfileExport.h"

namespace orvane {

// The player record export document.
struct PlayerDataExportEnvelope {
    static constexpr std::int64_t currentFormatVersion = 1;

    // A new envelope starts at the current version; code reading a file must overwrite it.
    std::int64_t formatVersion = currentFormatVersion;
    Instant exportedAt;
    std::string appVersion;
    std::vector<PlayerProfileExport> profiles;

    friend bool operator==(const PlayerDataExportEnvelope&, const PlayerDataExportEnvelope&) = default;
};

}  // namespace orvane
