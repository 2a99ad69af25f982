/*
 * Builds a report on the main executor, saves it on the worker and publishes it only once the
 * store has returned it. A flag set before the save and cleared after it keeps runs from
 * overlapping. The automatic run is the same routine behind a check that lets it start once.
 */
#include "features/audit/AccountAuditRunner.h"

#include <chrono>
#include <exception>
#include <utility>

#include "features/audit/AccountAuditBuilder.h"
#include "foundation/AppLog.h"
#include "foundation/RandomUuid.h"

namespace orvane {

// An empty clock or ID source is replaced here, so a run can call both without a test. The issue
// sink has no default and is tested before each use.
AccountAuditRunner::AccountAuditRunner(Executor& main, Executor& worker, IssueSink companionIssue, Clock now,
                                       IDSource newID)
    : main_(main),
      worker_(worker),
      companionIssue_(std::move(companionIssue)),
      now_(now ? std::move(now) : Clock([] { return std::chrono::system_clock::now(); })),
      newID_(newID ? std::move(newID) : IDSource(randomUuidText)) {}

AccountAuditRunner::~AccountAuditRunner() = default;

Task<void> AccountAuditRunner::run(std::shared_ptr<PlayerDatabase> store, std::optional<std::string> activeProfileID,
                                   InputSource input) {
    // Tested and set before the first suspension, so overlapping requests
    // never store two reports.
    if (!store || !activeProfileID || isRunningAccountAudit()) {
        co_return;
    }
    isRunningAccountAudit.set(true);
    if (companionIssue_) {
        companionIssue_(std::nullopt);
    }
    const StoredAuditReport report{newID_(), *activeProfileID, now_(), AccountAuditBuilder::build(input())};

    // The runner holds the only lasting owner of this token, so the weak pointer expires with the
    // runner. It has to be taken before the await, while the members can still be read.
    const std::weak_ptr<char> alive = alive_;
    std::optional<StoredAuditReport> saved;
    std::string failure;
    // Made before the await: GCC 12 destroys a closure temporary inside a
    // co_await expression twice.
    auto save = [store, report] { return store->saveAuditReport(report); };
    Task<StoredAuditReport> saving = runOn(worker_, main_, std::move(save));
    try {
        saved = co_await saving;
    } catch (const std::exception& error) {
        failure = error.what();
        AppLog::warning("AccountAudit", "saving the report failed: " + failure);
    } catch (...) {
        failure = "The account audit could not be saved.";
        AppLog::warning("AccountAudit", "saving the report failed with a value that is not an exception");
    }
    // From here on members are used, so this check must come first. The failure handling above
    // touches only local variables and the log.
    if (alive.expired()) {
        co_return;
    }
    if (saved) {
        // The report is set before the running flag is cleared, so whoever reacts to the end of
        // the run already finds it. A failed save leaves the previous report in place.
        latestAuditReport.set(std::move(saved));
    } else if (companionIssue_) {
        companionIssue_(failure);
    }
    isRunningAccountAudit.set(false);
}

Task<void> AccountAuditRunner::autoRunIfNeeded(std::shared_ptr<PlayerDatabase> store,
                                               std::optional<std::string> activeProfileID, bool hasCurrentSnapshot,
                                               InputSource input) {
    if (didAttemptAutoAudit_ || !hasCurrentSnapshot || latestAuditReport().has_value()) {
        co_return;
    }
    // Set before the await, so a second call during the run stops at the check above. A failed
    // save does not bring the automatic run back.
    didAttemptAutoAudit_ = true;
    co_await run(std::move(store), std::move(activeProfileID), std::move(input));
}

}  // namespace orvane
