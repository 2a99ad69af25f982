/*
 * Runs named coroutine steps in the order they were added and ends at the first that answers stop;
 * small adapters turn void and bool tasks into such answers.
 */
#include "model/reload/CompanionReload.h"

#include <utility>

namespace orvane {

// The name is kept as a view, not copied, so its text must outlive this object, as a string
// literal does.
void CompanionReload::add(std::string_view name, Step step) { steps_.push_back({name, std::move(step)}); }

std::vector<std::string_view> CompanionReload::stepNames() const {
    std::vector<std::string_view> names;
    for (const auto& step : steps_) {
        names.push_back(step.name);
    }
    return names;
}

Task<bool> CompanionReload::run(std::string profileID) const {
    for (const auto& step : steps_) {
        auto running = step.run(profileID);
        // Awaited before the next step is created, so two steps never overlap. An empty list falls
        // through to true.
        if (co_await running == Outcome::stop) {
            co_return false;
        }
    }
    co_return true;
}

Task<CompanionReload::Outcome> CompanionReload::proceed() { co_return Outcome::proceed; }

Task<CompanionReload::Outcome> CompanionReload::proceeding(Task<void> step) {
    co_await step;
    co_return Outcome::proceed;
}

Task<CompanionReload::Outcome> CompanionReload::stoppingUnless(Task<bool> step) {
    const bool goOn = co_await step;
    co_return goOn ? Outcome::proceed : Outcome::stop;
}

}  // namespace orvane
