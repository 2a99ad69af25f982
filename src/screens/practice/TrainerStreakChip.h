#pragma once

#include <QWidget>

namespace orvane {

class PlainLabel;

// One streak figure of the practice history: a caption over a metric value
// on an inset plate with 4-point corners.
class TrainerStreakChip : public QWidget {
    Q_OBJECT
public:
    TrainerStreakChip(const QString& title, const QString& value, QWidget* parent = nullptr);

    QString title() const;
    QString value() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlainLabel* title_;
    PlainLabel* value_;
};

}  // namespace orvane
