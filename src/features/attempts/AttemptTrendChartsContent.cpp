/*
 * Derives chart captions, the per-section lines and the column count from trend data that has
 * already been computed. Each sentence method first handles the lack of its input with a fallback
 * text, so it can be called on empty trend data. The methods share no state and may be called in
 * any order.
 */
#include "features/attempts/AttemptTrendChartsContent.h"

#include <fmt/format.h>

#include <unordered_map>

namespace orvane {

std::string AttemptTrendChartsContent::waveSentence(const AttemptTrendData& data,
                                                    std::optional<std::int64_t> personalBestWave) {
    if (!personalBestWave) {
        return data.summarySentence;
    }
    return fmt::format("{} PB line at wave {}.", data.summarySentence, *personalBestWave);
}

std::string AttemptTrendChartsContent::deathSentence(const AttemptTrendData& data) {
    const AttemptDeathWaveBucket* busiest = nullptr;
    for (const AttemptDeathWaveBucket& bucket : data.deathWaves) {
        // The strict comparison keeps the earlier bucket on a tie: counts 2, 5, 5 pick the second.
        if (busiest == nullptr || bucket.count > busiest->count) {
            busiest = &bucket;
        }
    }
    if (busiest == nullptr) {
        return "Completed runs and death events will populate this chart.";
    }
    return fmt::format("Most deaths are in {} ({}).", busiest->label, busiest->count);
}

std::string AttemptTrendChartsContent::supplySentence(const AttemptTrendData& data) {
    if (data.supplyEfficiency.empty()) {
        return "Supply-use events are required for an efficiency line.";
    }
    // fmt ignores the C locale unless asked, so a German session still writes "0.50".
    return fmt::format("Latest: {:.2f} supplies per wave; lower is more efficient.",
                       data.supplyEfficiency.back().value);
}

std::string AttemptTrendChartsContent::prayerSentence(const AttemptTrendData& data) {
    std::int64_t correct = 0;
    std::int64_t total = 0;
    for (const AttemptPrayerStyleSummary& style : data.prayerByStyle) {
        correct += style.correct;
        total += style.total;
    }
    // Styles may be present with nothing measured, so the sum is tested rather than the list.
    if (total < 1) {
        return "Verified impact events are required for prayer accuracy.";
    }
    return fmt::format("{} of {} measured impacts were protected correctly.", correct, total);
}

std::vector<AttemptTrendChartsContent::SectionLine> AttemptTrendChartsContent::splitLines(
    const AttemptTrendData& data) {
    std::vector<SectionLine> lines;
    std::unordered_map<std::string, std::size_t> lineOfSection;
    for (const AttemptSplitTrendPoint& point : data.splits) {
        // The map holds the index of a section's line, which stays valid while the vector grows.
        // For a new section, lines.size() is the slot the push below fills; for a known one the
        // stored index is kept. Sections A, B, A give two lines, with two points in A.
        const auto [it, inserted] = lineOfSection.try_emplace(point.section, lines.size());
        if (inserted) {
            lines.push_back({point.section, {}});
        }
        lines[it->second].points.emplace_back(point.attemptNumber, point.seconds);
    }
    return lines;
}

std::optional<std::string> AttemptTrendChartsContent::personalBestAnnotation(
    std::optional<std::int64_t> personalBestWave) {
    if (!personalBestWave) {
        return std::nullopt;
    }
    return fmt::format("PB {}", *personalBestWave);
}

// The threshold is 2 * 300 + 16 = 616: a width of 616 gives two columns, 615 gives one.
int AttemptTrendChartsContent::gridColumnCount(int availableWidth) {
    return availableWidth >= 2 * minimumColumnWidth + columnSpacing ? 2 : 1;
}

}  // namespace orvane
