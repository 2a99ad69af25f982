/*
 * Converts the Sol trainer's stated timings to and from a JSON object. Both directions use the
 * same key texts, so a key renamed in one must be renamed in the other. Numbers pass through
 * without bounds; SolTrainerRules::make applies those later.
 */
#include "sim/SolTrainerParameters.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

nlohmann::ordered_json SolTrainerParameters::toJson() const {
    nlohmann::ordered_json object;
    object["sourceUrls"] = sourceUrls;
    object["spearCycleTicks"] = spearCycleTicks;
    object["shieldCycleTicks"] = shieldCycleTicks;
    object["post75CycleReductionTicks"] = post75CycleReductionTicks;
    // Statuses are stored as their texts, not as enum numbers, so reordering the enumerators does
    // not alter stored files.
    object["cycleStatus"] = rawValue(cycleStatus);
    object["grappleCycleTicks"] = grappleCycleTicks;
    object["grappleCycleStatus"] = rawValue(grappleCycleStatus);
    object["grappleResponseTicks"] = grappleResponseTicks;
    object["grappleResponseStatus"] = rawValue(grappleResponseStatus);
    object["aoeResponseTicks"] = aoeResponseTicks;
    object["aoeResponseStatus"] = rawValue(aoeResponseStatus);
    object["verification"] = verification;
    return object;
}

SolTrainerParameters SolTrainerParameters::fromJson(const Json& object) {
    json::requireObject(object, "sol");
    // Designated initializers must follow the order in which the fields are declared, and they are
    // evaluated in that order. With several bad keys, the first one in this list is therefore the
    // one that raises the error.
    return SolTrainerParameters{
        .sourceUrls = requireSourceUrls(object),
        .spearCycleTicks = json::requireInt(object, "spearCycleTicks"),
        .shieldCycleTicks = json::requireInt(object, "shieldCycleTicks"),
        .post75CycleReductionTicks = json::requireInt(object, "post75CycleReductionTicks"),
        .cycleStatus = requireTimingVerificationStatus(object, "cycleStatus"),
        .grappleCycleTicks = json::requireInt(object, "grappleCycleTicks"),
        .grappleCycleStatus = requireTimingVerificationStatus(object, "grappleCycleStatus"),
        .grappleResponseTicks = json::requireInt(object, "grappleResponseTicks"),
        .grappleResponseStatus = requireTimingVerificationStatus(object, "grappleResponseStatus"),
        .aoeResponseTicks = json::requireInt(object, "aoeResponseTicks"),
        .aoeResponseStatus = requireTimingVerificationStatus(object, "aoeResponseStatus"),
        .verification = json::requireString(object, "verification"),
    };
}

}  // namespace orvane
