/*
 * Implements the money-making interface on a single reference to the application model. It has no
 * signal, subscription or cached value of its own, so there is nothing to keep in step when the
 * model changes.
 */
#pragma once

#include "features/money/MoneyMakingToolModel.h"

namespace orvane {

class DevAppModel;

// The money-making screens' view of the application model: its ranking,
// on-demand prices (never forced) and the money-making model's session reads.
class DevAppMoneyMakingToolModel final : public MoneyMakingToolModel {
public:
    explicit DevAppMoneyMakingToolModel(DevAppModel& model) : model_(model) {}

    std::vector<RankedMoneyMethod> rankedMoneyMethods(const MoneyMethodFilters& filters) const override;
    std::vector<GameMoneyMethod> moneyMethods() const override;
    bool isIronmanProfile() const override;
    RecommendationStyle recommendationStyle() const override;
    std::optional<Instant> contentGeneratedAt() const override;
    Instant now() const override;
    std::string itemDisplayName(std::int64_t itemID) const override;
    // Ends by emitting the shared change signal, so a listener must not start another refresh on
    // each emission, or the two would loop.
    Task<void> refreshPersonalSummaries() override;
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs) override;
    Task<std::vector<MethodSessionStat>> moneyMethodSessionStats(GameMoneyMethod method) override;
    // Refers to the model's own value, so setting it here sets it for every observer.
    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
