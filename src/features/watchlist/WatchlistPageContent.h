#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/watchlist/WatchlistFactRow.h"
#include "kit/TimeSeries.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/PriceTimeseriesPoint.h"

namespace orvane {

class LocalizedFormatter;

// What the watchlist page and the item detail sheet show, computed without
// widgets: the margin line, the typed threshold, the grid's columns, the
// price facts, the charted series and the wiki lookup address.
class WatchlistPageContent {
public:
    WatchlistPageContent() = delete;

    // The grid's two columns need this much width.
    static constexpr int twoColumnMinimumWidth = 720;

    // "Margin 200 gp · post-tax 176 gp · ROI 17.6% · BL 10,000": no ROI part
    // when `low` is below 1, no buy-limit part when it is unknown.
    static std::string marginLine(std::int64_t high, std::int64_t low, std::int64_t itemID,
                                  std::optional<std::int64_t> buyLimit, const LocalizedFormatter& formatter);
    // A typed threshold: nothing (clears it), an amount of coins, or text
    // that is refused and stores nothing.
    struct ThresholdEntry {
        enum class Kind { empty, amount, refused };
        Kind kind = Kind::empty;
        std::int64_t amount = 0;
        friend bool operator==(const ThresholdEntry&, const ThresholdEntry&) = default;
    };
    // Whole coins as the game writes them: digits, optionally grouped by
    // commas in threes, or a decimal amount with k, m or b ("1.4b", "250k",
    // "12,500"); spaces around are ignored. Anything else, a fraction of a
    // coin or more than 64 bits is refused.
    static ThresholdEntry readThreshold(std::string_view text);
    static constexpr const char* thresholdRefusedText =
        "Not saved: type whole coins, or an amount with k, m or b (250k, 1.4b).";
    // 2 from 720 px, else 1.
    static int gridColumnCount(int width);
    // Buy, Sell, Margin, Post-tax margin, ROI (only when `low` is at least 1)
    // and the tax per item, every gold figure through the GP formatter.
    static std::vector<WatchlistFactRow> factRows(std::int64_t high, std::int64_t low, std::int64_t itemID);
    // "Buy limit 10,000", or "Buy limit unknown".
    static std::string buyLimitCaption(std::optional<std::int64_t> buyLimit, const LocalizedFormatter& formatter);
    // The chart value of every stored point that has one, in stored order.
    static std::vector<double> sparklinePoints(const std::vector<PriceTimeseriesPoint>& points);
    static std::vector<TimeSeriesPoint> chartSeries(const std::vector<PriceTimeseriesPoint>& points);
    // A band point for every stored point with both averages.
    static std::vector<OrvaneTimeSeriesBandPoint> chartBands(const std::vector<PriceTimeseriesPoint>& points);
    // The last stored point's traded volume; none without points or trades.
    static std::optional<std::int64_t> latestVolume(const std::vector<PriceTimeseriesPoint>& points);
    // The wiki's item lookup page: "<origin>/w/Special:Lookup?type=item&id=<id>".
    static std::string itemLookupURL(std::int64_t itemID);
};

}  // namespace orvane
