/*
 * Writes instants to JSON as their stored text and reads them back strictly.
 */
#include "foundation/InstantJson.h"

#include "foundation/DatabaseDateCoding.h"
#include "foundation/JsonDecoding.h"

namespace orvane::json {

Json fromInstant(Instant instant) { return Json(DatabaseDateCoding::string(instant)); }

Instant requireInstant(const Json& object, std::string_view key) {
    const std::string text = requireString(object, key);
    const auto instant = DatabaseDateCoding::date(text);
    // Here the member is a string but not in the stored form; a missing or non-string one has
    // already thrown in requireString.
    if (!instant) {
        throw JsonDecodingError(std::string(key), "expected an ISO-8601 time");
    }
    return *instant;
}

}  // namespace orvane::json
