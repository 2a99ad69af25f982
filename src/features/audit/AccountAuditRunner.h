#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/audit/AccountAuditInput.h"
#include "foundation/Executor.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "records/audit/StoredAuditReport.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// The application model's account audit runs: on request, and once per
// process on its own. Lives on the main thread with its owner; the report
// is built there and only the save goes to the worker. The owner passes
// what a run reads from its published state at the moment it starts.
class AccountAuditRunner {
public:
    using InputSource = std::function<AccountAuditInput()>;
    using IssueSink = std::function<void(const std::optional<std::string>&)>;
    using Clock = std::function<Instant()>;
    using IDSource = std::function<std::string()>;

    // `companionIssue` receives the owner's issue text: cleared when a run
    // starts, the error's text when the save fails. Both executors must
    // outlive the runner.
    AccountAuditRunner(Executor& main, Executor& worker, IssueSink companionIssue, Clock now = {}, IDSource newID = {});
    ~AccountAuditRunner();
    AccountAuditRunner(const AccountAuditRunner&) = delete;
    AccountAuditRunner& operator=(const AccountAuditRunner&) = delete;

    // The newest stored report of the active profile; the owner also sets it
    // when it reloads the profile's data.
    Published<std::optional<StoredAuditReport>> latestAuditReport;
    Published<bool> isRunningAccountAudit{false};

    // Whether the automatic run was started in this process; never cleared.
    bool didAttemptAutoAudit() const { return didAttemptAutoAudit_; }

    // Does nothing without a store, without an active profile, or while a run
    // is in progress: a second request is dropped, not queued.
    Task<void> run(std::shared_ptr<PlayerDatabase> store, std::optional<std::string> activeProfileID,
                   InputSource input);

    // Runs once per process, the first time it is called with a current
    // snapshot and no stored report; a call that finds either condition
    // unmet leaves the one automatic run for later.
    Task<void> autoRunIfNeeded(std::shared_ptr<PlayerDatabase> store, std::optional<std::string> activeProfileID,
                               bool hasCurrentSnapshot, InputSource input);

private:
    Executor& main_;
    Executor& worker_;
    IssueSink companionIssue_;
    Clock now_;
    IDSource newID_;
    bool didAttemptAutoAudit_ = false;
    // Work that comes back after the runner is gone must not touch it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace orvane
