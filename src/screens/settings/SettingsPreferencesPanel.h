#pragma once

#include <vector>

#include "foundation/Signal.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class ModelBoundCheckBox;
class OrvaneDropdown;
class PlainLabel;
class SettingsPageModel;

// The active profile's account type and recommendation style, and the
// application's tray switch. Every control shows the model's value and
// writes through one of its operations.
class SettingsPreferencesPanel : public OrvanePanel {
    Q_OBJECT
public:
    // `trayAvailable`: whether the desktop has a system tray to show the item in.
    SettingsPreferencesPanel(SettingsPageModel& model, bool trayAvailable, QWidget* parent = nullptr);

private:
    void refresh();

    SettingsPageModel& model_;
    OrvaneDropdown* accountType_;
    OrvaneDropdown* style_;
    ModelBoundCheckBox* tray_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
