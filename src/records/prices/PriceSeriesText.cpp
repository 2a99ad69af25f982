/*
 * Writes price points to JSON text and reads them back, with times held as seconds from a fixed
 * reference date. The encoder and seriesPoint must agree on that date and on the key names.
 * Reading is all or nothing: a bad element shows up either as an empty optional from seriesPoint
 * or as a JsonDecodingError, and decode turns both into an empty list.
 */
#include "records/prices/PriceSeriesText.h"

#include <cmath>
#include <optional>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

const Instant seriesReferenceDate{PriceSeriesText::referenceDateSince1970};

void putIfPresent(Json& object, const char* key, const std::optional<std::int64_t>& value) {
    if (value) {
        object[key] = *value;
    }
}

std::optional<PriceTimeseriesPoint> seriesPoint(const Json& element) {
    if (!element.is_object()) {
        return std::nullopt;
    }
    const auto stamp = element.find("timestamp");
    // Whole and fractional numbers both pass; a number written as a string does not.
    if (stamp == element.end() || !stamp->is_number()) {
        return std::nullopt;
    }
    const double seconds = stamp->get<double>();
    // Past a few hundred thousand years an instant no longer fits the clock.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e12) {
        return std::nullopt;
    }
    PriceTimeseriesPoint point;
    // Fractional seconds are rounded to the nearest tick of Instant, since cutting off could move
    // a value that a double holds slightly too low to the tick before.
    point.timestamp =
        seriesReferenceDate + std::chrono::round<Instant::duration>(std::chrono::duration<double>(seconds));
    point.avgHighPrice = json::optionalInt(element, "avgHighPrice");
    point.avgLowPrice = json::optionalInt(element, "avgLowPrice");
    point.highPriceVolume = json::optionalInt(element, "highPriceVolume");
    point.lowPriceVolume = json::optionalInt(element, "lowPriceVolume");
    return point;
}

}  // namespace

std::string PriceSeriesText::encode(const std::vector<PriceTimeseriesPoint>& points) {
    // Starts as an explicit array so that no points give "[]"; a default Json would be written as
    // "null".
    Json array = Json::array();
    for (const auto& point : points) {
        Json element = Json::object();
        // A point at 978307260 seconds since 1970 is stored as 60.0, since the reference date is
        // 978307200.
        element["timestamp"] = std::chrono::duration<double>(point.timestamp - seriesReferenceDate).count();
        putIfPresent(element, "avgHighPrice", point.avgHighPrice);
        putIfPresent(element, "avgLowPrice", point.avgLowPrice);
        putIfPresent(element, "highPriceVolume", point.highPriceVolume);
        putIfPresent(element, "lowPriceVolume", point.lowPriceVolume);
        array.push_back(std::move(element));
    }
    return array.dump();
}

std::vector<PriceTimeseriesPoint> PriceSeriesText::decode(std::string_view text) {
    const auto parsed = json::tryParse(text);
    if (!parsed || !parsed->is_array()) {
        return {};
    }
    std::vector<PriceTimeseriesPoint> points;
    points.reserve(parsed->size());
    try {
        for (const auto& element : *parsed) {
            auto point = seriesPoint(element);
            if (!point) {
                // Leaving here drops the points already collected, so a partly read series is not
                // mistaken for a full one.
                return {};
            }
            points.push_back(std::move(*point));
        }
    } catch (const JsonDecodingError&) {
        return {};
    }
    return points;
}

}  // namespace orvane
