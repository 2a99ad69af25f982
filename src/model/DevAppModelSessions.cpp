/*
 * Changes and reads what the player can set on a session, its kind and its method tag, and closes
 * sessions left idle. Store calls run on the worker through context_ and are awaited, and
 * published fields are set only after that. The idle check is started once and then hands an open
 * session to closeIdleSession every minute. Tag changes also refresh the money-making summaries.
 */
#include "model/DevAppModel.h"

#include <chrono>

#include "foundation/AppLog.h"

namespace orvane {

// Gives the first active profile's name as stored, so the result is empty both without an active
// profile and when that profile has no name.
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
    // Cleared before the write rather than after it, so an issue raised during the steps below is
    // not wiped.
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

// Does nothing without a scheduler, and a second call is ignored while the first check is held.
void DevAppModel::startIdleSessionCheckIfNeeded() {
    if (!sessionScheduler_ || idleSessionCheck_) {
        return;
    }
    idleSessionCheck_ = sessionScheduler_->repeat(std::chrono::minutes(1), [this] {
        const auto profileID = activeProfileID();
        // Looks only at the front of the published list, which spares the store a call when that
        // session is closed. It does not test how long the session has been idle; the store call
        // gets the current time for that.
        if (profileID && !sessions().empty() && sessions().front().session.isOpen()) {
            // Not an own write: the store-change pass reads the record again for every page.
            startDetached(closeIdleSession(*profileID, false));
        }
    });
}

// Bootstrap passes true because it reloads the companion data straight afterwards; the write is
// then entered in the ledger that lets observePlayerDatabase skip its own pass.
Task<void> DevAppModel::closeIdleSession(std::string profileID, bool readRightAfter) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    try {
        auto close = context_.onWorker([database, ledger = context_.ownWrites, profileID = std::move(profileID),
                                        now = context_.now(), readRightAfter] {
            const auto write = [&] { return database->closeIdleSession(profileID, now); };
            return readRightAfter ? ModelContext::asOwnWrite(*ledger, *database, write) : write();
        });
        co_await close;
    } catch (const std::exception& error) {
        // The session then stays open until the next event closes it.
        AppLog::warning("Sessions", std::string("A session left idle could not be closed: ") + error.what());
    }
}

// An empty methodSlug is stored as such: a label with slug "a" and note "x" becomes one with no
// slug and note "x". If the write fails, the summaries are left alone.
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
    // Emitted last, so observers that read again find the refreshed summaries.
    objectWillChange.emit();
}

// No database, no label, a label without a slug and a failed read all give the same empty result.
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
