/*
 * Writes the Jad trainer's timings to JSON and reads them back under the same keys. The cycle, cue
 * lead and stagger each carry their own verification status, so one can be confirmed while another
 * is still pending.
 */
#include "sim/JadTrainerParameters.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

nlohmann::ordered_json JadTrainerParameters::toJson() const {
    nlohmann::ordered_json object;
    object["sourceUrls"] = sourceUrls;
    object["attackCycleTicks"] = attackCycleTicks;
    object["attackCycleStatus"] = rawValue(attackCycleStatus);
    object["cueLeadTicks"] = cueLeadTicks;
    object["cueLeadStatus"] = rawValue(cueLeadStatus);
    object["multiJadStaggerTicks"] = multiJadStaggerTicks;
    object["multiJadStaggerStatus"] = rawValue(multiJadStaggerStatus);
    object["verification"] = verification;
    return object;
}

JadTrainerParameters JadTrainerParameters::fromJson(const Json& object) {
    json::requireObject(object, "jad");
    // Ticks are kept as read; JadTrainerRules::make is where limits for these three timings are
    // applied, so a cue lead of 0 stays 0 here and becomes 1 there. Keys are read in the order
    // listed, which decides the error reported first.
    return JadTrainerParameters{
        .sourceUrls = requireSourceUrls(object),
        .attackCycleTicks = json::requireInt(object, "attackCycleTicks"),
        .attackCycleStatus = requireTimingVerificationStatus(object, "attackCycleStatus"),
        .cueLeadTicks = json::requireInt(object, "cueLeadTicks"),
        .cueLeadStatus = requireTimingVerificationStatus(object, "cueLeadStatus"),
        .multiJadStaggerTicks = json::requireInt(object, "multiJadStaggerTicks"),
        .multiJadStaggerStatus = requireTimingVerificationStatus(object, "multiJadStaggerStatus"),
        .verification = json::requireString(object, "verification"),
    };
}

}  // namespace orvane
