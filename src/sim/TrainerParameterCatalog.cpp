/*
 * Loads the trainers' timing parameters from a JSON file and turns them into bounded rules.
 * loadBundled locates the file, load reads and decodes it, and a missing, unreadable or malformed
 * file leads to the built-in fallback instead of an error. The catalog itself holds the values as
 * stated; limits are applied when jadRules or solRules builds a rule set.
 */
#include "sim/TrainerParameterCatalog.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

namespace {

constexpr const char* resourceName = "trainer-parameters.json";

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    // Only a real read error is caught here. An empty file sets the fail bit on contents, not on
    // stream, and so comes back as empty text.
    if (stream.bad()) {
        return std::nullopt;
    }
    return contents.str();
}

}  // namespace

const TrainerParameterCatalog& TrainerParameterCatalog::safeFallback() {
    // Built once on first use and then shared; load hands out copies, so changing a loaded catalog
    // leaves the fallback as it was.
    static const TrainerParameterCatalog fallback = [] {
        TrainerParameterCatalog catalog;
        catalog.schemaVersion = 0;
        catalog.authoredAt = "unavailable";
        // Matches TickEngine::tickDuration, which is fixed in code and does not follow this value.
        catalog.tickMilliseconds = 600;
        catalog.jad = {.attackCycleTicks = 8,
                       .cueLeadTicks = 3,
                       .multiJadStaggerTicks = 2,
                       .verification = "Bundled parameters unavailable \u00B7 timings approximate"};
        catalog.infernoTripleJad = {
            .attackCycleTicks = 9, .staggerTicks = 3, .verification = "Bundled parameters unavailable"};
        // The status fields are not set, so they keep their default of observation pending. These
        // timings already meet the limits in SolTrainerRules::make: both responses of 3 are below
        // the shortest cycle of 6.
        catalog.sol = {.spearCycleTicks = 7,
                       .shieldCycleTicks = 6,
                       .post75CycleReductionTicks = 1,
                       .grappleCycleTicks = 7,
                       .grappleResponseTicks = 3,
                       .aoeResponseTicks = 3,
                       .verification = "Bundled parameters unavailable \u00B7 timings approximate"};
        catalog.sceneFacts = TrainerSceneFacts::empty();
        return catalog;
    }();
    return fallback;
}

TrainerParameterCatalog TrainerParameterCatalog::loadBundled() { return load(ResourceLocator::find(resourceName)); }

TrainerParameterCatalog TrainerParameterCatalog::load(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return safeFallback();
    }
    const auto text = readWholeFile(*file);
    if (!text) {
        return safeFallback();
    }
    // The result is all or nothing: one missing key in any section discards the whole file, so
    // loaded and fallback timings are never mixed.
    try {
        return fromJson(json::parse(*text));
    } catch (const std::exception&) {
        return safeFallback();
    }
}

JadTrainerRules TrainerParameterCatalog::jadRules() const {
    return JadTrainerRules::make(jad.attackCycleTicks, jad.cueLeadTicks, jad.multiJadStaggerTicks, jad.verification);
}

// The reduction after the 75 % point and the status fields are left out here, so they have no
// effect on a session built from these rules.
SolTrainerRules TrainerParameterCatalog::solRules() const {
    return SolTrainerRules::make(sol.spearCycleTicks, sol.shieldCycleTicks, sol.grappleCycleTicks,
                                 sol.grappleResponseTicks, sol.aoeResponseTicks, sol.verification);
}

nlohmann::ordered_json TrainerParameterCatalog::toJson() const {
    nlohmann::ordered_json object;
    object["schemaVersion"] = schemaVersion;
    object["authoredAt"] = authoredAt;
    object["tickMilliseconds"] = tickMilliseconds;
    object["jad"] = jad.toJson();
    object["infernoTripleJad"] = infernoTripleJad.toJson();
    object["sol"] = sol.toJson();
    object["sceneFacts"] = sceneFacts.toJson();
    return object;
}

TrainerParameterCatalog TrainerParameterCatalog::fromJson(const Json& object) {
    json::requireObject(object, "trainer parameters");
    TrainerParameterCatalog catalog;
    catalog.schemaVersion = json::requireInt(object, "schemaVersion");
    catalog.authoredAt = json::requireString(object, "authoredAt");
    catalog.tickMilliseconds = json::requireInt(object, "tickMilliseconds");
    // Each section checks its own keys, and an exception from any of them leaves this function
    // before a partly filled catalog can be returned.
    catalog.jad = JadTrainerParameters::fromJson(json::requireMember(object, "jad"));
    catalog.infernoTripleJad = InfernoTripleJadParameters::fromJson(json::requireMember(object, "infernoTripleJad"));
    catalog.sol = SolTrainerParameters::fromJson(json::requireMember(object, "sol"));
    catalog.sceneFacts = TrainerSceneFacts::fromJson(json::requireMember(object, "sceneFacts"));
    return catalog;
}

}  // namespace orvane
