/*
 * Binds the audit runner to the model: each call hands over the store, active profile and input
 * source of that moment, and the runner's published fields are exposed by reference.
 */
#include "model/audit/AuditModel.h"

namespace orvane {

// Both context and profiles are held by reference, so they must outlive this model and its running
// tasks.
AuditModel::AuditModel(ModelContext& context, const ProfilesModel& profiles, AccountAuditRunner::InputSource input)
    : runner_(
          context.main, context.worker,
          [&context](const std::optional<std::string>& text) { context.companionIssue.set(text); },
          [clock = context.clock] { return clock->now(); }),
      latestAuditReport(runner_.latestAuditReport),
      isRunningAccountAudit(runner_.isRunningAccountAudit),
      context_(context),
      profiles_(profiles),
      input_(std::move(input)) {}

Task<void> AuditModel::run() {
    auto running = runner_.run(context_.playerDatabase, profiles_.activeProfileID(), input_);
    co_await running;
}

Task<void> AuditModel::autoRunIfNeeded() {
    auto running = runner_.autoRunIfNeeded(context_.playerDatabase, profiles_.activeProfileID(),
                                           profiles_.currentSnapshot().has_value(), input_);
    co_await running;
}

}  // namespace orvane
