/*
 * Writes and reads the Zulrah section of the trainer parameters under four keys, which must stay
 * the same in both methods.
 */
#include "sim/ZulrahTimingFacts.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

nlohmann::ordered_json ZulrahTimingFacts::toJson() const {
    nlohmann::ordered_json object;
    object["sourceUrls"] = sourceUrls;
    object["attackCycleTicks"] = attackCycleTicks;
    // Free text in both directions: unlike status, it is not checked against a list of known
    // values.
    object["prayerSample"] = prayerSample;
    object["status"] = rawValue(status);
    return object;
}

ZulrahTimingFacts ZulrahTimingFacts::fromJson(const Json& object) {
    json::requireObject(object, "zulrah");
    return ZulrahTimingFacts{requireSourceUrls(object), json::requireInt(object, "attackCycleTicks"),
                             json::requireString(object, "prayerSample"),
                             requireTimingVerificationStatus(object, "status")};
}

}  // namespace orvane
