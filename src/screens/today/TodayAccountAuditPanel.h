#pragma once

#include <optional>
#include <string>

#include "features/today/TodayAccountAuditPanelContent.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

class OrvaneButton;
class TodayDisclosureAction;

// "Account Snapshot": who the profile is on the public hiscores, what the
// account audit found and how old the snapshot is, with the audit's controls.
class TodayAccountAuditPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    TodayAccountAuditPanel(const std::string& profileName, const std::optional<HiscoreSnapshot>& snapshot,
                           const std::optional<StoredAuditReport>& report, bool isRunningAudit,
                           QWidget* parent = nullptr);
    explicit TodayAccountAuditPanel(TodayAccountAuditPanelContent content, QWidget* parent = nullptr);
    const TodayAccountAuditPanelContent& content() const { return content_; }
    OrvaneButton* rerunButton() const { return rerun_; }
    OrvaneButton* openAuditButton() const { return openAudit_; }
    TodayDisclosureAction* openAccountAction() const { return openAccount_; }

Q_SIGNALS:
    void rerunAuditRequested();
    void openAuditRequested();
    void openProfileRequested();

private:
    QWidget* valueRow(const TodayAccountAuditPanelContent::Row& row);

    TodayAccountAuditPanelContent content_;
    OrvaneButton* rerun_ = nullptr;
    OrvaneButton* openAudit_ = nullptr;
    TodayDisclosureAction* openAccount_ = nullptr;
};

}  // namespace orvane
