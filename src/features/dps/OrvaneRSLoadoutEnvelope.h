#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/dps/ExportedDpsLoadout.h"
#include "foundation/Instant.h"

namespace orvane {

// The outer object of a loadout sharing file.
struct OrvaneRSLoadoutEnvelope {
    std::string format;
    std::int64_t formatVersion = 0;
    Instant exportedAt;
    std::string kind;
    std::optional<ExportedDpsLoadout> loadout;

    friend bool operator==(const OrvaneRSLoadoutEnvelope&, const OrvaneRSLoadoutEnvelope&) = default;
};

}  // namespace orvane
