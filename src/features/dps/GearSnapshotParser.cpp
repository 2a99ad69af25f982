/*
 * Turns the JSON of an equipment event into a list of worn items ordered by slot, plus the capture
 * time. CapturePayload recognises the event and gives access to its items; the loop then checks
 * them one at a time, so a bad element costs only itself. Without a readable item list the result
 * is still returned, with its time and no items.
 */
#include "features/dps/GearSnapshotParser.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "events/CapturePayload.h"
#include "events/EventPayload.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {

std::optional<GearSnapshotParser::Result> GearSnapshotParser::parse(std::string_view payloadJSON) {
    const auto capture = CapturePayload::read(payloadJSON, "EQUIPMENT_CHANGED");
    if (!capture) {
        return std::nullopt;
    }

    // A number the item fields cannot hold exactly (a fraction, 1e300) is
    // absent rather than rounded into another item or slot.
    Result result;
    if (const Json* items = capture->items()) {
        std::set<std::int64_t> taken;
        std::int64_t position = -1;
        for (const Json& element : *items) {
            ++position;  // counts skipped elements too
            const auto id = lenient::exactInteger(payload::find(&element, "id"));
            if (!id || *id < 1) {
                continue;
            }
            const auto quantity = lenient::exactInteger(payload::find(&element, "quantity"));
            if (!quantity || *quantity < 1) {
                continue;
            }
            // A missing or unreadable slot falls back to the element's place in the array. Of
            // three elements without slots, where the middle one has id 0, the others get slots 0
            // and 2.
            const auto slot = lenient::exactInteger(payload::find(&element, "slot")).value_or(position);
            // The slot is claimed last, after id and quantity have passed, so a malformed element
            // cannot block a good one. Between two good ones the earlier wins.
            if (slot < 0 || !taken.insert(slot).second) {
                continue;
            }
            result.items.push_back({.slot = slot, .itemID = *id, .quantity = *quantity});
        }
        std::sort(result.items.begin(), result.items.end(),
                  [](const GearSnapshotItem& a, const GearSnapshotItem& b) { return a.slot < b.slot; });
    }

    result.capturedAt = capture->capturedAt(&lenient::exactInteger);
    return result;
}

}  // namespace orvane
