#pragma once

#include <optional>
#include <string_view>

#include "foundation/JsonFwd.h"

// The one way plug-in payloads are read: UTF-8 JSON whose top level is an object.
namespace orvane::payload {

// The payload's top-level object; nothing for invalid JSON, arrays, scalars
// and objects nested more than 256 levels deep.
std::optional<Json> readObject(std::string_view payloadJSON);

bool isArrayOfObjects(const Json& value);

// The first element of a top-level "events" array that is non-empty and
// holds only objects; nullptr otherwise.
const Json* firstBatchEvent(const Json& payload);

// The member when the value is an object holding it (null included); nullptr otherwise.
const Json* find(const Json* object, std::string_view key);

}  // namespace orvane::payload
