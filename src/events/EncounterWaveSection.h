#pragma once

#include <cstdint>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// A named inclusive range of waves into which charts and split comparisons group waves.
struct EncounterWaveSection {
    std::string label;
    std::int64_t fromWave = 0;
    std::int64_t toWave = 0;

    bool contains(std::int64_t wave) const { return fromWave <= wave && wave <= toWave; }
    // "<from>-<to>-<label>": equal label and range give equal ids.
    std::string id() const;

    friend bool operator==(const EncounterWaveSection&, const EncounterWaveSection&) = default;
};

// Keys "label", "from_wave", "to_wave"; decoding is strict.
void to_json(Json& json, const EncounterWaveSection& section);
void from_json(const Json& json, EncounterWaveSection& section);

}  // namespace orvane
