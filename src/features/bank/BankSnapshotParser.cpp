/*
 * Turns a bank snapshot payload into item lines and an optional capture time. parseItems rejects
 * the payload as a whole when CapturePayload cannot read it or finds no items, but a bad element
 * costs just that element. Numbers pass through intValue, which accepts several JSON kinds and
 * answers nothing for the rest.
 */
#include "features/bank/BankSnapshotParser.h"

#include <cmath>
#include <limits>

#include "events/CapturePayload.h"
#include "events/EventPayload.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {

std::optional<std::int64_t> BankSnapshotParser::intValue(const Json* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    switch (value->type()) {
        case Json::value_t::number_integer:
            return value->get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            const auto magnitude = value->get<std::uint64_t>();
            // Checked before the cast, since a value above the signed maximum would turn negative.
            if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(magnitude);
        }
        case Json::value_t::number_float:
            return lenient::truncatedInteger(value->get<double>());
        case Json::value_t::string:
            return lenient::decimalInteger(value->get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

std::optional<BankSnapshotParser::Result> BankSnapshotParser::parseItems(std::string_view payloadJSON) {
    const auto capture = CapturePayload::read(payloadJSON, "BANK_SNAPSHOT");
    if (!capture) {
        return std::nullopt;
    }
    const Json* items = capture->items();
    if (items == nullptr) {
        return std::nullopt;
    }
    Result result;
    for (const Json& element : *items) {
        const auto id = intValue(payload::find(&element, "id"));
        const auto quantity = intValue(payload::find(&element, "quantity"));
        // Ids and quantities start at 1, so an element with quantity 0 is left out, as is one
        // lacking either field.
        if (!id || !quantity || *id < 1 || *quantity < 1) {
            continue;
        }
        result.items.push_back({*id, *quantity});
    }
    // The capture time is read by the same number rules as the items.
    result.capturedAt = capture->capturedAt(&intValue);
    return result;
}

}  // namespace orvane
