#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/attempts/AttemptTrendData.h"

namespace orvane {

// The texts of the five trend chart panels, computed from the trend data and
// the personal-best wave; the panels show them verbatim.
struct AttemptTrendChartsContent {
    static constexpr std::string_view manualNote = "Charts include manually logged attempts.";

    static constexpr std::string_view waveTitle = "Wave reached";
    static constexpr std::string_view deathTitle = "Death waves";
    static constexpr std::string_view splitTitle = "Section splits";
    static constexpr std::string_view supplyTitle = "Supply efficiency";
    static constexpr std::string_view prayerTitle = "Prayer accuracy";

    static constexpr std::string_view waveEmpty = "Wave depth has not been captured yet.";
    static constexpr std::string_view deathEmpty = "No death waves recorded.";
    static constexpr std::string_view splitEmpty = "Split timing appears after completed wave markers.";
    static constexpr std::string_view supplyEmpty = "No supply-use events recorded.";
    static constexpr std::string_view prayerEmpty = "No verified prayer impacts recorded.";

    static constexpr std::string_view splitSentenceText =
        "Lower lines mean faster sections; each color is one wave section.";

    // The summary sentence, plus " PB line at wave N." when the wave is known.
    static std::string waveSentence(const AttemptTrendData& data, std::optional<std::int64_t> personalBestWave);
    // The busiest bucket (the first of equals) and its count.
    static std::string deathSentence(const AttemptTrendData& data);
    static std::string splitSentence() { return std::string(splitSentenceText); }
    // The last value with two decimals and a full stop, whatever the locale.
    static std::string supplySentence(const AttemptTrendData& data);
    // Summed over the per-style summaries, not the per-attempt accuracy.
    static std::string prayerSentence(const AttemptTrendData& data);

    // The split points as one line per section, sections in order of first
    // appearance, each line's (attempt number, seconds) in stored order.
    struct SectionLine {
        std::string section;
        std::vector<std::pair<std::int64_t, double>> points;
        friend bool operator==(const SectionLine&, const SectionLine&) = default;
    };
    static std::vector<SectionLine> splitLines(const AttemptTrendData& data);

    // "PB 45" above the personal-best rule, or nothing without one.
    static std::optional<std::string> personalBestAnnotation(std::optional<std::int64_t> personalBestWave);

    // Two columns of at least 300 px and a 16-px gap, or one when narrower.
    static constexpr int minimumColumnWidth = 300;
    static constexpr int columnSpacing = 16;
    static int gridColumnCount(int availableWidth);
};

}  // namespace orvane
