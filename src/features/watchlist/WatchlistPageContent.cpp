#include "features/watchlist/WatchlistPageContent.h"

#include <fmt/format.h>

#include "features/hiscores/ToolNumberText.h"
#include "features/prices/GrandExchangeTax.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/StrictInteger.h"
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

std::optional<std::int64_t> WatchlistPageContent::threshold(std::string_view text) {
    const std::string kept = ToolNumberText::keptNumerals(text);
    if (kept.empty()) {
        return std::nullopt;
    }
    // Only ASCII digits parse; the range check refuses 20-digit numbers.
    return StrictInteger::parse(kept);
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
            bands.push_back(
                {point.timestamp, static_cast<double>(*point.avgLowPrice), static_cast<double>(*point.avgHighPrice)});
        }
    }
    return bands;
}

std::optional<std::int64_t> WatchlistPageContent::latestVolume(const std::vector<PriceTimeseriesPoint>& points) {
    return points.empty() ? std::nullopt : points.back().totalVolume();
}

std::string WatchlistPageContent::itemLookupURL(std::int64_t itemID) {
    return WikiSupport::origin() + "/w/Special:Lookup?type=item&id=" + std::to_string(itemID);
}

}  // namespace orvane
