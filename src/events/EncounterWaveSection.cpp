/*
 * Builds a section's id and converts sections to and from JSON, with snake-case keys for the wave
 * bounds.
 */
#include "events/EncounterWaveSection.h"

#include <fmt/core.h>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

// Waves 1 to 10 labelled "Early" give "1-10-Early"; changing any of the three changes the id.
std::string EncounterWaveSection::id() const { return fmt::format("{}-{}-{}", fromWave, toWave, label); }

void to_json(Json& json, const EncounterWaveSection& section) {
    json = Json{{"label", section.label}, {"from_wave", section.fromWave}, {"to_wave", section.toWave}};
}

void from_json(const Json& json, EncounterWaveSection& section) {
    json::requireObject(json, "section");
    section = EncounterWaveSection{
        .label = json::requireString(json, "label"),
        .fromWave = json::requireInt(json, "from_wave"),
        .toWave = json::requireInt(json, "to_wave"),
    };
}

}  // namespace orvane
