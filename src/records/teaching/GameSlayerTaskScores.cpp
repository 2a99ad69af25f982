#include "records/teaching/GameSlayerTaskScores.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

GameSlayerTaskScores GameSlayerTaskScores::fromJson(const Json& value) {
    json::requireObject(value);
    return {json::requireInt(value, "xp"), json::requireInt(value, "gp"), json::requireInt(value, "bossing"),
            json::requireInt(value, "afk")};
}

}  // namespace orvane
