// Read-outs of the application model: the diagnostics snapshot, the
// ironman flag and the debug report.
#include "model/DevAppModel.h"

namespace orvane {

// Fills a local snapshot and publishes it with a single set, so observers never see a half-filled
// one.
void DevAppModel::refreshDiagnosticsSnapshot() {
    DiagnosticsSnapshot snapshot;
    snapshot.hiscores = lastHiscoresReachability();
    snapshot.prices = lastPricesReachability();
    snapshot.contentPackGeneratedAt = contentGeneratedAt();
    snapshot.contentSchemaVersion = contentSchemaVersion();
    snapshot.gameDatabaseBytes = bundledGameDatabaseBytes();
    // The path is cached by bootstrap once a player database exists. Until then the size keeps the
    // default of a fresh DiagnosticsSnapshot.
    if (cachedPlayerDatabaseURL_) {
        snapshot.playerDatabaseBytes = fileSize(*cachedPlayerDatabaseURL_);
    }
    snapshot.lastBackupDate = lastBackupDate();
    snapshot.dinkListenerEnabled = isDinkListenerEnabled();
    snapshot.dinkPort = dinkListenerPort();
    snapshot.dinkLastEventAt = ingest_.dinkConnection().lastEventAt();
    snapshot.unmatchedRSNEventCount = unmatchedRSNEventCount();
    snapshot.recentEventCount = static_cast<std::int64_t>(recentEvents().size());
    diagnosticsSnapshot.set(std::move(snapshot));
}

// The snapshot is refreshed even when no profile is active; only the goal step needs a profile.
Task<void> DevAppModel::afterEventsStored() {
    refreshDiagnosticsSnapshot();
    if (const auto profileID = activeProfileID()) {
        co_await completeReachedGoalsIfNeeded(*profileID);
    }
}

// The first active profile alone decides and later ones are not looked at. With no active profile
// the answer is false.
bool DevAppModel::isIronmanProfile() const {
    for (const auto& profile : profiles()) {
        if (!profile.isActive) {
            continue;
        }
        switch (profile.accountType) {
            case AccountType::ironman:
            case AccountType::hardcoreIronman:
            case AccountType::ultimateIronman:
            case AccountType::groupIronman:
                return true;
            case AccountType::main:
            case AccountType::other:
                return false;
        }
        // Reached only if accountType holds a value outside the cases above, which then counts as
        // not ironman.
        return false;
    }
    return false;
}

// Refreshing first matters because the facts below read the published snapshot; without it the
// report would carry the figures of the last refresh. Calling this therefore also notifies
// observers of the snapshot.
DebugReport DevAppModel::makeDebugReport(bool includeRSN) {
    refreshDiagnosticsSnapshot();
    return DebugReport::make(DebugReport::Facts{.snapshot = diagnosticsSnapshot(),
                                                .appVersion = appVersion_,
                                                .includeRSN = includeRSN,
                                                .rsn = rsn(),
                                                .profileCount = static_cast<std::int64_t>(profiles().size()),
                                                .fetchIssue = hiscores_.fetchIssue(),
                                                .watchlistIssue = watchlist_.watchlist.watchlistIssue()},
                             *context_.clock);
}

}  // namespace orvane
