/*
 * Carries instants through JSON as stored text, with a required and an optional reader.
 */
#include "foundation/JsonInstant.h"

#include <string>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::json {

Json instantValue(Instant instant) { return DatabaseDateCoding::string(instant); }

Instant requireInstant(const Json& object, std::string_view key) {
    const std::string text = requireString(object, key);
    const auto instant = DatabaseDateCoding::date(text);
    if (!instant) {
        throw JsonDecodingError(std::string(key), "expected an ISO-8601 instant");
    }
    return *instant;
}

std::optional<Instant> optionalInstant(const Json& object, std::string_view key) {
    // Only an absent or null member counts as nothing; a present one goes through requireInstant,
    // so malformed text still throws instead of passing as absent.
    if (member(object, key) == nullptr) {
        return std::nullopt;
    }
    return requireInstant(object, key);
}

}  // namespace orvane::json
