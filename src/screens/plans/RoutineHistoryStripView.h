#pragma once

#include <QWidget>

#include "features/plans/RoutineHistoryStrip.h"

namespace orvane {

class PlainLabel;

// One day of the strip: a 12-point square, moss when the run of that day was
// completed, else inset with a dim keyline; its tool tip is the day key.
class RoutineHistoryCell : public QWidget {
    Q_OBJECT
public:
    RoutineHistoryCell(const QString& dayKey, bool completed, QWidget* parent = nullptr);

    bool isCompleted() const { return completed_; }
    QSize sizeHint() const override { return {12, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool completed_;
};

// "Last 28 days" with the streak, over 28 cells in two rows of 14, oldest first.
class RoutineHistoryStripView : public QWidget {
    Q_OBJECT
public:
    explicit RoutineHistoryStripView(const RoutineHistoryStrip& strip, QWidget* parent = nullptr);

    QList<RoutineHistoryCell*> cells() const { return cells_; }
    // Null while there is no streak.
    PlainLabel* streakLabel() const { return streak_; }

private:
    QList<RoutineHistoryCell*> cells_;
    PlainLabel* streak_ = nullptr;
};

}  // namespace orvane
