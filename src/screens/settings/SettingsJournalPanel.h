#pragma once

#include <vector>

#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class PlainLabel;
class SettingsPageModel;

// The companion journal's status: whether the watcher runs, the journal's
// path, and its error, last event or the wait for the plug-in.
class SettingsJournalPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsJournalPanel(SettingsPageModel& model, QWidget* parent = nullptr);

private:
    void refresh();

    SettingsPageModel& model_;
    LocalizedFormatter dates_;
    PlainLabel* watcherLine_ = nullptr;
    QWidget* statusSlot_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
