#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/loot/DerivedLootItem.h"

namespace orvane {

// One drop: its source, its items and their total value.
struct DerivedLoot {
    std::optional<std::string> npcName;
    std::vector<DerivedLootItem> items;
    std::int64_t valueGP = 0;

    friend bool operator==(const DerivedLoot&, const DerivedLoot&) = default;
};

}  // namespace orvane
