#pragma once

#include <QObject>
#include <QVariantAnimation>

class QWidget;

namespace orvane {

// A 0..1 value that eases out towards on or off (over 0.14 s unless told
// otherwise) and repaints its widget on every step; it jumps at once when
// motion is reduced.
class StateTransition : public QObject {
    Q_OBJECT
public:
    explicit StateTransition(QWidget* widget, int durationMs = 140);

    void setOn(bool on);
    bool isOn() const { return on_; }
    double value() const { return value_; }

private:
    QWidget* widget_;
    QVariantAnimation animation_;
    bool on_ = false;
    double value_ = 0;
};

}  // namespace orvane
