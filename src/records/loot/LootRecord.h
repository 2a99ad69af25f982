/*
 * Holds one drop as plain data, with its items and total value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/loot/DerivedLootItem.h"

namespace orvane {

// One stored drop.
struct LootRecord {
    std::string id;
    std::string eventID;
    std::optional<std::string> profileID;
    std::optional<std::string> sessionID;
    std::optional<std::string> npcName;
    std::vector<DerivedLootItem> items;
    // Stored separately; nothing here recomputes it from the items.
    std::optional<std::int64_t> valueGP;
    Instant at;

    // Items compare in order, so a reordered list is unequal.
    friend bool operator==(const LootRecord&, const LootRecord&) = default;
};

}  // namespace orvane
