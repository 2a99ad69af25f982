#pragma once

#include <map>

#include "features/money/MoneyMakingToolModel.h"
#include "foundation/Executor.h"
#include "records/money/MoneyMethodPersonalSummary.h"
#include "records/prices/CachedPrice.h"

namespace orvane {

// The money-making screens over plain lists, for previews, tests and
// benchmarks: methods ranked with the given levels and summaries, prices and
// sessions served from maps, and every price request counted.
class PreviewMoneyMakingToolModel final : public MoneyMakingToolModel {
public:
    PreviewMoneyMakingToolModel(std::vector<GameMoneyMethod> methods, Instant now);

    std::vector<RankedMoneyMethod> rankedMoneyMethods(const MoneyMethodFilters& filters) const override;
    std::vector<GameMoneyMethod> moneyMethods() const override { return methods_; }
    bool isIronmanProfile() const override { return ironman; }
    RecommendationStyle recommendationStyle() const override { return style; }
    std::optional<Instant> contentGeneratedAt() const override { return generatedAt; }
    Instant now() const override { return now_; }
    std::string itemDisplayName(std::int64_t itemID) const override;

    Task<void> refreshPersonalSummaries() override;
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs) override;
    Task<std::vector<MethodSessionStat>> moneyMethodSessionStats(GameMoneyMethod method) override;

    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override { return wikiRequest_; }
    Signal<>& changed() override { return changed_; }

    bool ironman = false;
    RecommendationStyle style = RecommendationStyle::efficient;
    std::optional<Instant> generatedAt;
    // Skill name → level; none leaves every requirement unknown.
    std::optional<std::map<std::string, std::int64_t>> skillLevels;
    std::map<std::string, MoneyMethodPersonalSummary> summaries;
    std::map<std::int64_t, std::string> itemNames;
    std::map<std::int64_t, CachedPrice> prices;
    // When set, a price request throws this text.
    std::optional<std::string> priceFailure;
    std::map<std::string, std::vector<MethodSessionStat>> sessionsBySlug;
    // When set, price and session answers wait for a hop onto it.
    Executor* answerOn = nullptr;
    int priceRequests = 0;
    int sessionLoads = 0;
    int summaryRefreshes = 0;

private:
    std::vector<GameMoneyMethod> methods_;
    Instant now_;
    Published<std::optional<WikiPageRequest>> wikiRequest_;
    Signal<> changed_;
};

}  // namespace orvane
