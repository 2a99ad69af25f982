/*
 * Converts an encounter to and from its JSON object. Decoding collects the region ids and sections
 * first, delegating each section to its own from_json, then builds the whole value at once.
 */
#include "events/EncounterDefinition.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

void to_json(Json& json, const EncounterDefinition& encounter) {
    json = Json{{"slug", encounter.slug},
                {"title", encounter.title},
                {"regionIds", encounter.regionIds},
                {"maxWave", encounter.maxWave},
                {"verification", encounter.verification},
                {"sections", encounter.sections}};
}

void from_json(const Json& json, EncounterDefinition& encounter) {
    json::requireObject(json, "encounter");
    std::vector<std::int64_t> regionIds;
    for (const Json& region : json::requireArray(json::requireMember(json, "regionIds"), "regionIds")) {
        // Elements are converted one by one so that each goes through the strict integer reader.
        regionIds.push_back(json::asInt(region, "regionIds"));
    }
    std::vector<EncounterWaveSection> sections;
    for (const Json& section : json::requireArray(json::requireMember(json, "sections"), "sections")) {
        sections.push_back(section.get<EncounterWaveSection>());
    }
    // The target is assigned only after every member has been read, so a decoding error leaves the
    // caller's encounter as it was.
    encounter = EncounterDefinition{
        .slug = json::requireString(json, "slug"),
        .title = json::requireString(json, "title"),
        .regionIds = std::move(regionIds),
        .maxWave = json::requireInt(json, "maxWave"),
        .verification = json::requireString(json, "verification"),
        .sections = std::move(sections),
    };
}

}  // namespace orvane
