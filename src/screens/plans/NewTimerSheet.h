#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace orvane {

class OrvaneButton;
class PlansPageModel;

// The window-modal sheet that starts a timer of the player's own: a label
// and 1 to 10,080 minutes. "Start" closes it at once and starts the add.
class NewTimerSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int maximumMinutes = 10'080;

    explicit NewTimerSheet(PlansPageModel& model, QWidget* parent = nullptr);

    QLineEdit* labelField() const { return label_; }
    QSpinBox* minutesField() const { return minutes_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    OrvaneButton* startButton() const { return start_; }

    void start();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    PlansPageModel& model_;
    QLineEdit* label_ = nullptr;
    QSpinBox* minutes_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    OrvaneButton* start_ = nullptr;
};

}  // namespace orvane
