#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Instant.h"
#include "records/captures/GearSnapshotItem.h"

namespace orvane {

// Reads the worn items of an "EQUIPMENT_CHANGED" plug-in event, single or as
// the first event of a batch. Pure; safe on any thread.
class GearSnapshotParser {
public:
    struct Result {
        std::vector<GearSnapshotItem> items;  // ascending slot, at most one per slot
        std::optional<Instant> capturedAt;

        friend bool operator==(const Result&, const Result&) = default;
    };

    // Nothing when the payload is not a JSON object or not an equipment
    // event; malformed items are skipped one by one, a wrong "items" value
    // gives no items.
    static std::optional<Result> parse(std::string_view payloadJSON);
};

}  // namespace orvane
