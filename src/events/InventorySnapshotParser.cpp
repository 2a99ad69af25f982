/*
 * Sums the item quantities of an inventory snapshot into one line per item id, and passes on the
 * capture time.
 */
#include "events/InventorySnapshotParser.h"

#include <limits>
#include <map>

#include "events/CapturePayload.h"
#include "events/EventPayload.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {

std::optional<InventorySnapshotParser::Result> InventorySnapshotParser::parseItems(std::string_view payloadJSON) {
    const auto capture = CapturePayload::read(payloadJSON, "INVENTORY_SNAPSHOT");
    if (!capture) {
        return std::nullopt;
    }

    // The ordered map both merges stacks and sorts the lines: id 4 with quantities 100 and 50
    // becomes one line of 150.
    std::map<std::int64_t, std::int64_t> totals;
    // A capture without items still gives a result, with an empty list, unlike an unreadable
    // payload.
    if (const Json* items = capture->items()) {
        for (const Json& element : *items) {
            const auto id = lenient::integer(payload::find(&element, "id"));
            const auto quantity = lenient::integer(payload::find(&element, "quantity"));
            // Requiring positive quantities also means that a sum can overflow only upwards.
            if (!id || !quantity || *id < 1 || *quantity < 1) {
                continue;
            }
            std::int64_t& total = totals[*id];
            // A total that would overflow stays at the largest quantity.
            if (__builtin_add_overflow(total, *quantity, &total)) {
                total = std::numeric_limits<std::int64_t>::max();
            }
        }
    }

    Result result;
    for (const auto& [itemID, quantity] : totals) {
        result.items.push_back({itemID, quantity});
    }
    result.capturedAt = capture->capturedAt();
    return result;
}

}  // namespace orvane
