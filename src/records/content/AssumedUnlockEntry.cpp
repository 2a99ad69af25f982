/*
 * Converts an unlock entry to and from a JSON object; slug, name and category are required when
 * reading.
 */
#include "records/content/AssumedUnlockEntry.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

Json AssumedUnlockEntry::toJson() const {
    Json object{{"slug", slug}, {"name", name}, {"category", category}};
    if (note) {
        object["note"] = *note;
    }
    return object;
}

AssumedUnlockEntry AssumedUnlockEntry::fromJson(const Json& value) {
    // Checking the shape first reports a non-object as "unlocks", before a member is looked up.
    json::requireObject(value, "unlocks");
    return {json::requireString(value, "slug"), json::requireString(value, "name"),
            json::requireString(value, "category"), json::optionalString(value, "note")};
}

}  // namespace orvane
