#pragma once

#include <vector>

#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "records/facts/FactObservation.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class SettingsPageModel;

// The active profile's quarantined observations, newest first, each with
// "Accept" and "Reject"; a row goes when the model republishes its list.
class SettingsDataReviewPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsDataReviewPanel(SettingsPageModel& model, QWidget* parent = nullptr);

private:
    void refresh();
    QWidget* observationRow(const FactObservation& observation, QWidget* parent);

    SettingsPageModel& model_;
    LocalizedFormatter dates_;
    QWidget* body_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
