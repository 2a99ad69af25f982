#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/EncounterWaveSection.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// A known wave encounter, identified by its slug.
struct EncounterDefinition {
    std::string slug;
    std::string title;
    std::vector<std::int64_t> regionIds;  // game map regions where it takes place
    std::int64_t maxWave = 0;
    std::string verification;  // free text about where the data comes from; not interpreted
    std::vector<EncounterWaveSection> sections;

    friend bool operator==(const EncounterDefinition&, const EncounterDefinition&) = default;
};

// Keys "slug", "title", "regionIds", "maxWave", "verification", "sections"; decoding is strict.
void to_json(Json& json, const EncounterDefinition& encounter);
void from_json(const Json& json, EncounterDefinition& encounter);

}  // namespace orvane
