/*
 * Reads and writes cached item prices as rows of price_cache, one row per item id. Lookups build
 * an IN list with one placeholder per id and then bind the ids, so the list and the bindings must
 * come from the same vector. The high and low times are stored as whole epoch seconds, while the
 * fetch time goes through the shared date text coding.
 */
#include "storage/player/PriceCacheRows.h"

#include <chrono>

#include "foundation/DatabaseDateCoding.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// Gives "(?, ?, ?)" for a count of 3. A count of 0 would give "()", so both callers return early
// when there are no ids.
std::string idList(std::size_t count) {
    std::string list = "(";
    for (std::size_t i = 0; i < count; ++i) {
        list += i == 0 ? "?" : ", ?";
    }
    return list + ")";
}

// Parameters count from 1, hence the increment before each bind.
void bindIDs(sqlite::Statement& statement, const std::vector<std::int64_t>& itemIDs) {
    int index = 0;
    for (const auto id : itemIDs) {
        statement.bind(++index, id);
    }
}

// An absent time stays absent and is stored as NULL, not as 0, which would read back as a real
// time.
std::optional<std::int64_t> epochSeconds(const std::optional<Instant>& instant) {
    if (!instant) {
        return std::nullopt;
    }
    // Toward zero, as the prices service's own times are whole seconds.
    return std::chrono::duration_cast<std::chrono::seconds>(instant->time_since_epoch()).count();
}

std::optional<Instant> fromEpochSeconds(const std::optional<std::int64_t>& seconds) {
    if (!seconds) {
        return std::nullopt;
    }
    return Instant{std::chrono::seconds{*seconds}};
}

}  // namespace

std::map<std::int64_t, CachedPrice> PriceCacheRows::fetch(sqlite::Connection& db,
                                                          const std::vector<std::int64_t>& itemIDs) {
    std::map<std::int64_t, CachedPrice> prices;
    if (itemIDs.empty()) {
        return prices;
    }
    auto rows = db.prepare(
        "SELECT item_id, high, low, high_time, low_time, fetched_at, timeseries_json "
        "FROM price_cache WHERE item_id IN " +
        idList(itemIDs.size()));
    bindIDs(rows, itemIDs);
    // An id without a row is simply missing from the result, and an id listed twice still yields
    // one entry.
    while (rows.step()) {
        CachedPrice price;
        price.fetchedAt = StoredValue::date(rows, "fetched_at");
        price.itemID = rows.int64("item_id");
        price.highTime = fromEpochSeconds(rows.optionalInt64("high_time"));
        price.lowTime = fromEpochSeconds(rows.optionalInt64("low_time"));
        price.high = rows.optionalInt64("high");
        price.low = rows.optionalInt64("low");
        price.timeseriesJSON = rows.optionalText("timeseries_json");
        prices.insert_or_assign(price.itemID, std::move(price));
    }
    return prices;
}

std::optional<Instant> PriceCacheRows::latestFetchedAt(sqlite::Connection& db,
                                                       const std::vector<std::int64_t>& itemIDs) {
    if (itemIDs.empty()) {
        return std::nullopt;
    }
    auto row =
        db.prepare("SELECT MAX(fetched_at) AS latest FROM price_cache WHERE item_id IN " + idList(itemIDs.size()));
    bindIDs(row, itemIDs);
    // MAX without GROUP BY answers one row even when nothing matches; its value is then NULL and
    // the result is empty.
    row.step();
    const auto text = row.optionalText("latest");
    return text ? DatabaseDateCoding::date(*text) : std::nullopt;
}

void PriceCacheRows::upsert(sqlite::Connection& db, const std::vector<CachedPrice>& prices) {
    // Only the series falls back on the stored value. A new price without a high sets high to NULL
    // even if the row held 100.
    auto statement = db.prepare(
        "INSERT INTO price_cache (item_id, high, low, high_time, low_time, fetched_at, timeseries_json) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(item_id) DO UPDATE SET high = excluded.high, low = excluded.low, "
        "high_time = excluded.high_time, low_time = excluded.low_time, fetched_at = excluded.fetched_at, "
        "timeseries_json = COALESCE(excluded.timeseries_json, price_cache.timeseries_json)");
    for (const auto& price : prices) {
        statement.reset();
        statement
            .bindAll(price.itemID, price.high, price.low, epochSeconds(price.highTime), epochSeconds(price.lowTime),
                     StoredValue::text(price.fetchedAt), price.timeseriesJSON)
            .run();
    }
}

}  // namespace orvane
