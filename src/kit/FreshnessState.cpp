/*
 * Writes a freshness state to JSON as its text and reads it back through the EnumText table.
 */
#include "kit/FreshnessState.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonDecodingError.h"

namespace orvane {

void to_json(Json& json, FreshnessState state) { json = std::string(toString(state)); }

void from_json(const Json& json, FreshnessState& state) {
    const std::string raw = json::asString(json, "freshness state");
    const auto decoded = fromString<FreshnessState>(raw);
    if (!decoded) {
        throw JsonDecodingError("freshness state", "unknown value \"" + raw + "\"");
    }
    // Assigned only after the value is recognised, so a throw leaves the caller's state unchanged.
    state = *decoded;
}

}  // namespace orvane
