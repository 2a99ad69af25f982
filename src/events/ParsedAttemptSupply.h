#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One supply item reported used; it has an item id, a name or both.
struct ParsedAttemptSupply {
    std::optional<std::int64_t> itemID;
    std::optional<std::string> itemName;
    std::int64_t quantity = 1;  // greater than 0

    friend bool operator==(const ParsedAttemptSupply&, const ParsedAttemptSupply&) = default;
};

}  // namespace orvane
