/*
 * Converts a stored snapshot to and from its export form. The row lists go through the helpers
 * shared with HiscoresPayload, so both forms lay out their rows alike.
 */
#include "records/hiscores/HiscoreSnapshot.h"

#include <date/date.h>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "records/hiscores/HiscoresPayload.h"

namespace orvane {

HiscoreSnapshot HiscoreSnapshot::fromJson(const Json& object) {
    json::requireObject(object);
    const std::string fetchedAtText = json::requireString(object, "fetchedAt");
    // Parsed before the struct is built, so a bad date throws here with the offending text in the
    // message.
    const auto fetchedAt = DatabaseDateCoding::date(fetchedAtText);
    if (!fetchedAt) {
        throw JsonDecodingError("fetchedAt", "invalid ISO-8601 date: " + fetchedAtText);
    }
    return HiscoreSnapshot{
        .id = json::requireString(object, "id"),
        .profileID = json::requireString(object, "profileID"),
        .fetchedAt = *fetchedAt,
        .endpoint = json::requireString(object, "endpoint"),
        .rawJSON = json::requireString(object, "rawJSON"),
        .skills = hiscoreSkills(object),
        .activities = hiscoreActivities(object),
    };
}

Json HiscoreSnapshot::toJson() const {
    // Flooring to seconds keeps %T from printing a fraction: 12:00:05.9 is written as 12:00:05Z. A
    // snapshot with a fractional time therefore does not compare equal after a round trip.
    return {
        {"id", id},
        {"profileID", profileID},
        {"fetchedAt", date::format("%FT%TZ", std::chrono::floor<std::chrono::seconds>(fetchedAt))},
        {"endpoint", endpoint},
        {"rawJSON", rawJSON},
        {"skills", hiscoreRowsJson(skills)},
        {"activities", hiscoreRowsJson(activities)},
    };
}

}  // namespace orvane
