#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One tradeable item of the full catalogue; identified by its item id.
struct ItemCatalogEntry {
    std::int64_t itemId = 0;
    std::string name;
    bool members = false;
    std::optional<std::int64_t> buyLimit;
    std::optional<std::int64_t> value;
    std::optional<std::int64_t> highAlch;
    std::optional<std::string> iconName;
    std::string fetchedAt;

    bool operator==(const ItemCatalogEntry&) const = default;
};

}  // namespace orvane
