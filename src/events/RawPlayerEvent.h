#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "records/events/PlayerEventSource.h"

namespace orvane {

// One stored plug-in event, as the player store keeps it.
struct RawPlayerEvent {
    std::string id;
    std::optional<std::string> profileID;  // absent while no profile matches
    PlayerEventSource source = PlayerEventSource::dink;
    std::string externalID;
    Instant receivedAt;
    std::optional<std::string> type;
    std::optional<std::string> rsn;
    std::string payloadJSON;
    bool hasParseError = false;

    friend bool operator==(const RawPlayerEvent&, const RawPlayerEvent&) = default;
};

// JSON form keyed by the field names; the optional fields are left out when absent.
void to_json(Json& json, const RawPlayerEvent& event);
// Throws JsonDecodingError on a missing key, a wrong type, an unknown source or a bad instant.
void from_json(const Json& json, RawPlayerEvent& event);

}  // namespace orvane
