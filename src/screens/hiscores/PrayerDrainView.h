#pragma once

#include <QWidget>

#include "features/hiscores/PrayerDrainForm.h"
#include "foundation/Signal.h"

class QLineEdit;
class QVBoxLayout;

namespace orvane {

class SkillToolsModel;

// The prayer-drain tool: ticked prayers, bonus, points, level and duration
// in; drain rate, time to empty and potion doses out. Each showing reloads
// the presets and then fills level and points from the hiscores.
class PrayerDrainView : public QWidget {
    Q_OBJECT
public:
    explicit PrayerDrainView(SkillToolsModel& model, QWidget* parent = nullptr);

    const PrayerDrainForm& form() const { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader(QWidget* parent);
    QWidget* makeSetupPanel(QWidget* parent);
    void refreshPresetRow();
    void refreshFields();
    void refreshDrain();
    void presetChosen(const std::string& presetID);
    void prefillFinished();

    SkillToolsModel& model_;
    PrayerDrainForm form_;
    QWidget* presetHost_ = nullptr;
    QLineEdit* bonusField_ = nullptr;
    QLineEdit* pointsField_ = nullptr;
    QLineEdit* levelField_ = nullptr;
    QLineEdit* durationField_ = nullptr;
    QWidget* drainLines_ = nullptr;
    SignalConnection presetsChanged_;
    SignalConnection itemStatsChanged_;
};

}  // namespace orvane
