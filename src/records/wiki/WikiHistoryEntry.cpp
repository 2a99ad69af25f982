/*
 * Converts one viewed-page record to and from JSON; reading requires each member that toJson
 * writes.
 */
#include "records/wiki/WikiHistoryEntry.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonInstant.h"

namespace orvane {

Json WikiHistoryEntry::toJson() const {
    return Json{{"id", id},
                {"profileID", profileID},
                {"pageTitle", pageTitle},
                {"pageURL", pageURL},
                {"viewedAt", json::instantValue(viewedAt)},
                {"isPinned", isPinned}};
}

WikiHistoryEntry WikiHistoryEntry::fromJson(const Json& value) {
    json::requireObject(value);
    // Filled by position in the order of the fields. The first four are strings, so a swap among
    // them would compile and put, say, the title in place of the address.
    return {json::requireString(value, "id"),        json::requireString(value, "profileID"),
            json::requireString(value, "pageTitle"), json::requireString(value, "pageURL"),
            json::requireInstant(value, "viewedAt"), json::requireBool(value, "isPinned")};
}

}  // namespace orvane
