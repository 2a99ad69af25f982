#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "sim/CombatTrainerKind.h"
#include "sim/DrillReview.h"
#include "sim/SimResultMetrics.h"

namespace orvane {

// One stored practice result: the scenario played, in which mode, with which
// seed, for how long, how accurately, and a JSON text of further metrics.
class SimResult {
public:
    // Holds the duration at 0 or above and the accuracy within 0 .. 1 (anything
    // not above 0, NaN included, gives 0).
    SimResult(std::string id, std::string profileID, std::string scenarioSlug, std::string mode, std::uint64_t seed,
              std::int64_t durationMilliseconds, double accuracy, std::string metricsJSON, Instant recordedAt);

    // A classic trainer's result, filed under its legacy scenario slug.
    static SimResult forTrainer(std::string id, std::string profileID, CombatTrainerKind trainer, std::string mode,
                                std::uint64_t seed, std::int64_t durationMilliseconds, double accuracy,
                                std::string metricsJSON, Instant recordedAt);

    // The result of a finished drill: accuracy is correct ÷ counted impacts
    // (0 without any), metrics are the review's merged into the base text.
    static SimResult fromDrillReview(std::string profileID, std::string scenarioSlug, std::string mode,
                                     std::uint64_t seed, std::int64_t durationMilliseconds, const DrillReview& review,
                                     std::string_view baseMetricsJSON, std::string id, Instant recordedAt);

    const std::string& id() const { return id_; }
    const std::string& profileID() const { return profileID_; }
    const std::string& scenarioSlug() const { return scenarioSlug_; }
    const std::string& mode() const { return mode_; }
    std::uint64_t seed() const { return seed_; }
    std::int64_t durationMilliseconds() const { return durationMilliseconds_; }
    double accuracy() const { return accuracy_; }
    const std::string& metricsJSON() const { return metricsJSON_; }
    Instant recordedAt() const { return recordedAt_; }

    // Absent when the metrics text carries none of the four metric keys.
    std::optional<SimResultMetrics> metrics() const { return SimResultMetrics::decode(metricsJSON_); }
    // The classic trainer whose legacy slug this result is filed under.
    std::optional<CombatTrainerKind> trainer() const { return combatTrainerKindFromLegacySlug(scenarioSlug_); }

    // Field names as keys, in field order; the instant in the stored date form.
    nlohmann::ordered_json toJson() const;
    // Every key required; no clamping. Throws JsonDecodingError.
    static SimResult fromJson(const Json& object);

    friend bool operator==(const SimResult&, const SimResult&) = default;

private:
    SimResult() = default;

    std::string id_;
    std::string profileID_;
    std::string scenarioSlug_;
    std::string mode_;
    std::uint64_t seed_ = 0;
    std::int64_t durationMilliseconds_ = 0;
    double accuracy_ = 0;
    std::string metricsJSON_;
    Instant recordedAt_;
};

}  // namespace orvane
