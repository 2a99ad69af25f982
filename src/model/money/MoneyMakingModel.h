#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "records/money/GameMoneyMethod.h"
#include "records/money/MethodSessionStat.h"
#include "records/money/MoneyMethodPersonalSummary.h"

namespace orvane {

// The player's own rates per money-making method, kept between renders so
// the ranking reads them without the store. Main thread only.
class MoneyMakingModel {
public:
    explicit MoneyMakingModel(ModelContext& context) : context_(context) {}
    MoneyMakingModel(const MoneyMakingModel&) = delete;
    MoneyMakingModel& operator=(const MoneyMakingModel&) = delete;

    // Method slug → summary; a method without sessions has no entry.
    Published<std::map<std::string, MoneyMethodPersonalSummary>> moneyMethodPersonalSummaries;

    // One store read per method, all on the worker one after another, and
    // the map published once at the end (only when it differs). A failed
    // read leaves that method without an entry; no profile or no store
    // gives an empty map.
    Task<void> refreshPersonalSummaries(std::vector<GameMoneyMethod> methods, std::shared_ptr<PlayerDatabase> database,
                                        std::optional<std::string> profileID);
    // The same, but only once the money-making screen has asked for them:
    // only it shows them, it reads them each time it is shown, and the read
    // walks every session's loot, so start-up and reloads leave them unread
    // until then and keep them current afterwards.
    Task<void> refreshPersonalSummariesIfAskedFor(std::vector<GameMoneyMethod> methods,
                                                  std::shared_ptr<PlayerDatabase> database,
                                                  std::optional<std::string> profileID);

    // The sessions attributed to one method, oldest first; empty without a
    // store or a profile, or when the read fails.
    Task<std::vector<MethodSessionStat>> moneyMethodSessionStats(GameMoneyMethod method,
                                                                 std::shared_ptr<PlayerDatabase> database,
                                                                 std::optional<std::string> profileID);

private:
    void publish(std::map<std::string, MoneyMethodPersonalSummary> summaries);

    ModelContext& context_;
    bool askedFor_ = false;
};

}  // namespace orvane
