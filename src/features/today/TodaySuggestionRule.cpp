/*
 * Converts a coach rule to and from JSON through the to_json/from_json pair that the JSON library
 * finds by overload. Both functions spell the same keys by hand, so a new or renamed field has to
 * be changed in each. A mismatch in a required key makes decoding throw, whereas one in an
 * optional key goes unnoticed and reads back as absent.
 */
#include "features/today/TodaySuggestionRule.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

// Writes the key only when a value is present, so an absent field leaves no null behind. A present
// false or 0 is still written, which keeps it distinct from absent.
template <typename T>
void todayRulePutOptional(Json& json, const char* key, const std::optional<T>& value) {
    if (value) {
        json[key] = *value;
    }
}

}  // namespace

void to_json(Json& json, const TodaySuggestionRule& rule) {
    // Replaces whatever the target held, so no earlier keys survive.
    json = Json::object();
    json["id"] = rule.id;
    json["priority"] = rule.priority;
    json["title"] = rule.title;
    json["because"] = rule.because;
    todayRulePutOptional(json, "evidenceDestination", rule.evidenceDestination);
    todayRulePutOptional(json, "encounterSlug", rule.encounterSlug);
    todayRulePutOptional(json, "minimumAttempts", rule.minimumAttempts);
    todayRulePutOptional(json, "maximumCompletionRate", rule.maximumCompletionRate);
    todayRulePutOptional(json, "baselineWindowSize", rule.baselineWindowSize);
    todayRulePutOptional(json, "recentWindowSize", rule.recentWindowSize);
    todayRulePutOptional(json, "maximumRecentDeathRateRatio", rule.maximumRecentDeathRateRatio);
    todayRulePutOptional(json, "requiresMissingGearSnapshot", rule.requiresMissingGearSnapshot);
}

void from_json(const Json& json, TodaySuggestionRule& rule) {
    json::requireObject(json, "rule");
    // Decoding goes into a local that is moved out at the end; if any field throws, the caller's
    // rule is left as it was.
    TodaySuggestionRule decoded;
    decoded.id = json::requireString(json, "id");
    decoded.priority = json::requireInt(json, "priority");
    decoded.title = json::requireString(json, "title");
    decoded.because = json::requireString(json, "because");
    decoded.evidenceDestination = json::optionalString(json, "evidenceDestination");
    decoded.encounterSlug = json::optionalString(json, "encounterSlug");
    decoded.minimumAttempts = json::optionalInt(json, "minimumAttempts");
    decoded.maximumCompletionRate = json::optionalDouble(json, "maximumCompletionRate");
    decoded.baselineWindowSize = json::optionalInt(json, "baselineWindowSize");
    decoded.recentWindowSize = json::optionalInt(json, "recentWindowSize");
    decoded.maximumRecentDeathRateRatio = json::optionalDouble(json, "maximumRecentDeathRateRatio");
    decoded.requiresMissingGearSnapshot = json::optionalBool(json, "requiresMissingGearSnapshot");
    rule = std::move(decoded);
}

}  // namespace orvane
