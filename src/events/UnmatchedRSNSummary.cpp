/*
 * Converts a summary to and from a JSON object with three keys, each of them required on reading.
 */
#include "events/UnmatchedRSNSummary.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonInstant.h"

namespace orvane {

void to_json(Json& json, const UnmatchedRSNSummary& summary) {
    json = Json{{"rsn", summary.rsn},
                {"eventCount", summary.eventCount},
                {"lastReceivedAt", json::instantValue(summary.lastReceivedAt)}};
}

void from_json(const Json& json, UnmatchedRSNSummary& summary) {
    json::requireObject(json);
    // Assigned only once every field has been read, so a failing read leaves summary unchanged.
    summary = UnmatchedRSNSummary{
        .rsn = json::requireString(json, "rsn"),
        .eventCount = json::requireInt(json, "eventCount"),
        .lastReceivedAt = json::requireInstant(json, "lastReceivedAt"),
    };
}

}  // namespace orvane
