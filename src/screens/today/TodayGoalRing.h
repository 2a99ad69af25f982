#pragma once

#include <QWidget>

#include "features/today/TodayGoalPreview.h"

namespace orvane {

// An 82-px progress ring: the track, the arc from the top clockwise in the
// goal's tone, and the goal's icon over its percentage.
class TodayGoalRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 82;

    TodayGoalRing(const TodayGoalPreview& goal, const QString& percentText, QWidget* parent = nullptr);

    // The share of the circle the arc covers, 0 to 1.
    double arcFraction() const { return arcFraction_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double arcFraction_;
    OrvaneProgressTone tone_;
};

}  // namespace orvane
