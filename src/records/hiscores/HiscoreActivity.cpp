/*
 * Converts one activity line to and from JSON, with an absent rank or score carried as a missing
 * key.
 */
#include "records/hiscores/HiscoreActivity.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

HiscoreActivity HiscoreActivity::fromJson(const Json& object) {
    json::requireObject(object, "activities");
    return HiscoreActivity{
        .name = json::requireString(object, "name"),
        .rank = json::optionalNonNegativeInt(object, "rank"),
        .score = json::optionalNonNegativeInt(object, "score"),
    };
}

Json HiscoreActivity::toJson() const {
    Json object = {{"name", name}};
    // Tests presence, not value, so a rank of 0 is still written.
    if (rank) {
        object["rank"] = *rank;
    }
    if (score) {
        object["score"] = *score;
    }
    return object;
}

}  // namespace orvane
