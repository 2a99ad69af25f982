#pragma once

#include <cstdint>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One priced bank capture of a profile, made from one plug-in event.
struct BankSnapshot {
    std::string id;
    std::string profileID;
    std::string eventID;
    Instant capturedAt;
    std::string source;
    std::int64_t itemCount = 0;
    std::int64_t pricedItemCount = 0;
    std::int64_t unpricedItemCount = 0;
    std::int64_t totalGP = 0;

    friend bool operator==(const BankSnapshot&, const BankSnapshot&) = default;
};

}  // namespace orvane
