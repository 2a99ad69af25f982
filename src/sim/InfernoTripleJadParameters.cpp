/*
 * Writes the triple-Jad timings to JSON and reads them back under the same keys, so a renamed key
 * must change in both methods.
 */
#include "sim/InfernoTripleJadParameters.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

nlohmann::ordered_json InfernoTripleJadParameters::toJson() const {
    nlohmann::ordered_json object;
    object["sourceUrls"] = sourceUrls;
    object["attackCycleTicks"] = attackCycleTicks;
    object["staggerTicks"] = staggerTicks;
    object["status"] = rawValue(status);
    object["verification"] = verification;
    return object;
}

InfernoTripleJadParameters InfernoTripleJadParameters::fromJson(const Json& object) {
    json::requireObject(object, "infernoTripleJad");
    // Braced initializers run in the order written, so when several keys are bad the first in this
    // list is the one reported. No range is applied to the ticks here.
    return InfernoTripleJadParameters{
        .sourceUrls = requireSourceUrls(object),
        .attackCycleTicks = json::requireInt(object, "attackCycleTicks"),
        .staggerTicks = json::requireInt(object, "staggerTicks"),
        .status = requireTimingVerificationStatus(object, "status"),
        .verification = json::requireString(object, "verification"),
    };
}

}  // namespace orvane
