#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/EncounterDefinition.h"

namespace orvane {

// The known wave encounters, read from the bundled "encounters.json".
struct EncounterCatalog {
    std::vector<EncounterDefinition> encounters;  // file order; slugs unique

    // The bundled catalogue, read once per process on first use; empty when
    // the resource is missing, unreadable or malformed.
    static const EncounterCatalog& bundled();
    static EncounterCatalog loadBundled() { return bundled(); }

    // The catalogue of one file, all or nothing: empty when the file cannot
    // be read or decoded anywhere, or names a slug twice.
    static EncounterCatalog load(const std::filesystem::path& file);
    static EncounterCatalog decode(std::string_view text);

    std::map<std::string, std::vector<EncounterWaveSection>> sectionsBySlug() const;
    // The first encounter, in file order, that lists the region.
    std::optional<EncounterDefinition> encounter(std::int64_t containingRegionID) const;

    friend bool operator==(const EncounterCatalog&, const EncounterCatalog&) = default;
};

// The resource's form: {"encounters": [...]}.
void to_json(Json& json, const EncounterCatalog& catalog);

}  // namespace orvane
