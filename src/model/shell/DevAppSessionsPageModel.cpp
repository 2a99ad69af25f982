/*
 * Gives the Sessions page direct access to the application model's published lists and starts its
 * edits as detached tasks. The page observes those lists itself, so no signal is forwarded here.
 * Reading a session's method label is the exception: the answer comes back through a callback.
 */
#include "model/shell/DevAppSessionsPageModel.h"

#include "model/DevAppModel.h"

namespace orvane {

// Returned by reference and not as a copy, because the page has to subscribe to the model's own
// value.
Published<std::vector<PlayerSessionSummary>>& DevAppSessionsPageModel::sessions() { return model_.sessions; }
Published<std::vector<RawPlayerEvent>>& DevAppSessionsPageModel::recentEvents() { return model_.recentEvents; }
Published<std::vector<LootRecord>>& DevAppSessionsPageModel::loot() { return model_.loot; }
Published<std::vector<DeathRecord>>& DevAppSessionsPageModel::deaths() { return model_.deaths; }
Published<std::optional<std::string>>& DevAppSessionsPageModel::companionIssue() { return model_.companionIssue; }
Published<std::vector<GameMoneyMethod>>& DevAppSessionsPageModel::moneyMethods() { return model_.moneyMethods; }
std::optional<std::string> DevAppSessionsPageModel::activeProfileRSN() const { return model_.activeProfileRSN(); }
Instant DevAppSessionsPageModel::now() const { return model_.now(); }
std::optional<Instant> DevAppSessionsPageModel::sessionsUnchangedBefore(std::uint64_t seen) const {
    return model_.sessionsUnchangedBefore(seen);
}

void DevAppSessionsPageModel::setSessionKind(const std::string& sessionID, SessionKind kind) {
    startDetached(model_.setSessionKind(sessionID, kind));
}

void DevAppSessionsPageModel::setSessionMethodLabel(const std::string& sessionID,
                                                    std::optional<std::string> methodSlug) {
    // An empty optional is passed on unchanged, so the model can tell it from a label.
    startDetached(model_.setSessionMethodLabel(sessionID, std::move(methodSlug)));
}

void DevAppSessionsPageModel::loadSessionMethodLabel(const std::string& sessionID,
                                                     std::function<void(std::optional<std::string>)> done) {
    startDetached(
        [](DevAppModel& model, std::string id, std::function<void(std::optional<std::string>)> reply) -> Task<void> {
            // The model, ID and callback are parameters and not captures, so they stay in the
            // coroutine frame after the lambda object is gone. The ID is copied for the same
            // reason.
            auto read = model.sessionMethodLabel(std::move(id));
            // May run after loadSessionMethodLabel has returned, so the callback must own what it
            // uses. It is called without a test and therefore must not be empty.
            reply(co_await read);
        }(model_, sessionID, std::move(done)));
}

}  // namespace orvane
