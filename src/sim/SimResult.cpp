/*
 * Holds one finished run of a trainer or drill and converts it to and from JSON. The two factories
 * prepare their inputs, a slug from the trainer kind or an accuracy and merged metrics from a
 * review, then pass them to the one constructor that bounds duration and accuracy. Reading JSON
 * instead fills a default-built result key by key.
 */
#include "sim/SimResult.h"

#include <algorithm>
#include <utility>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

double boundedAccuracy(double accuracy) {
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(accuracy > 0)) {
        return 0;
    }
    return std::min(accuracy, 1.0);
}

std::uint64_t requireUnsigned(const Json& object, std::string_view key) {
    const Json& value = json::requireMember(object, key);
    // The JSON parser stores non-negative integers as unsigned, so seeds above the signed 64-bit
    // maximum are read whole here.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>();
    }
    // Covers a non-negative number held as signed, as when the JSON was built in code from a
    // signed integer. A value of -1 or 1.5 falls through to the error.
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
        return static_cast<std::uint64_t>(value.get<std::int64_t>());
    }
    throw JsonDecodingError(std::string(key), "expected an unsigned integer");
}

}  // namespace

SimResult::SimResult(std::string id, std::string profileID, std::string scenarioSlug, std::string mode,
                     std::uint64_t seed, std::int64_t durationMilliseconds, double accuracy, std::string metricsJSON,
                     Instant recordedAt)
    : id_(std::move(id)),
      profileID_(std::move(profileID)),
      scenarioSlug_(std::move(scenarioSlug)),
      mode_(std::move(mode)),
      seed_(seed),
      durationMilliseconds_(std::max<std::int64_t>(0, durationMilliseconds)),
      accuracy_(boundedAccuracy(accuracy)),
      metricsJSON_(std::move(metricsJSON)),
      recordedAt_(recordedAt) {}

SimResult SimResult::forTrainer(std::string id, std::string profileID, CombatTrainerKind trainer, std::string mode,
                                std::uint64_t seed, std::int64_t durationMilliseconds, double accuracy,
                                std::string metricsJSON, Instant recordedAt) {
    // The slug is derived from the trainer kind, so callers cannot pair a trainer with another's
    // slug.
    return SimResult(std::move(id), std::move(profileID), legacyScenarioSlug(trainer), std::move(mode), seed,
                     durationMilliseconds, accuracy, std::move(metricsJSON), recordedAt);
}

SimResult SimResult::fromDrillReview(std::string profileID, std::string scenarioSlug, std::string mode,
                                     std::uint64_t seed, std::int64_t durationMilliseconds, const DrillReview& review,
                                     std::string_view baseMetricsJSON, std::string id, Instant recordedAt) {
    // Without impacts the division would be 0 / 0, so the accuracy is set to 0; 3 correct of 4
    // gives 0.75.
    const double accuracy = review.totalImpacts == 0
                                ? 0.0
                                : static_cast<double>(review.correctImpacts) / static_cast<double>(review.totalImpacts);
    // The review's figures are merged into the caller's metrics, so the stored text carries both.
    return SimResult(std::move(id), std::move(profileID), std::move(scenarioSlug), std::move(mode), seed,
                     durationMilliseconds, accuracy, review.mergingMetrics(baseMetricsJSON), recordedAt);
}

nlohmann::ordered_json SimResult::toJson() const {
    nlohmann::ordered_json object;
    object["id"] = id_;
    object["profileID"] = profileID_;
    object["scenarioSlug"] = scenarioSlug_;
    object["mode"] = mode_;
    object["seed"] = seed_;
    object["durationMilliseconds"] = durationMilliseconds_;
    object["accuracy"] = accuracy_;
    // Goes out as a string holding JSON, not as a nested object, and is read back as a string.
    object["metricsJSON"] = metricsJSON_;
    // Uses the same date coding as fromJson, so the two must change together.
    object["recordedAt"] = DatabaseDateCoding::string(recordedAt_);
    return object;
}

SimResult SimResult::fromJson(const Json& object) {
    json::requireObject(object, "SimResult");
    SimResult result;
    result.id_ = json::requireString(object, "id");
    result.profileID_ = json::requireString(object, "profileID");
    result.scenarioSlug_ = json::requireString(object, "scenarioSlug");
    result.mode_ = json::requireString(object, "mode");
    result.seed_ = requireUnsigned(object, "seed");
    result.durationMilliseconds_ = json::requireInt(object, "durationMilliseconds");
    result.accuracy_ = json::requireDouble(object, "accuracy");
    result.metricsJSON_ = json::requireString(object, "metricsJSON");
    const std::string recordedAt = json::requireString(object, "recordedAt");
    const auto instant = DatabaseDateCoding::date(recordedAt);
    // Text that does not parse as a date is an error, not a default time, since results carry the
    // moment they were recorded.
    if (!instant) {
        throw JsonDecodingError("recordedAt", "expected a date");
    }
    result.recordedAt_ = *instant;
    return result;
}

}  // namespace orvane
