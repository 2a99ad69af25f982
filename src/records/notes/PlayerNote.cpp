/*
 * Converts a player note to a JSON object and back. The two methods share no key constants, so a
 * key renamed in one has to be renamed in the other or saved notes stop reading back.
 */
#include "records/notes/PlayerNote.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonInstant.h"

namespace orvane {

Json PlayerNote::toJson() const {
    Json object{{"id", id},
                {"profileID", profileID},
                {"bodyMarkdown", bodyMarkdown},
                {"isPinnedToday", isPinnedToday},
                {"createdAt", json::instantValue(createdAt)},
                {"updatedAt", json::instantValue(updatedAt)}};
    // Presence is what counts here: an optional that holds an empty string is still written, which
    // keeps it distinct from an absent one.
    if (entityType) {
        object["entityType"] = *entityType;
    }
    if (entityKey) {
        object["entityKey"] = *entityKey;
    }
    if (title) {
        object["title"] = *title;
    }
    return object;
}

PlayerNote PlayerNote::fromJson(const Json& value) {
    json::requireObject(value);
    // The values fill the struct by position, so this order must follow the field declarations;
    // swapping entityType and entityKey would still compile.
    return {json::requireString(value, "id"),          json::requireString(value, "profileID"),
            json::optionalString(value, "entityType"), json::optionalString(value, "entityKey"),
            json::optionalString(value, "title"),      json::requireString(value, "bodyMarkdown"),
            json::requireBool(value, "isPinnedToday"), json::requireInstant(value, "createdAt"),
            json::requireInstant(value, "updatedAt")};
}

}  // namespace orvane
