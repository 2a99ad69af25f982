#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/DerivedLoot.h"
#include "events/RawPlayerEvent.h"
#include "records/loot/LootRecord.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `loot`, run inside the caller's transaction.
class LootRows {
public:
    // Throws JsonDecodingError when `items_json` is not an array of items.
    static LootRecord read(const sqlite::Statement& row);
    static std::string encodeItemsJSON(const std::vector<DerivedLootItem>& items);
    static std::vector<DerivedLootItem> decodeItems(const std::string& json);

    // Newest first, then descending id; a negative limit counts as 0.
    static std::vector<LootRecord> fetch(sqlite::Connection& db, const std::string& profileID, std::int64_t limit);
    // One row for the event, returned as a read gives it back; items that
    // cannot be encoded write nothing.
    static std::optional<LootRecord> insert(sqlite::Connection& db, const DerivedLoot& loot,
                                            const RawPlayerEvent& event, const std::optional<std::string>& sessionID);
};

}  // namespace orvane
