#include "model/DevAppModel.h"

#include "foundation/AppLog.h"

namespace orvane {

std::optional<std::string> DevAppModel::activeProfileRSN() const {
    for (const auto& profile : profiles()) {
        if (profile.isActive) {
            return profile.rsn;
        }
    }
    return std::nullopt;
}

Task<void> DevAppModel::setSessionKind(std::string id, SessionKind kind) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    auto write = context_.tryOnWorker([database, id, kind] { database->setSessionKind(id, kind); });
    if (!co_await write) {
        co_return;
    }
    auto read = context_.tryOnWorker([database, profile = *profileID] { return database->fetchSessions(profile); });
    auto fetched = co_await read;
    if (fetched) {
        sessions.set(std::move(*fetched));
    }
}

Task<void> DevAppModel::setSessionMethodLabel(std::string sessionID, std::optional<std::string> methodSlug) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // A note on the label is the player's own text: the tag never erases it.
    auto write = context_.tryOnWorker([database, sessionID, methodSlug] {
        const auto stored = database->fetchSessionLabel(sessionID);
        database->setSessionLabel({sessionID, methodSlug, stored ? stored->note : std::nullopt});
    });
    if (!co_await write) {
        co_return;
    }
    auto refresh = refreshMoneyMakingSummaries();
    co_await refresh;
    objectWillChange.emit();
}

Task<std::optional<std::string>> DevAppModel::sessionMethodLabel(std::string sessionID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return std::nullopt;
    }
    std::optional<std::string> slug;
    try {
        auto read = context_.onWorker([database, sessionID] { return database->fetchSessionLabel(sessionID); });
        const auto label = co_await read;
        if (label) {
            slug = label->methodSlug;
        }
    } catch (const std::exception& error) {
        // A tag that cannot be read shows as none; the log keeps why.
        AppLog::warning("Sessions", std::string("Method tag unreadable: ") + error.what());
    }
    co_return slug;
}

Task<void> DevAppModel::refreshMoneyMakingSummaries() {
    auto refresh =
        money_.refreshPersonalSummariesIfAskedFor(moneyMethods(), context_.playerDatabase, activeProfileID());
    co_await refresh;
}

}  // namespace orvane
