#pragma once

#include <QPointer>

#include <QWidget>
#include "screens/settings/AttributionView.h"

namespace orvane {

class SettingsPageModel;

// The Settings destination: one scrolling column, at most 940 px wide, of
// the header, the profiles, preferences, notifications, assumed-unlocks and
// data-review panels, the credits link, the Dink, Orvane Connect and
// companion journal panels, the privacy note and the data sources. Made anew each
// time the destination is chosen, so its own state starts empty.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 940;

    explicit SettingsPage(SettingsPageModel& model, QWidget* parent = nullptr);

    // The credits dialog while it is open, else null.
    AttributionView* attributionView() const { return attribution_; }

public Q_SLOTS:
    void showAttribution();

private:
    SettingsPageModel& model_;
    QPointer<AttributionView> attribution_;
};

}  // namespace orvane
