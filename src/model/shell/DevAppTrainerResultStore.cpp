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

Task<void> DevAppTrainerResultStore::saveSimResult(SimResult result) {
    return model_.storeSimResult(std::move(result));
}

Task<void> DevAppTrainerResultStore::loadSimResults() {
    auto load = model_.loadSimResults();
    co_await load;
    model_.objectWillChange.emit();
}

Task<void> DevAppTrainerResultStore::deriveMistakeEvents(std::string profileID) {
    auto derive = model_.deriveMistakeEvents(std::move(profileID));
    co_await derive;
    model_.objectWillChange.emit();
}

void DevAppTrainerResultStore::setSimResultsIssue(std::string text) {
    model_.simResultsIssue.set(std::move(text));
    model_.objectWillChange.emit();
}

Signal<>& DevAppTrainerResultStore::changed() { return model_.objectWillChange; }

}  // namespace orvane
