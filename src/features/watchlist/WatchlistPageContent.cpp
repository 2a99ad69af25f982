/*
 * Turns prices, typed text and stored price points into what the page displays, through static
 * functions that hold no state. The margin line and the fact rows take tax and ROI from the same
 * helpers, so their figures agree. readThreshold() is a small parser that works from the outside
 * in: spaces, suffix, whole part, fraction, then scaling in integers. The chart functions filter
 * the same points by their own tests, so their results can differ in length.
 */
#include "features/watchlist/WatchlistPageContent.h"

#include <fmt/format.h>

#include "features/prices/GrandExchangeTax.h"
#include "features/wiki/WikiSupport.h"
#include "kit/GPFormatter.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

namespace {

constexpr std::string_view watchlistMiddleDot = " \u00b7 ";

std::string watchlistRoiText(double percent) { return fmt::format("{:.1f}%", percent); }

}  // namespace

std::string WatchlistPageContent::marginLine(std::int64_t high, std::int64_t low, std::int64_t itemID,
                                             std::optional<std::int64_t> buyLimit,
                                             const LocalizedFormatter& formatter) {
    const std::int64_t postTax = GrandExchangeTax::postTaxMargin(high, low, itemID);
    std::string line = "Margin " + GPFormatter::string(high - low);
    line += watchlistMiddleDot;
    line += "post-tax " + GPFormatter::string(postTax);
    // The separator is added inside the condition, so a missing part leaves no stray dot.
    if (const auto roi = GrandExchangeTax::roiPercent(high, low, itemID)) {
        line += watchlistMiddleDot;
        line += "ROI " + watchlistRoiText(*roi);
    }
    if (buyLimit) {
        line += watchlistMiddleDot;
        line += "BL " + formatter.grouped(*buyLimit);
    }
    return line;
}

// Integer arithmetic keeps the amount exact. "1.4b" gives multiplier 1,000,000,000, whole "1" and
// fraction "4": 1,000,000,000 + 4 × 100,000,000 = 1,400,000,000. A sign is not accepted, so no
// amount is negative.
WatchlistPageContent::ThresholdEntry WatchlistPageContent::readThreshold(std::string_view text) {
    using Kind = ThresholdEntry::Kind;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // Blank text is the `empty` kind, distinct from a typed "0", which is an amount of 0.
    if (text.empty()) {
        return {};
    }
    const ThresholdEntry refused{Kind::refused, 0};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    std::int64_t multiplier = 1;
    // How many decimals the suffix can turn into whole coins: with k, "1.234k" is 1,234 coins
    // while "1.2345k" is refused.
    int scaleDigits = 0;
    switch (text.back()) {
        case 'k':
        case 'K':
            multiplier = 1'000;
            scaleDigits = 3;
            break;
        case 'm':
        case 'M':
            multiplier = 1'000'000;
            scaleDigits = 6;
            break;
        case 'b':
        case 'B':
            multiplier = 1'000'000'000;
            scaleDigits = 9;
            break;
        default:
            break;
    }
    if (multiplier != 1) {
        text.remove_suffix(1);
        // Allows "250 k". A lone "k" leaves nothing here and is refused for lacking a whole part.
        while (!text.empty() && isSpace(text.back())) {
            text.remove_suffix(1);
        }
    }

    // The whole part: plain digits, or groups of three after a lead of one to three.
    std::string whole;
    std::size_t at = 0;
    // Digits since the start or the last comma.
    std::size_t groupLength = 0;
    bool grouped = false;
    for (; at < text.size() && (isDigit(text[at]) || text[at] == ','); ++at) {
        if (text[at] == ',') {
            // Judges the group that this comma closes: "1234,567" fails with a lead of four,
            // "1,23,456" at its second comma with a group of two.
            if (whole.empty() || (grouped ? groupLength != 3 : groupLength > 3)) {
                return refused;
            }
            grouped = true;
            groupLength = 0;
        } else {
            whole.push_back(text[at]);
            ++groupLength;
        }
    }
    // No comma closes the last group, so it is checked here: "12,50" ends on two digits.
    if (whole.empty() || (grouped && groupLength != 3)) {
        return refused;
    }
    std::string fraction;
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && isDigit(text[at]); ++at) {
            fraction.push_back(text[at]);
        }
        if (fraction.empty()) {
            return refused;
        }
    }
    // Catches leftovers such as "12x" or "1.2.3".
    if (at != text.size()) {
        return refused;
    }
    // Trailing zeros of the fraction change nothing; what is left must fit the suffix.
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Without a suffix "5.0" passes as 5 and "5.5" is refused. The limit also keeps `unit` below
    // from reaching zero.
    if (static_cast<int>(fraction.size()) > scaleDigits) {
        return refused;
    }
    std::int64_t amount = 0;
    for (const char digit : whole) {
        // The builtins return true on overflow, so an overlong number is refused instead of
        // wrapping.
        if (__builtin_mul_overflow(amount, 10, &amount) || __builtin_add_overflow(amount, digit - '0', &amount)) {
            return refused;
        }
    }
    if (__builtin_mul_overflow(amount, multiplier, &amount)) {
        return refused;
    }
    std::int64_t part = 0;
    std::int64_t unit = multiplier;
    for (const char digit : fraction) {
        // For "0.25m" the unit goes 100,000 then 10,000, adding 200,000 and 50,000. The sum stays
        // below one multiplier, so it cannot overflow by itself.
        unit /= 10;
        part += (digit - '0') * unit;
    }
    // The fraction alone can tip a fitting whole part over the limit, as in "9223372036.9b".
    if (__builtin_add_overflow(amount, part, &amount)) {
        return refused;
    }
    return {Kind::amount, amount};
}

int WatchlistPageContent::gridColumnCount(int width) { return width >= twoColumnMinimumWidth ? 2 : 1; }

std::vector<WatchlistFactRow> WatchlistPageContent::factRows(std::int64_t high, std::int64_t low, std::int64_t itemID) {
    const std::int64_t tax = GrandExchangeTax::taxPerItem(high, itemID);
    std::vector<WatchlistFactRow> rows{
        {"Buy (high)", GPFormatter::string(high)},
        {"Sell (low)", GPFormatter::string(low)},
        {"Margin", GPFormatter::string(high - low)},
        {"Post-tax margin", GPFormatter::string(GrandExchangeTax::postTaxMargin(high, low, itemID))},
    };
    // Added before the tax row to keep the order, so callers get five or six rows.
    if (const auto roi = GrandExchangeTax::roiPercent(high, low, itemID)) {
        rows.push_back({"ROI", watchlistRoiText(*roi)});
    }
    rows.push_back({"GE tax / item", GPFormatter::string(tax)});
    return rows;
}

std::string WatchlistPageContent::buyLimitCaption(std::optional<std::int64_t> buyLimit,
                                                  const LocalizedFormatter& formatter) {
    return buyLimit ? "Buy limit " + formatter.grouped(*buyLimit) : std::string("Buy limit unknown");
}

std::vector<double> WatchlistPageContent::sparklinePoints(const std::vector<PriceTimeseriesPoint>& points) {
    std::vector<double> values;
    values.reserve(points.size());
    // Points without a value are skipped and timestamps dropped, so gaps close up.
    for (const auto& point : points) {
        if (const auto value = point.chartValue()) {
            values.push_back(*value);
        }
    }
    return values;
}

std::vector<TimeSeriesPoint> WatchlistPageContent::chartSeries(const std::vector<PriceTimeseriesPoint>& points) {
    std::vector<TimeSeriesPoint> series;
    series.reserve(points.size());
    for (const auto& point : points) {
        if (const auto value = point.chartValue()) {
            series.push_back({point.timestamp, *value});
        }
    }
    return series;
}

std::vector<OrvaneTimeSeriesBandPoint> WatchlistPageContent::chartBands(
    const std::vector<PriceTimeseriesPoint>& points) {
    std::vector<OrvaneTimeSeriesBandPoint> bands;
    for (const auto& point : points) {
        if (point.avgHighPrice && point.avgLowPrice) {
            // The band point takes the low value before the high one.
            bands.push_back(
                {point.timestamp, static_cast<double>(*point.avgLowPrice), static_cast<double>(*point.avgHighPrice)});
        }
    }
    return bands;
}

std::optional<std::int64_t> WatchlistPageContent::latestVolume(const std::vector<PriceTimeseriesPoint>& points) {
    // Only the last point is asked; earlier ones are no fallback when it has no volume.
    return points.empty() ? std::nullopt : points.back().totalVolume();
}

std::string WatchlistPageContent::itemLookupURL(std::int64_t itemID) {
    return WikiSupport::origin() + "/w/Special:Lookup?type=item&id=" + std::to_string(itemID);
}

}  // namespace orvane
