#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/attempts/AttemptSplitCompareResult.h"
#include "features/attempts/AttemptTrendSummary.h"
#include "features/sessions/ShareCardKind.h"
#include "kit/ColorToken.h"

namespace orvane {

class LocalizedFormatter;

// What the split comparison panel and its table show: the verdict, the
// facts chips, the cell texts, the delta colour and the row banding.
struct AttemptSplitCompareContent {
    static constexpr std::string_view title = "Split compare";
    static constexpr std::string_view shareTitle = "Share trend";
    static constexpr std::string_view noRowsHint = "Split timing appears after wave markers land on both runs.";
    static constexpr std::string_view sectionColumn = "Section";
    static constexpr std::string_view bestColumn = "Best";
    static constexpr std::string_view latestColumn = "Latest";
    static constexpr std::string_view deltaColumn = "\u0394";

    struct Chip {
        std::string title;
        std::string value;
        friend bool operator==(const Chip&, const Chip&) = default;
    };

    static std::string verdict(const AttemptSplitCompareResult& result, std::string_view encounterTitle);
    // "PB wave", "Best" and "Latest", the dates in the formatter's locale.
    static std::vector<Chip> chips(const AttemptSplitCompareResult& result, const LocalizedFormatter& formatter);
    // The card the share button opens, carrying the summary as it stands.
    static ShareCardKind shareKind(std::string_view encounterTitle, const AttemptTrendSummary& summary);

    // Latest minus best when both runs have a time; absent otherwise.
    static std::optional<double> delta(const AttemptSplitCompareRow& row);
    static std::string bestText(const AttemptSplitCompareRow& row);
    static std::string latestText(const AttemptSplitCompareRow& row);
    static std::string deltaText(const AttemptSplitCompareRow& row);
    // Moss when the latest run was at least 0.05 s faster, amber when as much
    // slower, the secondary text colour otherwise.
    static ColorToken deltaColor(std::optional<double> delta);
    // Rows 0, 2, 4 … lie on the inset band.
    static bool isBanded(std::size_t position) { return position % 2 == 0; }
};

}  // namespace orvane
