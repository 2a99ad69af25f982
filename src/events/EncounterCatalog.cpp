/*
 * Loads the wave encounters from JSON and answers lookups on them. The bundled resource is
 * located, read whole by load and handed to decode, which builds the list or gives up with an
 * empty catalogue. Callers therefore see no error, only a catalogue without encounters.
 */
#include "events/EncounterCatalog.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

const EncounterCatalog& EncounterCatalog::bundled() {
    // A function-local static: initialised exactly once, safely from any thread.
    static const EncounterCatalog catalog = [] {
        // The result is kept even when it is empty, so a resource that appears later is not picked
        // up.
        const auto file = ResourceLocator::find("encounters.json");
        return file ? load(*file) : EncounterCatalog{};
    }();
    return catalog;
}

EncounterCatalog EncounterCatalog::load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return {};
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad()) {
        return {};
    }
    return decode(contents.str());
}

EncounterCatalog EncounterCatalog::decode(std::string_view text) {
    try {
        const Json document = json::parse(text);
        json::requireObject(document);
        EncounterCatalog catalog;
        std::set<std::string> slugs;
        for (const Json& element : json::requireArray(json::requireMember(document, "encounters"), "encounters")) {
            auto encounter = element.get<EncounterDefinition>();
            // A repeated slug voids the whole file, because the slug is the key in sectionsBySlug.
            if (!slugs.insert(encounter.slug).second) {
                return {};
            }
            catalog.encounters.push_back(std::move(encounter));
        }
        return catalog;
    } catch (const JsonDecodingError&) {
        return {};
    } catch (const Json::exception&) {
        return {};
    }
}

void to_json(Json& json, const EncounterCatalog& catalog) { json = Json{{"encounters", catalog.encounters}}; }

std::map<std::string, std::vector<EncounterWaveSection>> EncounterCatalog::sectionsBySlug() const {
    std::map<std::string, std::vector<EncounterWaveSection>> sections;
    for (const auto& encounter : encounters) {
        // emplace keeps the first entry for a slug, which matters only for catalogues filled by
        // hand, since decode refuses duplicates.
        sections.emplace(encounter.slug, encounter.sections);
    }
    return sections;
}

std::optional<EncounterDefinition> EncounterCatalog::encounter(std::int64_t containingRegionID) const {
    // Regions may be shared between encounters; file order then decides, and the caller gets a
    // copy.
    const auto found = std::find_if(encounters.begin(), encounters.end(), [&](const EncounterDefinition& candidate) {
        return std::find(candidate.regionIds.begin(), candidate.regionIds.end(), containingRegionID) !=
               candidate.regionIds.end();
    });
    return found == encounters.end() ? std::nullopt : std::optional(*found);
}

}  // namespace orvane
