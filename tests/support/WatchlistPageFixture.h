/*
 * Gives watchlist page tests a page model that works on in-memory lists and needs no service. The
 * constructor fills a real GEWatchlistModel with items and cached prices, and the page's calls
 * then edit that model's published lists. The actions note their arguments in public vectors or a
 * counter, apply the edit and emit changed_ last, so a listener sees the finished state. Searches
 * leave the lists alone and can be suspended, which lets a test choose when and in what order
 * their answers arrive.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/prices/PricesClient.h"
#include "features/watchlist/GEWatchlistModel.h"
#include "features/watchlist/WatchlistPageModel.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "foundation/ManualExecutor.h"
#include "foundation/UnicodeWhitespace.h"
#include "records/prices/PriceSeriesText.h"
#include "support/DevAppModelHarness.h"

namespace orvane::testing {

// The prices service is never reached by the page itself.
class UnreachablePricesTransport final : public HTTPTransport {
public:
    HTTPTransportResponse send(const HTTPRequest&) override { throw std::runtime_error("no network in page tests"); }
};

// Returns at once, so a retry would cost the test no waiting time.
class ImmediateRetrySleeper final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// The watchlist page's model over plain lists: three watched items, newest
// first, and a small catalogue. Every call is recorded and answers at once,
// except searches while `holdSearches` is set, which wait for `releaseSearch`.
class FixtureWatchlistPageModel final : public WatchlistPageModel {
public:
    // The defaulted equality lets a test compare the recorded updates with expected ones directly.
    struct AlertUpdate {
        std::int64_t itemID;
        std::optional<WatchlistAlertDirection> direction;
        std::optional<std::int64_t> price;
        friend bool operator==(const AlertUpdate&, const AlertUpdate&) = default;
    };

    // A fixed time keeps the ages of items and prices the same on each run.
    static Instant now() { return Instant{std::chrono::seconds(1'750'000'000)}; }

    FixtureWatchlistPageModel()
        : prices_("test", std::make_shared<UnreachablePricesTransport>(), std::make_shared<ImmediateRetrySleeper>()),
          watchlist_(main_, main_, std::make_shared<ManualClock>(now()), prices_) {
        const auto series = [](std::int64_t base) {
            std::vector<PriceTimeseriesPoint> points;
            // Counts down so that the points run from oldest to newest. For base 950 the first
            // point is six hours old with high 956 and low 944, and the last is one hour old with
            // 951 and 949.
            for (int hour = 6; hour >= 1; --hour) {
                points.push_back({.timestamp = now() - std::chrono::hours(hour),
                                  .avgHighPrice = base + hour,
                                  .avgLowPrice = base - hour,
                                  .highPriceVolume = 10,
                                  .lowPriceVolume = 5});
            }
            return PriceSeriesText::encode(points);
        };
        watchlist_.watchlistItems.set({watched(4151, now() - std::chrono::hours(1)),
                                       watched(561, now() - std::chrono::hours(2)),
                                       watched(2, now() - std::chrono::hours(3))});
        watchlist_.watchlistPrices.set({
            {4151, cached(4151, 1'000, 900, now() - std::chrono::minutes(5), series(950))},
            // High only.
            {561, cached(561, 180, std::nullopt, now(), series(180))},
            // A series text that is not JSON.
            {2, cached(2, 420, 380, now(), "not json")},
        });
        // Of these entries just 4151 is already watched, so the other two can serve as new
        // additions. The chestplate has no buy limit.
        catalogue = {entry(4151, "Abyssal whip", 70), entry(11802, "Armadyl godsword", 8),
                     entry(11832, "Bandos chestplate", std::nullopt)};
        names = {{4151, "Abyssal whip"}, {561, "Nature rune"}, {2, "Cannonball"}};
        // 561 is left out, so catalogBuyLimit answers nothing for a watched item.
        buyLimits = {{4151, 70}, {2, 11'000}};
    }

    static WatchlistItem watched(std::int64_t itemID, Instant addedAt) {
        WatchlistItem item;
        item.profileID = "p";
        item.itemID = itemID;
        item.addedAt = addedAt;
        return item;
    }
    static CachedPrice cached(std::int64_t itemID, std::optional<std::int64_t> high, std::optional<std::int64_t> low,
                              Instant fetchedAt, std::optional<std::string> series) {
        CachedPrice price;
        price.itemID = itemID;
        price.high = high;
        price.low = low;
        price.fetchedAt = fetchedAt;
        price.timeseriesJSON = std::move(series);
        return price;
    }
    static ItemCatalogEntry entry(std::int64_t itemID, std::string name, std::optional<std::int64_t> buyLimit) {
        ItemCatalogEntry made;
        made.itemId = itemID;
        made.name = std::move(name);
        made.buyLimit = buyLimit;
        return made;
    }

    GEWatchlistModel& watchlist() override { return watchlist_; }
    std::string itemDisplayName(std::int64_t itemID) override {
        const auto found = names.find(itemID);
        // The names cover the three watched items at the start, so a newly added 11802 reads "Item
        // 11802" unless the test adds a name.
        return found != names.end() ? found->second : "Item " + std::to_string(itemID);
    }
    std::optional<std::int64_t> catalogBuyLimit(std::int64_t itemID) override {
        const auto found = buyLimits.find(itemID);
        return found != buyLimits.end() ? std::optional(found->second) : std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> itemIcon(std::int64_t) override { return std::nullopt; }

    Task<void> load() override {
        ++loads;
        changed_.emit();
        co_return;
    }
    Task<void> refresh(bool force) override {
        refreshes.push_back(force);
        changed_.emit();
        co_return;
    }
    // Edits a copy and sets the whole list back, so the change goes through the published value.
    // An ID that is not on the list is still recorded and still emits changed_.
    Task<void> removeItem(std::int64_t itemID) override {
        removals.push_back(itemID);
        auto items = watchlist_.watchlistItems();
        std::erase_if(items, [itemID](const WatchlistItem& item) { return item.itemID == itemID; });
        watchlist_.watchlistItems.set(std::move(items));
        changed_.emit();
        co_return;
    }
    // Both values overwrite what the item had, so passing nothing for them clears the alert. For
    // an unknown ID the list is set back unchanged.
    Task<void> updateAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                           std::optional<std::int64_t> price) override {
        updates.push_back({itemID, direction, price});
        auto items = watchlist_.watchlistItems();
        for (auto& item : items) {
            if (item.itemID == itemID) {
                item.alertDirection = direction;
                item.alertPrice = price;
            }
        }
        watchlist_.watchlistItems.set(std::move(items));
        changed_.emit();
        co_return;
    }
    Task<void> addItem(std::int64_t itemID) override {
        additions.push_back(itemID);
        auto items = watchlist_.watchlistItems();
        // Stamped with now(), which is later than the starting items, so the front is the right
        // place in a list kept newest first. Duplicates are not checked: adding the same ID twice
        // lists it twice.
        items.insert(items.begin(), watched(itemID, now()));
        watchlist_.watchlistItems.set(std::move(items));
        changed_.emit();
        co_return;
    }

    // Waits until the test resumes it.
    struct SearchGate {
        // Refers to the fixture's own list, so the handle stays reachable there after the search
        // has suspended.
        std::vector<std::coroutine_handle<>>& waiting;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };

    Task<std::vector<ItemCatalogEntry>> searchItemCatalog(std::string query, std::int64_t limit) override {
        // Recorded as typed, before trimming and before any hold, so a test can see a search that
        // has not answered yet.
        searches.push_back(query);
        // Read once per search: clearing the flag lets later searches through but does not wake
        // those already held.
        if (holdSearches) {
            co_await SearchGate{heldSearches};
        }
        // As the pack: blank text matches nothing.
        std::vector<ItemCatalogEntry> found;
        const std::string trimmed(whitespace::trim(query));
        if (trimmed.empty()) {
            co_return found;
        }
        for (const auto& entry : catalogue) {
            // The match is a case-sensitive substring: "whip" finds "Abyssal whip", while
            // "abyssal" finds nothing. Results keep catalogue order and stop growing at the limit.
            if (entry.name.find(trimmed) != std::string::npos && static_cast<std::int64_t>(found.size()) < limit) {
                found.push_back(entry);
            }
        }
        co_return found;
    }
    // The handle stays in the list, so the indexes of other held searches do not shift and they
    // can be released in any order. Release an index once at most, while its search is still
    // suspended; an index out of range throws.
    void releaseSearch(std::size_t index) {
        const auto handle = heldSearches.at(index);
        handle.resume();
    }

    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override { return wikiRequest; }
    Signal<>& changed() override { return changed_; }

    std::vector<ItemCatalogEntry> catalogue;
    std::map<std::int64_t, std::string> names;
    std::map<std::int64_t, std::int64_t> buyLimits;
    int loads = 0;
    std::vector<bool> refreshes;
    std::vector<std::int64_t> removals;
    std::vector<AlertUpdate> updates;
    std::vector<std::int64_t> additions;
    std::vector<std::string> searches;
    bool holdSearches = false;
    std::vector<std::coroutine_handle<>> heldSearches;
    Published<std::optional<WikiPageRequest>> wikiRequest{std::nullopt};

private:
    // Declared before watchlist_ because members are built in this order and the watchlist's
    // constructor takes both main_ and prices_.
    ManualExecutor main_;
    PricesClient prices_;
    GEWatchlistModel watchlist_;
    Signal<> changed_;
};

}  // namespace orvane::testing
