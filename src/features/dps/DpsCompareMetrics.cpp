/*
 * Subtracts one lane's figures from another's and turns the differences into signs and short
 * texts. delta produces the difference that formatChip words and advantageSign judges, and chips
 * puts both results side by side for each key. metricLines takes a separate path and words one
 * lane's own figures. The functions keep no state, so they can be called in any order.
 */
#include "features/dps/DpsCompareMetrics.h"

#include <cmath>

#include <fmt/format.h>

#include "features/dps/DpsResultsContent.h"

namespace orvane::DpsCompareMetrics {

namespace {

constexpr double kCompareTolerance = 1e-9;

// An explicit sign and `digits` decimals; no sign when it would round to zero.
std::string compareSignedDecimal(double value, int digits, std::string_view suffix) {
    // Half a unit of the last shown digit. With two digits it is 0.005, so -0.004 gives "0.00"
    // where plain formatting would give "-0.00".
    const double threshold = 0.5 * std::pow(10.0, -digits);
    if (std::abs(value) < threshold) {
        std::string text = "0";
        if (digits > 0) {
            text += "." + std::string(static_cast<std::size_t>(digits), '0');
        }
        return text + std::string(suffix);
    }
    return fmt::format("{:+.{}f}{}", value, digits, suffix);
}

int compareSignOf(double value) {
    if (std::abs(value) < kCompareTolerance) {
        return 0;
    }
    return value > 0 ? 1 : -1;
}

}  // namespace

DpsMetricDelta delta(const DpsLaneMetrics& from, const DpsLaneMetrics& to) {
    DpsMetricDelta difference;
    difference.maxHit = to.maxHit - from.maxHit;
    difference.accuracy = to.accuracy - from.accuracy;
    difference.dps = to.dps - from.dps;
    // Only two known times can be subtracted; otherwise the field keeps its default.
    if (from.ttkSeconds && to.ttkSeconds) {
        difference.ttkSeconds = *to.ttkSeconds - *from.ttkSeconds;
    }
    return difference;
}

std::optional<DpsMetricDelta> deltaIfBoth(const std::optional<DpsLaneMetrics>& from,
                                          const std::optional<DpsLaneMetrics>& to) {
    if (!from || !to) {
        return std::nullopt;
    }
    return delta(*from, *to);
}

int advantageSign(DpsCompareMetricKey key, const DpsMetricDelta& delta) {
    switch (key) {
        case DpsCompareMetricKey::maxHit:
            // Compared exactly, without the tolerance the fractional figures get.
            return delta.maxHit == 0 ? 0 : (delta.maxHit > 0 ? 1 : -1);
        case DpsCompareMetricKey::accuracy:
            return compareSignOf(delta.accuracy);
        case DpsCompareMetricKey::dps:
            return compareSignOf(delta.dps);
        case DpsCompareMetricKey::ttk:
            // Negated because less time is better: a change of -2 seconds has sign -1 and so comes
            // out as +1.
            return delta.ttkSeconds ? -compareSignOf(*delta.ttkSeconds) : 0;
    }
    return 0;
}

std::optional<std::string> formatChip(DpsCompareMetricKey key, const DpsMetricDelta& delta) {
    switch (key) {
        case DpsCompareMetricKey::maxHit:
            // A negative number brings its own minus and zero stays a bare "0", so just the
            // positive case needs a sign added.
            return delta.maxHit >= 1 ? fmt::format("+{}", delta.maxHit) : fmt::format("{}", delta.maxHit);
        case DpsCompareMetricKey::accuracy: {
            const double points = delta.accuracy * 100;
            // Accuracy is a fraction shown in percentage points: 0.0123 becomes "+1.2%". Anything
            // under 0.05 points would round to a signed zero such as "-0.0%".
            if (std::abs(points) < 0.05) {
                return std::string("0.0%");
            }
            return fmt::format("{:+.1f}%", points);
        }
        case DpsCompareMetricKey::dps:
            return compareSignedDecimal(delta.dps, 2, "");
        case DpsCompareMetricKey::ttk:
            if (!delta.ttkSeconds) {
                return std::nullopt;
            }
            return compareSignedDecimal(*delta.ttkSeconds, 1, "s");
    }
    return std::nullopt;
}

std::vector<Chip> chips(const DpsMetricDelta& delta, std::span<const DpsCompareMetricKey> keys) {
    std::vector<Chip> row;
    for (const auto key : keys) {
        if (auto text = formatChip(key, delta)) {
            row.push_back({key, std::string(chipLabel(key)), std::move(*text), advantageSign(key, delta)});
        }
    }
    return row;
}

std::vector<MetricLine> metricLines(const DpsLaneMetrics& metrics) {
    std::vector<MetricLine> lines{
        {"Max hit", fmt::format("{}", metrics.maxHit)},
        {"Accuracy", fmt::format("{:.1f}%", metrics.accuracy * 100)},
        {"DPS", fmt::format("{:.2f}", metrics.dps)},
    };
    // The engine reports 0 when it has no kill time, so zero must not appear as a duration.
    if (metrics.ttkSeconds && *metrics.ttkSeconds > 0) {
        lines.push_back({"TTK", formatTTK(*metrics.ttkSeconds)});
    }
    return lines;
}

}  // namespace orvane::DpsCompareMetrics
