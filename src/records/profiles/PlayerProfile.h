#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/profiles/AccountType.h"

namespace orvane {

// One player's record: every other per-player row hangs off its id.
struct PlayerProfile {
    std::string id;
    std::string name;
    std::optional<std::string> rsn;
    AccountType accountType = AccountType::main;
    bool isActive = false;
    bool isArchived = false;
    Instant createdAt;
    Instant updatedAt;

    friend bool operator==(const PlayerProfile&, const PlayerProfile&) = default;
};

}  // namespace orvane
