#include "features/dps/GearSnapshotParser.h"

#include <algorithm>
#include <cstdint>
#include <set>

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

std::optional<GearSnapshotParser::Result> GearSnapshotParser::parse(std::string_view payloadJSON) {
    const auto root = payload::readObject(payloadJSON);
    if (!root) {
        return std::nullopt;
    }
    const Json* event = payload::firstBatchEvent(*root);

    // A text type on the event decides alone; the root's is only a fallback.
    const Json* type = stringMember(event, "type");
    if (type == nullptr) {
        type = stringMember(&*root, "type");
    }
    if (type == nullptr || unicodeUppercased(type->get_ref<const std::string&>()) != "EQUIPMENT_CHANGED") {
        return std::nullopt;
    }
    const Json* data = objectMember(event, "data");
    if (data == nullptr) {
        data = objectMember(&*root, "data");
    }

    Result result;
    const Json* items = payload::find(data, "items");
    if (items != nullptr && payload::isArrayOfObjects(*items)) {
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

    auto at = lenient::integer(payload::find(event, "at"));
    if (!at) {
        at = lenient::integer(payload::find(&*root, "at"));
    }
    if (at) {
        result.capturedAt = instantFromMilliseconds(*at);
    }
    return result;
}

}  // namespace orvane
