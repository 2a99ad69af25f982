/*
 * Writes and reads the Zuk section of the trainer parameters under four keys, which must stay the
 * same in both methods.
 */
#include "sim/ZukTimingFacts.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

nlohmann::ordered_json ZukTimingFacts::toJson() const {
    nlohmann::ordered_json object;
    object["sourceUrls"] = sourceUrls;
    object["normalCycleTicks"] = normalCycleTicks;
    object["enragedCycleTicks"] = enragedCycleTicks;
    object["status"] = rawValue(status);
    return object;
}

ZukTimingFacts ZukTimingFacts::fromJson(const Json& object) {
    json::requireObject(object, "zuk");
    // Filled by position: the normal cycle comes before the enraged one, and as both are integers
    // a swap would compile unnoticed.
    return ZukTimingFacts{requireSourceUrls(object), json::requireInt(object, "normalCycleTicks"),
                          json::requireInt(object, "enragedCycleTicks"),
                          requireTimingVerificationStatus(object, "status")};
}

}  // namespace orvane
