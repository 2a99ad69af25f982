#include "model/money/MoneyMakingModel.h"

#include "features/money/MoneyMethodPersonalRates.h"
#include "foundation/AppLog.h"

namespace orvane {

namespace {

using MoneySummaryMap = std::map<std::string, MoneyMethodPersonalSummary>;

// Worker thread: the summaries of every method, each read on its own.
MoneySummaryMap readMoneySummaries(const std::vector<GameMoneyMethod>& methods, PlayerDatabase& database,
                                   const std::string& profileID) {
    MoneySummaryMap summaries;
    for (const auto& method : methods) {
        std::vector<MethodSessionStat> stats;
        try {
            stats = database.lootSessionStats(profileID, method.sources.npcNames, method.slug);
        } catch (const std::exception& error) {
            // Counts as no sessions; the log keeps why.
            AppLog::warning("MoneyMaking", "Session rates of " + method.slug + " unreadable: " + error.what());
            continue;
        }
        if (auto summary =
                MoneyMethodPersonalRates::summarize(std::move(stats), method.name, method.sources.npcNames)) {
            summaries.insert_or_assign(method.slug, std::move(*summary));
        }
    }
    return summaries;
}

}  // namespace

void MoneyMakingModel::publish(MoneySummaryMap summaries) {
    if (summaries != moneyMethodPersonalSummaries()) {
        moneyMethodPersonalSummaries.set(std::move(summaries));
    }
}

Task<void> MoneyMakingModel::refreshPersonalSummaries(std::vector<GameMoneyMethod> methods,
                                                      std::shared_ptr<PlayerDatabase> database,
                                                      std::optional<std::string> profileID) {
    if (!profileID || !database || methods.empty()) {
        publish({});
        co_return;
    }
    auto read = context_.onWorker([methods = std::move(methods), database, profile = *profileID] {
        return readMoneySummaries(methods, *database, profile);
    });
    auto summaries = co_await read;
    publish(std::move(summaries));
}

Task<std::vector<MethodSessionStat>> MoneyMakingModel::moneyMethodSessionStats(GameMoneyMethod method,
                                                                               std::shared_ptr<PlayerDatabase> database,
                                                                               std::optional<std::string> profileID) {
    if (!database || !profileID) {
        co_return std::vector<MethodSessionStat>{};
    }
    std::vector<MethodSessionStat> stats;
    try {
        auto read =
            context_.onWorker([database, profile = *profileID, npcNames = method.sources.npcNames, slug = method.slug] {
                return database->lootSessionStats(profile, npcNames, slug);
            });
        stats = co_await read;
    } catch (const std::exception& error) {
        AppLog::warning("MoneyMaking", "Session rates of " + method.slug + " unreadable: " + error.what());
    }
    co_return stats;
}

}  // namespace orvane
