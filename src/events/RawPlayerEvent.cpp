/*
 * Writes a stored event as a JSON object and reads it back. Keys must match in both functions, or
 * from_json refuses or loses what to_json wrote. The source travels as text through toString and
 * fromString, the time through the JSON instant helpers.
 */
#include "events/RawPlayerEvent.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonInstant.h"

namespace orvane {

void to_json(Json& json, const RawPlayerEvent& event) {
    json = Json::object();
    json["id"] = event.id;
    if (event.profileID) {
        json["profileID"] = *event.profileID;
    }
    json["source"] = toString(event.source);
    json["externalID"] = event.externalID;
    json["receivedAt"] = json::instantValue(event.receivedAt);
    if (event.type) {
        json["type"] = *event.type;
    }
    if (event.rsn) {
        json["rsn"] = *event.rsn;
    }
    // Stored as a string value, not as nested JSON, so a payload that is no JSON object fits too.
    json["payloadJSON"] = event.payloadJSON;
    json["hasParseError"] = event.hasParseError;
}

void from_json(const Json& json, RawPlayerEvent& event) {
    json::requireObject(json);
    const std::string sourceText = json::requireString(json, "source");
    const auto source = fromString<PlayerEventSource>(sourceText);
    if (!source) {
        throw JsonDecodingError("source", "unknown event source " + sourceText);
    }
    // The new value is complete before it is assigned, so a helper that throws leaves event as it
    // was.
    event = RawPlayerEvent{
        .id = json::requireString(json, "id"),
        .profileID = json::optionalString(json, "profileID"),
        .source = *source,
        .externalID = json::requireString(json, "externalID"),
        .receivedAt = json::requireInstant(json, "receivedAt"),
        .type = json::optionalString(json, "type"),
        .rsn = json::optionalString(json, "rsn"),
        .payloadJSON = json::requireString(json, "payloadJSON"),
        .hasParseError = json::requireBool(json, "hasParseError"),
    };
}

}  // namespace orvane
