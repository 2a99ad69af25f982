#pragma once

#include <string_view>

#include "foundation/Instant.h"
#include "foundation/Json.h"

namespace orvane::json {

// An instant in the stored text form of DatabaseDateCoding.
Json fromInstant(Instant instant);
// Throws JsonDecodingError naming the key when the member is missing or not such a text.
Instant requireInstant(const Json& object, std::string_view key);

}  // namespace orvane::json
