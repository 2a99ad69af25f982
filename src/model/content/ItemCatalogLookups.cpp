/*
 * Answers name and buy limit questions by falling through from the lists in memory to the pack's
 * database, logging database errors and carrying on with the fallback. A limit found in the
 * database enters the memo at once and reaches observers through a posted publication, so the
 * published map can lag behind the memo. Names and limits are read on the calling thread; the
 * catalogue search goes to a worker.
 */
#include "model/content/ItemCatalogLookups.h"

#include <exception>

#include "foundation/AppLog.h"
#include "records/money/MoneyMethodDerivedValues.h"

namespace orvane {

// A linear scan in which the first of several equal ids wins. The pointer leads into the published
// list, so it must not be kept across a change of that list.
const GameItem* ItemCatalogLookups::firstItem(std::int64_t id) const {
    for (const auto& item : items_()) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

std::string ItemCatalogLookups::itemDisplayName(std::int64_t id) const {
    std::optional<std::string> resolved;
    const auto* item = firstItem(id);
    // An empty name counts as none here, so the lookup goes on to the learnt names and then the
    // database.
    if (item && !item->name.empty()) {
        resolved = item->name;
    }
    if (!resolved) {
        const auto& learnt = bankItemNames_();
        if (const auto found = learnt.find(id); found != learnt.end() && !found->second.empty()) {
            resolved = found->second;
        }
    }
    if (!resolved && context_.gameDatabase) {
        try {
            resolved = context_.gameDatabase->itemName(id);
        } catch (const std::exception& error) {
            AppLog::info("ItemLookup", std::string("Item name unreadable: ") + error.what());
        }
    }
    return moneyMethodItemName(id, resolved);
}

std::optional<std::int64_t> ItemCatalogLookups::catalogBuyLimit(std::int64_t itemID) {
    if (const auto memoised = memo_.find(itemID); memoised != memo_.end()) {
        return memoised->second;
    }
    // A limit found here is not memoised, so it does not appear in catalogBuyLimits.
    if (const auto* item = firstItem(itemID); item && item->buyLimit) {
        return item->buyLimit;
    }
    if (!context_.gameDatabase) {
        return std::nullopt;
    }
    std::optional<ItemCatalogEntry> entry;
    try {
        entry = context_.gameDatabase->itemCatalogEntry(itemID);
    } catch (const std::exception& error) {
        AppLog::info("ItemLookup", std::string("Catalogue entry unreadable: ") + error.what());
        return std::nullopt;
    }
    // No limit is not memoised: the next call asks again.
    if (!entry || !entry->buyLimit) {
        return std::nullopt;
    }
    memo_.emplace(itemID, *entry->buyLimit);
    publishMemoLater();
    return entry->buyLimit;
}

void ItemCatalogLookups::publishMemoLater() {
    if (publishPending_) {
        return;
    }
    // Three limits found in one pass post a single publication, which carries all three because it
    // reads the memo when it runs.
    publishPending_ = true;
    context_.main.post([this, alive = std::weak_ptr<int>(alive_)] {
        // Tested before any member is touched, as the object may be gone when the job runs.
        if (!alive.lock()) {
            return;
        }
        // Cleared before the set, so a lookup made during it can post the next publication.
        publishPending_ = false;
        catalogBuyLimits.set(memo_);
    });
}

Task<std::vector<ItemCatalogEntry>> ItemCatalogLookups::searchItemCatalog(std::string query, std::int64_t limit) {
    const auto database = context_.gameDatabase;
    if (!database) {
        co_return std::vector<ItemCatalogEntry>{};
    }
    auto search =
        context_.onWorker([database, query = std::move(query), limit]() noexcept -> std::vector<ItemCatalogEntry> {
            try {
                return database->searchItemCatalog(query, limit);
            } catch (const std::exception& error) {
                AppLog::info("ItemLookup", std::string("Catalogue search refused: ") + error.what());
                return {};
            } catch (...) {
                AppLog::info("ItemLookup", "Catalogue search refused for an unknown reason");
                return {};
            }
        });
    co_return co_await search;
}

}  // namespace orvane
