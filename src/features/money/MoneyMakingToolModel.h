#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/content/RecommendationStyle.h"
#include "records/money/GameMoneyMethod.h"
#include "records/money/MethodSessionStat.h"
#include "records/money/MoneyMethodFilters.h"
#include "records/money/RankedMoneyMethod.h"
#include "records/prices/PricesLookup.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

// What the money-making page and the method detail sheet read of the
// application model and ask of it. Main thread only.
class MoneyMakingToolModel {
public:
    virtual ~MoneyMakingToolModel() = default;

    // Ranked afresh on every call.
    virtual std::vector<RankedMoneyMethod> rankedMoneyMethods(const MoneyMethodFilters& filters) const = 0;
    virtual std::vector<GameMoneyMethod> moneyMethods() const = 0;
    virtual bool isIronmanProfile() const = 0;
    virtual RecommendationStyle recommendationStyle() const = 0;
    virtual std::optional<Instant> contentGeneratedAt() const = 0;
    virtual Instant now() const = 0;
    // "Coins", the known name, else "Item <id>".
    virtual std::string itemDisplayName(std::int64_t itemID) const = 0;

    // The active profile's personal summaries, then an announcement.
    virtual Task<void> refreshPersonalSummaries() = 0;
    // Cached prices of the items, never forced; throws only when nothing
    // could be read or fetched.
    virtual Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs) = 0;
    // The active profile's sessions attributed to the method, oldest first.
    virtual Task<std::vector<MethodSessionStat>> moneyMethodSessionStats(GameMoneyMethod method) = 0;

    virtual Published<std::optional<WikiPageRequest>>& wikiPageRequest() = 0;
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
