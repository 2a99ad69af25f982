/*
 * Turns one event payload into item totals and a capture time, provided its type is an inventory
 * snapshot. The first batch event is consulted before the top-level object, separately for the
 * type, the data and the time, so one payload may mix both sources. Quantities are summed per item
 * id before the result is built.
 */
#include "ingest/InventorySnapshotParser.h"

#include <limits>
#include <map>

#include "foundation/UnicodeCase.h"
#include "ingest/EventPayload.h"
#include "ingest/LenientJson.h"
#include "ingest/MillisecondInstant.h"

namespace orvane {

namespace {

const Json* stringMember(const Json* object, std::string_view key) {
    const Json* value = payload::find(object, key);
    return value != nullptr && value->is_string() ? value : nullptr;
}

const Json* objectMember(const Json* object, std::string_view key) {
    const Json* value = payload::find(object, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

}  // namespace

std::optional<InventorySnapshotParser::Result> InventorySnapshotParser::parseItems(std::string_view payloadJSON) {
    const auto top = payload::readObject(payloadJSON);
    if (!top) {
        return std::nullopt;
    }
    const Json* event = payload::firstBatchEvent(*top);
    if (event != nullptr && event->empty()) {
        event = nullptr;
    }
    const Json* type = stringMember(event, "type");
    if (type == nullptr) {
        type = stringMember(&*top, "type");
    }
    // A string type in the event settles the matter: if it names another kind, the top-level type
    // is not consulted. Letter case is ignored.
    if (type == nullptr || unicodeUppercased(type->get_ref<const std::string&>()) != "INVENTORY_SNAPSHOT") {
        return std::nullopt;
    }
    const Json* data = objectMember(event, "data");
    if (data == nullptr) {
        data = objectMember(&*top, "data");
    }

    std::map<std::int64_t, std::int64_t> totals;
    const Json* items = payload::find(data, "items");
    // Without usable items the result is still returned, with an empty list; nullopt is kept for
    // payloads that are not snapshots.
    if (items != nullptr && payload::isArrayOfObjects(*items)) {
        for (const Json& element : *items) {
            const auto id = lenient::integer(payload::find(&element, "id"));
            const auto quantity = lenient::integer(payload::find(&element, "quantity"));
            // One bad element is skipped without losing the others.
            if (!id || !quantity || *id < 1 || *quantity < 1) {
                continue;
            }
            // A new id starts at 0, so entries of 2 and 3 for the same id give 5.
            std::int64_t& total = totals[*id];
            // A total that would overflow stays at the largest quantity.
            if (__builtin_add_overflow(total, *quantity, &total)) {
                // The builtin has already stored the wrapped sum, so it must be overwritten.
                // Quantities are at least 1, so further additions overflow again and end here too.
                total = std::numeric_limits<std::int64_t>::max();
            }
        }
    }

    Result result;
    // The map is ordered, so items come out by ascending id, whatever their order in the payload.
    for (const auto& [itemID, quantity] : totals) {
        result.items.push_back({itemID, quantity});
    }
    auto at = lenient::integer(payload::find(event, "at"));
    if (!at) {
        at = lenient::integer(payload::find(&*top, "at"));
    }
    if (at) {
        result.capturedAt = instantFromMilliseconds(*at);
    }
    return result;
}

}  // namespace orvane
