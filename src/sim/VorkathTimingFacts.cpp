/*
 * Writes and reads the Vorkath section of the trainer parameters, with the same five keys in both
 * directions so that written facts can be read back.
 */
#include "sim/VorkathTimingFacts.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

nlohmann::ordered_json VorkathTimingFacts::toJson() const {
    nlohmann::ordered_json object;
    object["sourceUrls"] = sourceUrls;
    object["normalAttacksBeforeSpecial"] = normalAttacksBeforeSpecial;
    object["rapidFireIntervalTicks"] = rapidFireIntervalTicks;
    object["fireballMinimumMoveTiles"] = fireballMinimumMoveTiles;
    object["status"] = rawValue(status);
    return object;
}

VorkathTimingFacts VorkathTimingFacts::fromJson(const Json& object) {
    json::requireObject(object, "vorkath");
    // Values are matched to members by position. The three integers share a type, so swapping two
    // of them still compiles and would, for example, store the attack count as the interval.
    return VorkathTimingFacts{requireSourceUrls(object), json::requireInt(object, "normalAttacksBeforeSpecial"),
                              json::requireInt(object, "rapidFireIntervalTicks"),
                              json::requireInt(object, "fireballMinimumMoveTiles"),
                              requireTimingVerificationStatus(object, "status")};
}

}  // namespace orvane
