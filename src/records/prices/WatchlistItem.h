#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/prices/WatchlistAlertDirection.h"

namespace orvane {

// One watched item of a profile with its optional price alert.
struct WatchlistItem {
    std::string profileID;
    std::int64_t itemID = 0;
    std::optional<WatchlistAlertDirection> alertDirection;
    std::optional<std::int64_t> alertPrice;
    Instant addedAt;

    // Profile id, "-", item id: "p1-4151".
    std::string id() const { return profileID + "-" + std::to_string(itemID); }

    friend bool operator==(const WatchlistItem&, const WatchlistItem&) = default;
};

}  // namespace orvane
