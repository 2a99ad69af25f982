#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/UnmatchedRSNSummary.h"
#include "features/settings/DiagnosticsSnapshot.h"

#include "features/settings/ServiceReachability.h"
#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvanePanel.h"

class QCheckBox;

namespace orvane {

class OrvaneButton;
class OrvaneSectionHeader;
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
    // One of the newest events' rows, made once and updated in place.
    struct EventRow {
        QWidget* line = nullptr;
        PlainLabel* symbol = nullptr;
        PlainLabel* title = nullptr;
        PlainLabel* who = nullptr;
        PlainLabel* time = nullptr;
        QWidget* divider = nullptr;  // below the row; none under the last
    };

    void refreshSnapshot();
    void refreshServices(const DiagnosticsSnapshot& snapshot);
    void refreshContentPack(const DiagnosticsSnapshot& snapshot);
    void buildEventRows();
    void refreshUnmatched();
    void refreshEvents();
    QWidget* reachabilityRow(const QString& title, const ServiceReachability& reachability, QWidget* parent);
    QWidget* mistakeRow(QWidget* parent);
    QWidget* debugReport(QWidget* parent);

    SettingsPageModel& model_;
    LocalizedFormatter dates_;
    OrvaneSectionHeader* header_ = nullptr;
    QWidget* services_ = nullptr;
    QWidget* contentPack_ = nullptr;
    QWidget* databases_ = nullptr;
    QWidget* listener_ = nullptr;
    QWidget* unmatched_ = nullptr;
    QWidget* events_ = nullptr;
    QWidget* gameDatabaseRow_ = nullptr;
    PlainLabel* gameDatabaseBytes_ = nullptr;
    QWidget* playerDatabaseRow_ = nullptr;
    PlainLabel* playerDatabaseBytes_ = nullptr;
    PlainLabel* lastBackup_ = nullptr;
    PlainLabel* listenerState_ = nullptr;
    PlainLabel* listenerPort_ = nullptr;
    PlainLabel* listenerLastEvent_ = nullptr;
    PlainLabel* eventsEmpty_ = nullptr;
    std::vector<EventRow> eventRows_;
    // What the rarely changing parts last showed.
    std::optional<std::pair<ServiceReachability, ServiceReachability>> shownServices_;
    std::optional<std::pair<std::optional<std::string>, std::optional<Instant>>> shownPack_;
    std::optional<std::pair<std::int64_t, std::vector<UnmatchedRSNSummary>>> shownUnmatched_;
    OrvaneButton* rebuild_ = nullptr;
    PlainLabel* rebuildStatus_ = nullptr;
    QCheckBox* includeRSN_ = nullptr;
    OrvaneButton* copy_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
