/*
 * Parses payload text into a JSON object and looks up members in it without throwing on a wrong
 * shape.
 */
#include "events/EventPayload.h"

#include <algorithm>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonNesting.h"

namespace orvane::payload {

namespace {

// Far deeper than any plug-in writes, shallow enough that re-serialising
// (which recurses per level) cannot exhaust a thread's stack.
constexpr int kMaxNesting = 256;

}  // namespace

std::optional<Json> readObject(std::string_view payloadJSON) {
    // Depth is measured on the raw text, before a deeply nested tree is ever built.
    if (json::nestsDeeperThan(payloadJSON, kMaxNesting)) {
        return std::nullopt;
    }
    auto value = json::tryParse(payloadJSON);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

bool isArrayOfObjects(const Json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const Json& element) { return element.is_object(); });
}

const Json* firstBatchEvent(const Json& payload) {
    const Json* events = find(&payload, "events");
    // The empty check is needed: all_of holds for an empty array, and front() requires an element.
    if (events == nullptr || events->empty() || !isArrayOfObjects(*events)) {
        return nullptr;
    }
    return &events->front();
}

const Json* find(const Json* object, std::string_view key) {
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    const auto it = object->find(key);
    // The pointer refers into the given object and is valid only while that object lives
    // unchanged.
    return it == object->end() ? nullptr : &*it;
}

}  // namespace orvane::payload
