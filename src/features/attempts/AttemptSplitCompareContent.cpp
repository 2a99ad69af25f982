/*
 * Turns a comparison of two attempts into the texts and colour shown for it. The row's difference
 * is the shared step: deltaText formats what delta returns, and deltaColor accepts the same kind
 * of optional seconds, so a row lacking a time yields no difference and the neutral colour.
 * Nothing is stored; each call works from its arguments alone.
 */
#include "features/attempts/AttemptSplitCompareContent.h"

#include <cmath>

#include "features/attempts/AttemptSplitCompare.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

std::string AttemptSplitCompareContent::verdict(const AttemptSplitCompareResult& result,
                                                std::string_view encounterTitle) {
    // Runs are matched by id, not by their times: with equal ids both columns describe one
    // attempt.
    if (result.bestAttempt.id == result.latestAttempt.id) {
        return "Best run is also your latest \u2014 deltas stay at zero until the next attempt";
    }
    return "Best-wave PB vs latest " + std::string(encounterTitle) + " attempt";
}

std::vector<AttemptSplitCompareContent::Chip> AttemptSplitCompareContent::chips(const AttemptSplitCompareResult& result,
                                                                                const LocalizedFormatter& formatter) {
    return {{"PB wave", std::to_string(result.personalBestWave)},
            {"Best", formatter.abbreviatedDateShortTime(result.bestAttempt.startedAt)},
            {"Latest", formatter.abbreviatedDateShortTime(result.latestAttempt.startedAt)}};
}

ShareCardKind AttemptSplitCompareContent::shareKind(std::string_view encounterTitle,
                                                    const AttemptTrendSummary& summary) {
    return ShareCardKind::AttemptTrend{std::string(encounterTitle), summary.attemptCount, summary.bestWave,
                                       summary.medianWave, summary.sentence};
}

std::optional<double> AttemptSplitCompareContent::delta(const AttemptSplitCompareRow& row) {
    if (!row.bestSeconds || !row.latestSeconds) {
        return std::nullopt;
    }
    // Negative means the latest run was faster: 62.0 s best against 60.5 s latest gives -1.5. A
    // single infinite time gives an infinite difference, which is returned.
    const double difference = *row.latestSeconds - *row.bestSeconds;
    // A NaN time, or two infinite ones, leave nothing to compare.
    if (std::isnan(difference)) {
        return std::nullopt;
    }
    return difference;
}

std::string AttemptSplitCompareContent::bestText(const AttemptSplitCompareRow& row) {
    return AttemptSplitCompare::formatSeconds(row.bestSeconds);
}

std::string AttemptSplitCompareContent::latestText(const AttemptSplitCompareRow& row) {
    return AttemptSplitCompare::formatSeconds(row.latestSeconds);
}

std::string AttemptSplitCompareContent::deltaText(const AttemptSplitCompareRow& row) {
    return AttemptSplitCompare::formatDelta(delta(row));
}

ColorToken AttemptSplitCompareContent::deltaColor(std::optional<double> delta) {
    // The negated comparison also sends NaN, which fails any >=, to the neutral colour. A delta of
    // -0.04 is neutral, -0.05 is moss and 0.05 is amber.
    if (!delta || !(std::abs(*delta) >= 0.05)) {
        return ColorToken::textSecondary;
    }
    return *delta < 0 ? ColorToken::accentMoss : ColorToken::accentAmber;
}

}  // namespace orvane
