#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Signal.h"
#include "ui/OrvanePanel.h"

class QComboBox;
class QGraphicsOpacityEffect;

namespace orvane {

class ModelBoundCheckBox;
class PlainLabel;
class SettingsPageModel;

// The master switch of timer and reset notifications, the quiet-hours
// window and a note when the desktop has no notification service. The two
// times are read from the model once; afterwards the pickers own them.
class SettingsNotificationsPanel : public OrvanePanel {
    Q_OBJECT
public:
    static constexpr double dimmedOpacity = 0.55;

    explicit SettingsNotificationsPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    std::int64_t quietStartMinutes() const { return startMinutes_; }
    std::int64_t quietEndMinutes() const { return endMinutes_; }
    // The quiet-hours section's drawn opacity.
    double quietHoursOpacity() const;

private:
    QWidget* timePicker(const QString& title, std::int64_t minutes, QComboBox*& picker, QWidget* parent);
    void pickerChanged();
    void refresh();

    SettingsPageModel& model_;
    std::int64_t startMinutes_;
    std::int64_t endMinutes_;
    ModelBoundCheckBox* master_ = nullptr;
    QWidget* quietSection_ = nullptr;
    QGraphicsOpacityEffect* quietFade_ = nullptr;
    QComboBox* startPicker_ = nullptr;
    QComboBox* endPicker_ = nullptr;
    PlainLabel* equalHint_ = nullptr;
    PlainLabel* permissionNote_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
