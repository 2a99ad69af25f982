/*
 * Holds one death as plain data, with its own id kept apart from the id of its event.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One stored death.
struct DeathRecord {
    std::string id;
    std::string eventID;
    std::optional<std::string> profileID;
    std::optional<std::string> sessionID;
    std::optional<std::string> killer;
    std::optional<std::string> location;
    // Empty is distinct from a loss of 0.
    std::optional<std::int64_t> valueLostGP;
    Instant at;

    friend bool operator==(const DeathRecord&, const DeathRecord&) = default;
};

}  // namespace orvane
