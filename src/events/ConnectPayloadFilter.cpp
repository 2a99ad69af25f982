#include "events/ConnectPayloadFilter.h"

#include "events/BatchEventIDs.h"
#include "events/EventPayload.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

bool isAllowed(const Json& event, const ConnectCategoryPermissions& permissions) {
    const Json* category = payload::find(&event, "category");
    if (category == nullptr || !category->is_string()) {
        return false;
    }
    const auto known = fromString<ConnectEventCategory>(category->get_ref<const std::string&>());
    return known && permissions.allows(*known);
}

}  // namespace

std::optional<std::string> ConnectPayloadFilter::filter(std::string_view payloadJSON,
                                                        const ConnectCategoryPermissions& permissions) {
    auto envelope = payload::readObject(payloadJSON);
    if (!envelope || envelope->empty()) {
        return std::nullopt;
    }
    const Json* events = payload::find(&*envelope, "events");
    if (events != nullptr && payload::isArrayOfObjects(*events)) {
        BatchEventIDs::assign(*envelope);
        Json kept = Json::array();
        for (const Json& event : (*envelope)["events"]) {
            if (isAllowed(event, permissions)) {
                kept.push_back(event);
            }
        }
        if (kept.empty()) {
            return std::nullopt;
        }
        (*envelope)["events"] = std::move(kept);
    } else if (!isAllowed(*envelope, permissions)) {
        return std::nullopt;
    }
    return json::dumpCompact(*envelope);
}

}  // namespace orvane
