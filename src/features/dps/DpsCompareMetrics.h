#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/dps/DpsCompareMetricKey.h"
#include "features/dps/DpsLaneMetrics.h"
#include "features/dps/DpsMetricDelta.h"

namespace orvane {

// How compare lanes differ from lane A, and the texts the compare view shows
// of them. Every figure uses C formats, whatever the user's locale.
namespace DpsCompareMetrics {

inline constexpr const char* noMetricsText = "Pick a target and weapon to score this lane.";
inline constexpr const char* summaryTitle = "Delta vs A";
inline constexpr const char* summaryDetail = "Sticky";
inline constexpr const char* summaryEmptyText = "Enter loadouts on A and B to see deltas.";

struct Chip {
    DpsCompareMetricKey key;
    std::string label;
    std::string value;
    int advantageSign = 0;

    friend bool operator==(const Chip&, const Chip&) = default;
};

struct MetricLine {
    std::string label;
    std::string value;

    friend bool operator==(const MetricLine&, const MetricLine&) = default;
};

// `to` minus `from`, field by field.
DpsMetricDelta delta(const DpsLaneMetrics& from, const DpsLaneMetrics& to);
// Only when both lanes have figures.
std::optional<DpsMetricDelta> deltaIfBoth(const std::optional<DpsLaneMetrics>& from,
                                          const std::optional<DpsLaneMetrics>& to);
// +1 when the difference favours the `to` lane, -1 when it favours `from`,
// 0 within 1e-9 or without a TTK difference. A shorter kill is the advantage.
int advantageSign(DpsCompareMetricKey key, const DpsMetricDelta& delta);
// Nothing only for TTK without a TTK difference. The text reads zero below
// half a unit of its last digit, so it can read "0.00" beside a sign.
std::optional<std::string> formatChip(DpsCompareMetricKey key, const DpsMetricDelta& delta);
// The chip row: one chip per key that has a text, in the keys' order.
std::vector<Chip> chips(const DpsMetricDelta& delta,
                        std::span<const DpsCompareMetricKey> keys = allDpsCompareMetricKeys);
// "Max hit", "Accuracy", "DPS" and, with a positive TTK, "TTK".
std::vector<MetricLine> metricLines(const DpsLaneMetrics& metrics);

}  // namespace DpsCompareMetrics

}  // namespace orvane
