#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// One item of a drop.
struct DerivedLootItem {
    std::optional<std::int64_t> itemID;
    std::string name;
    std::int64_t quantity = 0;
    std::optional<std::int64_t> priceEach;

    friend bool operator==(const DerivedLootItem&, const DerivedLootItem&) = default;
};

// The stored form: "id", "name", "quantity", "priceEach"; "id" and
// "priceEach" are left out when absent and may be missing when read.
void to_json(Json& json, const DerivedLootItem& item);
void from_json(const Json& json, DerivedLootItem& item);

}  // namespace orvane
