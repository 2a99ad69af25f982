/*
 * Builds the texts and unit prices of a method's detail sheet without keeping any state. The
 * profit line runs the estimator once, then joins the guide band with two parts that both read
 * that one estimate. Unit prices follow the estimator's choice of price side and its tax, so table
 * rows agree with the total. The history line takes the summary chosen by personalSummary, and
 * noHistoryText covers the case where there is none.
 */
#include "features/money/MoneyMethodDetailText.h"

#include <chrono>
#include <cstdio>

#include "features/money/MoneyMakingPageText.h"
#include "features/money/MoneyMethodPersonalRates.h"
#include "features/money/MoneyMethodProfitEstimator.h"
#include "features/prices/GrandExchangeTax.h"
#include "kit/GPFormatter.h"
#include "records/money/MoneyMethodDerivedValues.h"

namespace orvane {

std::string MoneyMethodDetailText::subtitle(const GameMoneyMethod& method) {
    std::string text =
        MoneyMakingPageText::categoryLabel(method.category) + " \u00b7 " + std::string(label(method.intensity));
    if (method.ironmanOk) {
        text += " \u00b7 Ironman OK";
    }
    return text;
}

std::string MoneyMethodDetailText::stepsDetail(const MoneyMethodDetail& detail) {
    return detail.steps.empty() ? "Pending" : std::to_string(detail.steps.size());
}

std::vector<std::string> MoneyMethodDetailText::stepLines(const MoneyMethodDetail& detail) {
    std::vector<std::string> lines;
    lines.reserve(detail.steps.size());
    for (std::size_t i = 0; i < detail.steps.size(); ++i) {
        lines.push_back(std::to_string(i + 1) + ". " + detail.steps[i]);
    }
    return lines;
}

std::string MoneyMethodDetailText::ioDetail(const MoneyMethodDetail& detail) {
    return detail.kind == MoneyMethodDetailKind::band ? "Band" : "Live prices";
}

std::string MoneyMethodDetailText::quantityPerHour(double quantity) {
    char buffer[64];
    // Two fixed decimals are printed and then trimmed: 0.5 becomes "0.50" and then "0.5", while
    // 1200 becomes "1200.00", "1200." and finally "1200".
    std::snprintf(buffer, sizeof buffer, "%.2f", quantity);
    std::string text(buffer);
    // Trimming runs only when there is a dot. Otherwise the zeros of a whole number would be
    // eaten, and the dot also guarantees that the loop stops before the text is empty.
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A tiny negative such as -0.001 prints as "-0.00", which trims down to "-0".
    if (text == "-0") {
        text = "0";
    }
    return text + "/hr";
}

std::optional<std::int64_t> MoneyMethodDetailText::unitPrice(std::int64_t itemID,
                                                             const std::map<std::int64_t, CachedPrice>& prices,
                                                             bool sellSide) {
    const auto found = prices.find(itemID);
    if (found == prices.end()) {
        return std::nullopt;
    }
    const auto& price = found->second;
    if (!sellSide) {
        // The test is for presence, not for value, so a stored price of 0 is used and doesn't fall
        // back to the high.
        return price.low ? price.low : price.high;
    }
    const auto unit = price.high ? price.high : price.low;
    if (!unit) {
        return std::nullopt;
    }
    // The tax comes off one unit, before any quantity is applied, and also when the low price had
    // to stand in for a missing high. The item ID is passed because the tax call takes it along
    // with the price.
    return GrandExchangeTax::proceedsAfterTax(*unit, itemID);
}

std::string MoneyMethodDetailText::unitPriceText(const std::optional<std::int64_t>& price) {
    return price ? GPFormatter::string(*price) : "Unpriced";
}

std::string MoneyMethodDetailText::estimatePart(const std::optional<MoneyMethodProfitEstimate>& estimate) {
    // No estimate means a band detail, or one with neither inputs nor outputs.
    if (!estimate) {
        return "at current prices \u2014 n/a (no IO prices)";
    }
    // The estimate then covers only the priced lines and could mislead in either direction, so the
    // number of unpriced items is shown in place of the figure.
    if (!estimate->unpricedItemIDs.empty()) {
        return "at current prices incomplete (" + std::to_string(estimate->unpricedItemIDs.size()) + " unpriced)";
    }
    return "at current prices \u2248 " + GPFormatter::gpPerHour(estimate->gpPerHour);
}

std::string MoneyMethodDetailText::agePart(const std::optional<MoneyMethodProfitEstimate>& estimate, Instant now) {
    // An estimate can exist without a fetch time, when none of its items had a price.
    if (!estimate || !estimate->oldestFetch) {
        return "prices not loaded";
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *estimate->oldestFetch).count();
    // Division drops the remainder, so 179 seconds reads as 2m. A fetch time later than now counts
    // as 0 minutes.
    const auto minutes = seconds > 0 ? seconds / 60 : 0;
    return "prices cached " + std::to_string(minutes) + "m ago";
}

std::string MoneyMethodDetailText::profitLine(const GameMoneyMethod& method, const MoneyMethodDetail& detail,
                                              const std::map<std::int64_t, CachedPrice>& prices, Instant now) {
    // Computed once and handed to both parts, so the figure and the age describe the same prices.
    const auto estimate = MoneyMethodProfitEstimator::currentGPPerHour(detail, prices);
    return "Guide band " + MoneyMakingPageText::bandText(method.gpHrLow, method.gpHrHigh) + " \u00b7 " +
           estimatePart(estimate) + " \u00b7 " + agePart(estimate, now);
}

std::optional<MoneyMethodPersonalSummary> MoneyMethodDetailText::personalSummary(
    const RankedMoneyMethod& ranked, const std::vector<MethodSessionStat>& stats) {
    // Summarizing gives nothing only for an empty session list, so the ranking's summary serves
    // until sessions are loaded, or when there are none.
    if (auto loaded = MoneyMethodPersonalRates::summarize(stats, ranked.method.name, ranked.method.sources.npcNames)) {
        return loaded;
    }
    return ranked.personalSummary;
}

std::string MoneyMethodDetailText::historyLine(const MoneyMethodPersonalSummary& summary,
                                               const GameMoneyMethod& method) {
    char hours[64];
    // One decimal is enough here: 3.46 hours prints as "3.5h", where std::to_string would give six
    // decimals.
    std::snprintf(hours, sizeof hours, "%.1fh", summary.totalHours);
    return "You've done this ~" + std::to_string(summary.sessionCount) + " sessions \u00b7 " + hours +
           " \u00b7 your median " + GPFormatter::gpPerHour(summary.medianGPPerHour) + " vs guide " +
           MoneyMakingPageText::bandText(method.gpHrLow, method.gpHrHigh);
}

std::string MoneyMethodDetailText::noHistoryText(const GameMoneyMethod& method) {
    const auto& names = method.sources.npcNames;
    // Without NPC names there is nothing to list as awaiting a match, so the text points to
    // tagging or bank snapshots.
    if (names.empty()) {
        return "No automatic rate \u2014 tag a session or enable bank snapshots.";
    }
    std::string text = "No matched sessions yet for ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : ", ") + names[i];
    }
    return text + ".";
}

}  // namespace orvane
