#pragma once

#include <vector>

#include "features/settings/ServiceReachability.h"
#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvanePanel.h"

class QCheckBox;

namespace orvane {

class OrvaneButton;
class PlainLabel;
class SettingsPageModel;

// Whether the application is healthy: the services, the content pack, the
// database files, the Dink listener, unmatched player names and the newest
// events, with the mistake-event rebuild and the debug report. The checkbox,
// the "Copied" label and the rebuild line are the panel's own and start
// afresh each time the page is made.
class SettingsDiagnosticsPanel : public OrvanePanel {
    Q_OBJECT
public:
    static constexpr int kCopiedMilliseconds = 2000;

    explicit SettingsDiagnosticsPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    // Copies the debug report as the button does.
    void copyDebugReport();
    void rebuildMistakeEvents();

private:
    void refreshSnapshot();
    void refreshUnmatched();
    void refreshEvents();
    QWidget* reachabilityRow(const QString& title, const ServiceReachability& reachability, QWidget* parent);
    QWidget* mistakeRow(QWidget* parent);
    QWidget* debugReport(QWidget* parent);

    SettingsPageModel& model_;
    LocalizedFormatter dates_;
    QWidget* header_ = nullptr;
    QWidget* services_ = nullptr;
    QWidget* contentPack_ = nullptr;
    QWidget* databases_ = nullptr;
    QWidget* listener_ = nullptr;
    QWidget* unmatched_ = nullptr;
    QWidget* events_ = nullptr;
    OrvaneButton* rebuild_ = nullptr;
    PlainLabel* rebuildStatus_ = nullptr;
    QCheckBox* includeRSN_ = nullptr;
    OrvaneButton* copy_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
