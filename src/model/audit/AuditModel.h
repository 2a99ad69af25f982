#pragma once

#include <memory>

#include "features/audit/AccountAuditInput.h"
#include "features/audit/AccountAuditRunner.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"

namespace orvane {

// The account audit of the active profile: its runs (on request and the one
// automatic run) and the sheet that shows a requested one.
class AuditModel {
    // First, so the published references below bind to a built runner.
    AccountAuditRunner runner_;

public:
    // `input` copies what a run reads from the model's published state.
    AuditModel(ModelContext& context, const ProfilesModel& profiles, AccountAuditRunner::InputSource input);
    AuditModel(const AuditModel&) = delete;
    AuditModel& operator=(const AuditModel&) = delete;

    // The newest stored report of the active profile; the facts reload sets
    // it too.
    Published<std::optional<StoredAuditReport>>& latestAuditReport;
    Published<bool>& isRunningAccountAudit;
    // Set when a player asks for an audit, so an automatic run never opens the sheet.
    Published<bool> isAccountAuditSheetPresented{false};

    // A second request while one runs is dropped.
    Task<void> run();
    Task<void> autoRunIfNeeded();

private:
    ModelContext& context_;
    const ProfilesModel& profiles_;
    AccountAuditRunner::InputSource input_;
};

}  // namespace orvane
