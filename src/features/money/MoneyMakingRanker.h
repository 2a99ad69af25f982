#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/LocalizedNameOrder.h"
#include "records/content/RecommendationStyle.h"
#include "records/money/GameMoneyMethod.h"
#include "records/money/MoneyMethodFilters.h"
#include "records/money/MoneyMethodPersonalSummary.h"
#include "records/money/RankedMoneyMethod.h"

namespace orvane {

// The money-making list for one profile: filtered, eligible methods first,
// then by the blend score (best-for-you only), then by the style's order.
// `localeName` fixes the name order (tests); the user's locale otherwise.
class MoneyMakingRanker {
public:
    using SkillLevels = std::map<std::string, std::int64_t>;

    static std::vector<RankedMoneyMethod> rank(
        const std::vector<GameMoneyMethod>& methods, const std::optional<SkillLevels>& skillLevels,
        const std::set<std::string>& completedQuestSlugs, const std::set<std::string>& trackedQuestSlugs,
        RecommendationStyle style, const MoneyMethodFilters& filters, bool isIronmanProfile,
        const std::map<std::string, MoneyMethodPersonalSummary>& personalSummaries,
        const std::optional<std::string>& localeName = std::nullopt);

    // The style's order: true when `a` goes before `b`.
    static bool compare(const GameMoneyMethod& a, const GameMoneyMethod& b, RecommendationStyle style,
                        const LocalizedNameOrder& names);
    static bool compare(const GameMoneyMethod& a, const GameMoneyMethod& b, RecommendationStyle style,
                        const std::optional<std::string>& localeName = std::nullopt);

    // Each distinct category once (texts differing in case are distinct),
    // sorted by name ignoring case.
    static std::vector<std::string> categories(const std::vector<GameMoneyMethod>& methods,
                                               const std::optional<std::string>& localeName = std::nullopt);

    MoneyMakingRanker() = delete;
};

}  // namespace orvane
