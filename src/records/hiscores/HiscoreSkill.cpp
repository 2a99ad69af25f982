/*
 * Converts one skill line to and from JSON.
 */
#include "records/hiscores/HiscoreSkill.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

HiscoreSkill HiscoreSkill::fromJson(const Json& object) {
    json::requireObject(object, "skills");
    // Level and xp are required and read as plain integers; the non-negative rule is applied to
    // rank alone.
    return HiscoreSkill{
        .name = json::requireString(object, "name"),
        .rank = json::optionalNonNegativeInt(object, "rank"),
        .level = json::requireInt(object, "level"),
        .xp = json::requireInt(object, "xp"),
    };
}

Json HiscoreSkill::toJson() const {
    Json object = {{"name", name}, {"level", level}, {"xp", xp}};
    // An absent rank leaves the key out instead of writing null.
    if (rank) {
        object["rank"] = *rank;
    }
    return object;
}

}  // namespace orvane
