#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One supply item used during an attempt; it has an item id, a name or both.
struct AttemptSupplyUse {
    std::string id;
    std::string attemptID;
    std::string eventID;
    std::optional<std::int64_t> itemID;
    std::optional<std::string> itemName;
    std::int64_t quantity = 0;  // greater than 0
    std::optional<std::int64_t> wave;

    friend bool operator==(const AttemptSupplyUse&, const AttemptSupplyUse&) = default;
};

}  // namespace orvane
