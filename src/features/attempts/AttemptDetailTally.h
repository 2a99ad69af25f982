#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What the attempt trends count of one attempt's rows, counted once when its
// detail is read: a refresh after a post counts only the attempt it touched,
// not the thousands of impacts of every attempt shown (`AttemptAnalyzer::tally`).
struct AttemptDetailTally {
    struct StyleCount {
        std::string key;  // the attack style lower-cased, "unknown" without one
        std::int64_t correct = 0;
        std::int64_t total = 0;

        friend bool operator==(const StyleCount&, const StyleCount&) = default;
    };
    std::int64_t prayerCorrect = 0;
    std::int64_t prayerTotal = 0;
    std::vector<StyleCount> styles;  // in the order first met
    // The supply quantities summed (saturating); absent without supply uses.
    std::optional<std::int64_t> suppliesUsed;

    friend bool operator==(const AttemptDetailTally&, const AttemptDetailTally&) = default;
};

}  // namespace orvane
