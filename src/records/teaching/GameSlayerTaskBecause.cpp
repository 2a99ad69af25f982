/*
 * Converts the four reason texts to and from a JSON object.
 */
#include "records/teaching/GameSlayerTaskBecause.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

GameSlayerTaskBecause GameSlayerTaskBecause::fromJson(const Json& value) {
    json::requireObject(value);
    // Filled by position, so this must follow the order of the fields; swapped strings would still
    // compile.
    return {json::requireString(value, "xp"), json::requireString(value, "gp"), json::requireString(value, "bossing"),
            json::requireString(value, "afk")};
}

Json GameSlayerTaskBecause::toJson() const { return Json{{"xp", xp}, {"gp", gp}, {"bossing", bossing}, {"afk", afk}}; }

}  // namespace orvane
