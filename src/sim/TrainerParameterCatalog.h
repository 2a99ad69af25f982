#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"
#include "sim/InfernoTripleJadParameters.h"
#include "sim/JadTrainerParameters.h"
#include "sim/JadTrainerRules.h"
#include "sim/SolTrainerParameters.h"
#include "sim/SolTrainerRules.h"
#include "sim/TrainerSceneFacts.h"

namespace orvane {

// The timings the classic Jad and Sol trainers run on, read from the bundled
// "trainer-parameters.json" resource.
class TrainerParameterCatalog {
public:
    // Carried as read; no version is required.
    std::int64_t schemaVersion = 0;
    // Free text; never parsed.
    std::string authoredAt{};
    std::int64_t tickMilliseconds = 0;
    JadTrainerParameters jad{};
    InfernoTripleJadParameters infernoTripleJad{};
    SolTrainerParameters sol{};
    TrainerSceneFacts sceneFacts{};

    // The bundled catalogue, read afresh on each call. Never fails: a missing,
    // unreadable or malformed resource gives the built-in fallback, whose
    // verification texts tell the player the timings are approximate.
    static TrainerParameterCatalog loadBundled();
    // The same for a given file (or none).
    static TrainerParameterCatalog load(const std::optional<std::filesystem::path>& file);

    JadTrainerRules jadRules() const;
    SolTrainerRules solRules() const;

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static TrainerParameterCatalog fromJson(const Json& object);

    friend bool operator==(const TrainerParameterCatalog&, const TrainerParameterCatalog&) = default;

private:
    static const TrainerParameterCatalog& safeFallback();
};

}  // namespace orvane
