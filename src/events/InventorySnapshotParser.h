#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Instant.h"
#include "records/captures/InventoryItemLine.h"

namespace orvane {

// Reads the items of an Orvane Connect "INVENTORY_SNAPSHOT" event.
class InventorySnapshotParser {
public:
    struct Result {
        std::vector<InventoryItemLine> items;  // one per item id, ascending
        std::optional<Instant> capturedAt;

        friend bool operator==(const Result&, const Result&) = default;
    };

    // Nothing when the payload is unreadable or of another type; bad item
    // elements are skipped one by one.
    static std::optional<Result> parseItems(std::string_view payloadJSON);
};

}  // namespace orvane
