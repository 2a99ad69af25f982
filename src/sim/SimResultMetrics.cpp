/*
 * Turns practice metrics into JSON text and back by two routes. The lenient one, decode, salvages
 * what it can through wholeNumber and lenientCount, while fromJson demands all four keys and
 * leaves the values unclamped. Writing and reading share the same key constants, so the texts made
 * by merging can be read back by decode. Because merging keeps foreign keys of the base text,
 * other metrics can live beside these.
 */
#include "sim/SimResultMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

constexpr const char* latenciesKey = "switch_latencies_ms";
constexpr const char* bestStreakKey = "best_streak";
constexpr const char* damageTakenKey = "damage_taken";
constexpr const char* suppliesUsedKey = "supplies_used";
constexpr std::array<const char*, 4> metricKeys{latenciesKey, bestStreakKey, damageTakenKey, suppliesUsedKey};

// A JSON number as a whole number, the fraction cut off; nothing for
// non-numbers (booleans included) and for values a signed 64-bit integer cannot hold.
std::optional<std::int64_t> wholeNumber(const Json& value) {
    // Unsigned has to be tested first: nlohmann's is_number_integer is also true for unsigned
    // numbers, so a value such as 2^63 would otherwise be converted without the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = std::trunc(value.get<double>());
        // 2^63 is exactly representable; anything at or past it (or NaN) does not fit.
        constexpr double limit = 9223372036854775808.0;
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too; casting a double outside the range would be undefined behaviour.
        if (!(number >= -limit && number < limit)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

// A missing key, a non-number and a number too large for 64 bits all count as 0, as does a
// negative one: 3.9 gives 3, while -2 and true give 0.
std::int64_t lenientCount(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return 0;
    }
    return std::max<std::int64_t>(0, wholeNumber(*it).value_or(0));
}

}  // namespace

SimResultMetrics SimResultMetrics::make(std::vector<std::int64_t> switchLatenciesMs, std::int64_t bestStreak,
                                        std::int64_t damageTaken, std::int64_t suppliesUsed) {
    return SimResultMetrics{std::move(switchLatenciesMs), std::max<std::int64_t>(0, bestStreak),
                            std::max<std::int64_t>(0, damageTaken), std::max<std::int64_t>(0, suppliesUsed)};
}

std::string SimResultMetrics::merging(std::string_view baseJSON) const {
    Json object = Json::object();
    if (auto parsed = json::tryParse(baseJSON); parsed && parsed->is_object()) {
        object = std::move(*parsed);
    }
    // Assignment overwrites, so an older value under one of these keys in the base is replaced,
    // not added to.
    object[latenciesKey] = switchLatenciesMs;
    object[bestStreakKey] = bestStreak;
    object[damageTakenKey] = damageTaken;
    object[suppliesUsedKey] = suppliesUsed;
    return json::dumpCompact(object);
}

std::string SimResultMetrics::encodeJSONString() const { return merging("{}"); }

std::optional<SimResultMetrics> SimResultMetrics::decode(std::string_view text) {
    const auto parsed = json::tryParse(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const Json& object = *parsed;
    // Presence alone decides, not the value: {"best_streak": null} gives metrics that are all
    // zero, while {} gives none.
    const bool hasAnyKey =
        std::any_of(metricKeys.begin(), metricKeys.end(), [&](const char* key) { return object.contains(key); });
    if (!hasAnyKey) {
        return std::nullopt;
    }
    SimResultMetrics metrics;
    // Without an array the list stays empty. Unusable elements are dropped and the rest close up,
    // so [120, "x", 80.7] gives 120 and 80; negative latencies are kept.
    if (const auto it = object.find(latenciesKey); it != object.end() && it->is_array()) {
        for (const Json& element : *it) {
            if (auto latency = wholeNumber(element)) {
                metrics.switchLatenciesMs.push_back(*latency);
            }
        }
    }
    metrics.bestStreak = lenientCount(object, bestStreakKey);
    metrics.damageTaken = lenientCount(object, damageTakenKey);
    metrics.suppliesUsed = lenientCount(object, suppliesUsedKey);
    return metrics;
}

nlohmann::ordered_json SimResultMetrics::toJson() const {
    nlohmann::ordered_json object;
    object[latenciesKey] = switchLatenciesMs;
    object[bestStreakKey] = bestStreak;
    object[damageTakenKey] = damageTaken;
    object[suppliesUsedKey] = suppliesUsed;
    return object;
}

SimResultMetrics SimResultMetrics::fromJson(const Json& object) {
    json::requireObject(object, "metrics");
    SimResultMetrics metrics;
    for (const Json& element : json::requireArray(json::requireMember(object, latenciesKey), latenciesKey)) {
        metrics.switchLatenciesMs.push_back(json::asInt(element, latenciesKey));
    }
    metrics.bestStreak = json::requireInt(object, bestStreakKey);
    metrics.damageTaken = json::requireInt(object, damageTakenKey);
    metrics.suppliesUsed = json::requireInt(object, suppliesUsedKey);
    return metrics;
}

}  // namespace orvane
