#pragma once

#include <optional>
#include <string_view>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"

// Instants in JSON records: the stored ISO-8601 text of DatabaseDateCoding.
namespace orvane::json {

Json instantValue(Instant instant);
// Throws JsonDecodingError naming the key when it is missing or not an instant text.
Instant requireInstant(const Json& object, std::string_view key);
std::optional<Instant> optionalInstant(const Json& object, std::string_view key);

}  // namespace orvane::json
