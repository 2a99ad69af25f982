/*
 * Turns the timing facts of three boss scenes into one JSON object and back, leaving each section
 * to its own record type, and supplies the built-in set of facts.
 */
#include "sim/TrainerSceneFacts.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

const TrainerSceneFacts& TrainerSceneFacts::empty() {
    // Built on the first call and shared by reference after that. Members not named here keep
    // their declared defaults, so each status stays observationPending.
    static const TrainerSceneFacts facts{
        .zuk = {.normalCycleTicks = 10, .enragedCycleTicks = 7},
        .zulrah = {.attackCycleTicks = 3, .prayerSample = "attack-animation-start"},
        .vorkath = {.normalAttacksBeforeSpecial = 6, .rapidFireIntervalTicks = 1, .fireballMinimumMoveTiles = 2},
    };
    return facts;
}

nlohmann::ordered_json TrainerSceneFacts::toJson() const {
    nlohmann::ordered_json object;
    object["zuk"] = zuk.toJson();
    object["zulrah"] = zulrah.toJson();
    object["vorkath"] = vorkath.toJson();
    return object;
}

TrainerSceneFacts TrainerSceneFacts::fromJson(const Json& object) {
    json::requireObject(object, "sceneFacts");
    // The initialiser is positional and follows the declaration order zuk, zulrah, vorkath. Braces
    // evaluate left to right, so with several bad sections the first one throws.
    return TrainerSceneFacts{ZukTimingFacts::fromJson(json::requireMember(object, "zuk")),
                             ZulrahTimingFacts::fromJson(json::requireMember(object, "zulrah")),
                             VorkathTimingFacts::fromJson(json::requireMember(object, "vorkath"))};
}

}  // namespace orvane
