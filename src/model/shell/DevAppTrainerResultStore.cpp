/*
 * Lets the trainers store results through the application model and turns the model's yes-or-no
 * answer into an optional message.
 */
#include "model/shell/DevAppTrainerResultStore.h"

#include <utility>

#include "model/DevAppModel.h"

namespace orvane {

std::optional<std::string> DevAppTrainerResultStore::activeProfileID() const { return model_.activeProfileID(); }

bool DevAppTrainerResultStore::hasPlayerDatabase() const { return model_.playerDatabase() != nullptr; }

std::string DevAppTrainerResultStore::playerDatabaseUnavailableText() const {
    return model_.playerDatabaseUnavailableText();
}

Instant DevAppTrainerResultStore::now() const { return model_.now(); }

// None means the result was stored; a text is the reason it was not. The model's own issue comes
// first, and the database text fills in when no issue is set.
Task<std::optional<std::string>> DevAppTrainerResultStore::recordSimResult(SimResult result) {
    auto record = model_.recordDrillSimResult(std::move(result));
    if (co_await record) {
        co_return std::nullopt;
    }
    // A refused write is the model's practice-results issue.
    co_return model_.simResultsIssue().value_or(model_.playerDatabaseUnavailableText());
}

Signal<>& DevAppTrainerResultStore::changed() { return model_.objectWillChange; }

}  // namespace orvane
