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

    Result result;
    if (const Json* items = capture->items()) {
        std::set<std::int64_t> taken;
        std::int64_t position = -1;
        for (const Json& element : *items) {
            ++position;  // counts skipped elements too
            const auto id = lenient::integer(payload::find(&element, "id"));
            if (!id || *id < 1) {
                continue;
            }
            const auto quantity = lenient::integer(payload::find(&element, "quantity"));
            if (!quantity || *quantity < 1) {
                continue;
            }
            const auto slot = lenient::integer(payload::find(&element, "slot")).value_or(position);
            if (slot < 0 || !taken.insert(slot).second) {
                continue;
            }
            result.items.push_back({.slot = slot, .itemID = *id, .quantity = *quantity});
        }
        std::sort(result.items.begin(), result.items.end(),
                  [](const GearSnapshotItem& a, const GearSnapshotItem& b) { return a.slot < b.slot; });
    }

    result.capturedAt = capture->capturedAt();
    return result;
}

}  // namespace orvane
