/*
 * Answers the money-making screens by passing each question to the application model, its
 * preferences or its money-making model. Nothing is cached here, so an answer reflects the model
 * at the moment of the call. The change signal is the model's own objectWillChange, so listeners
 * also hear emissions that have nothing to do with money methods.
 */
#include "model/shell/DevAppMoneyMakingToolModel.h"

#include "model/DevAppModel.h"

namespace orvane {

std::vector<RankedMoneyMethod> DevAppMoneyMakingToolModel::rankedMoneyMethods(const MoneyMethodFilters& filters) const {
    return model_.rankedMoneyMethods(filters);
}

std::vector<GameMoneyMethod> DevAppMoneyMakingToolModel::moneyMethods() const { return model_.moneyMethods.get(); }

bool DevAppMoneyMakingToolModel::isIronmanProfile() const { return model_.isIronmanProfile(); }

RecommendationStyle DevAppMoneyMakingToolModel::recommendationStyle() const {
    return model_.preferences().recommendationStyle.get();
}

std::optional<Instant> DevAppMoneyMakingToolModel::contentGeneratedAt() const {
    return model_.contentGeneratedAt.get();
}

Instant DevAppMoneyMakingToolModel::now() const { return model_.now(); }

std::string DevAppMoneyMakingToolModel::itemDisplayName(std::int64_t itemID) const {
    return model_.itemDisplayName(itemID);
}

Task<void> DevAppMoneyMakingToolModel::refreshPersonalSummaries() {
    auto refresh = model_.moneyMakingModel().refreshPersonalSummaries(
        model_.moneyMethods.get(), model_.playerDatabase(), model_.activeProfileID());
    // The task sits in a named local, which keeps it in the coroutine frame during the wait.
    co_await refresh;
    // Comes after the wait so that listeners who read again find the refreshed summaries; if the
    // refresh throws, this line is not reached.
    model_.objectWillChange.emit();
}

Task<PricesLookup> DevAppMoneyMakingToolModel::pricesForItems(std::vector<std::int64_t> itemIDs) {
    return model_.pricesForItems(std::move(itemIDs), false);
}

Task<std::vector<MethodSessionStat>> DevAppMoneyMakingToolModel::moneyMethodSessionStats(GameMoneyMethod method) {
    // The money-making model is given the database and profile with the call, so the statistics
    // belong to the profile active at this moment.
    return model_.moneyMakingModel().moneyMethodSessionStats(std::move(method), model_.playerDatabase(),
                                                             model_.activeProfileID());
}

Published<std::optional<WikiPageRequest>>& DevAppMoneyMakingToolModel::wikiPageRequest() {
    return model_.wikiPageRequest;
}

Signal<>& DevAppMoneyMakingToolModel::changed() { return model_.objectWillChange; }

}  // namespace orvane
