/*
 * Reads payload text into a JSON object and looks up members in it, reporting a wrong shape as
 * nothing or null; the returned pointers refer into the caller's document and last as long as it
 * does.
 */
#include "ingest/EventPayload.h"

#include <algorithm>

#include "foundation/JsonDecoding.h"

namespace orvane::payload {

std::optional<Json> readObject(std::string_view payloadJSON) {
    auto value = json::tryParse(payloadJSON);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

// True for an empty array too, hence the separate empty check in firstBatchEvent.
bool isArrayOfObjects(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& element) {
               return element.is_object();
           });
}

// One element that is not an object rejects the whole batch, even if the first is fine.
const Json* firstBatchEvent(const Json& payload) {
    const Json* events = find(&payload, "events");
    if (events == nullptr || events->empty() || !isArrayOfObjects(*events)) {
        return nullptr;
    }
    return &events->front();
}

// Accepts null, so lookups can be chained without checks between them.
const Json* find(const Json* object, std::string_view key) {
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    const auto it = object->find(key);
    return it == object->end() ? nullptr : &*it;
}

}  // namespace orvane::payload
