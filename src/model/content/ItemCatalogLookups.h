#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "records/content/GameItem.h"
#include "records/content/ItemCatalogEntry.h"

namespace orvane {

// Item names, buy limits and the catalogue search for the tool screens
// (watchlist, price alerts, method sheets). None of them reports an error:
// a missing pack or a failing query gives the fallback.
class ItemCatalogLookups {
public:
    ItemCatalogLookups(ModelContext& context, const Published<std::vector<GameItem>>& items,
                       const Published<std::map<std::int64_t, std::string>>& bankItemNames)
        : context_(context), items_(items), bankItemNames_(bankItemNames) {}
    ItemCatalogLookups(const ItemCatalogLookups&) = delete;
    ItemCatalogLookups& operator=(const ItemCatalogLookups&) = delete;

    // Buy limits found only in the catalogue; grows for the life of the process.
    Published<std::map<std::int64_t, std::int64_t>> catalogBuyLimits;

    // The first pack item with the id decides when it has one (even with an
    // empty name), then a name learnt from bank captures, then the
    // catalogue; 995 is always "Coins", no name is "Item " and the id.
    std::string itemDisplayName(std::int64_t id) const;
    // The memo, then the pack item's limit, then the catalogue's, which is
    // memoised. Safe while a screen draws: the memo is kept at once, but its
    // observers hear of it from the main executor, after the pass.
    std::optional<std::int64_t> catalogBuyLimit(std::int64_t itemID);
    // The catalogue's full-text search on the worker, best match first;
    // empty without a pack or on any error.
    Task<std::vector<ItemCatalogEntry>> searchItemCatalog(std::string query, std::int64_t limit);

private:
    const GameItem* firstItem(std::int64_t id) const;
    void publishMemoLater();

    ModelContext& context_;
    const Published<std::vector<GameItem>>& items_;
    const Published<std::map<std::int64_t, std::string>>& bankItemNames_;
    std::map<std::int64_t, std::int64_t> memo_;
    bool publishPending_ = false;
    // Posted publications hold this weakly, so none outlives the model.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
