/*
 * Answers the money-making screens from lists and maps held in memory, with a clock fixed at
 * construction. Ranking runs straight through on the stored fields, while prices and sessions come
 * from coroutines that can hop to an executor before they read their maps. Counters rise as
 * requests begin, and a signal tells listeners of a refresh.
 */
#include "features/money/PreviewMoneyMakingToolModel.h"

#include <stdexcept>

#include "features/money/MoneyMakingRanker.h"
#include "records/money/MoneyMethodDerivedValues.h"

namespace orvane {

PreviewMoneyMakingToolModel::PreviewMoneyMakingToolModel(std::vector<GameMoneyMethod> methods, Instant now)
    : methods_(std::move(methods)), now_(now) {}

std::vector<RankedMoneyMethod> PreviewMoneyMakingToolModel::rankedMoneyMethods(
    const MoneyMethodFilters& filters) const {
    return MoneyMakingRanker::rank(methods_, skillLevels, {}, {}, style, filters, ironman, summaries,
                                   std::string("en_US"));
}

std::string PreviewMoneyMakingToolModel::itemDisplayName(std::int64_t itemID) const {
    const auto found = itemNames.find(itemID);
    return moneyMethodItemName(itemID, found != itemNames.end() ? std::optional(found->second) : std::nullopt);
}

Task<void> PreviewMoneyMakingToolModel::refreshPersonalSummaries() {
    // Counted before the signal, so a listener already sees the new total.
    ++summaryRefreshes;
    changed_.emit();
    co_return;
}

Task<PricesLookup> PreviewMoneyMakingToolModel::pricesForItems(std::vector<std::int64_t> itemIDs) {
    // Counted before the wait and the failure, so requests that throw count too.
    ++priceRequests;
    if (answerOn != nullptr) {
        co_await resumeOn(*answerOn);
    }
    if (priceFailure) {
        throw std::runtime_error(*priceFailure);
    }
    PricesLookup lookup;
    // Ids without a price are left out, so the lookup can be smaller than the request.
    for (const auto id : itemIDs) {
        if (const auto found = prices.find(id); found != prices.end()) {
            lookup.prices.emplace(id, found->second);
        }
    }
    co_return lookup;
}

Task<std::vector<MethodSessionStat>> PreviewMoneyMakingToolModel::moneyMethodSessionStats(GameMoneyMethod method) {
    ++sessionLoads;
    if (answerOn != nullptr) {
        co_await resumeOn(*answerOn);
    }
    const auto found = sessionsBySlug.find(method.slug);
    co_return found != sessionsBySlug.end() ? found->second : std::vector<MethodSessionStat>{};
}

}  // namespace orvane
