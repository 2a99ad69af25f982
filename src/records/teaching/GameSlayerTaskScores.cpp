/*
 * Converts the four goal scores to and from a JSON object.
 */
#include "records/teaching/GameSlayerTaskScores.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

GameSlayerTaskScores GameSlayerTaskScores::fromJson(const Json& value) {
    json::requireObject(value);
    // Filled by position: the order must stay that of the fields, as swapped integers would still
    // compile.
    return {json::requireInt(value, "xp"), json::requireInt(value, "gp"), json::requireInt(value, "bossing"),
            json::requireInt(value, "afk")};
}

Json GameSlayerTaskScores::toJson() const { return Json{{"xp", xp}, {"gp", gp}, {"bossing", bossing}, {"afk", afk}}; }

}  // namespace orvane
