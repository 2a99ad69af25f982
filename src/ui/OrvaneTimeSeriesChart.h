#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "kit/ColorToken.h"
#include "kit/TimeSeries.h"

namespace orvane {

class StateTransition;

// How one quantity moved over time: an optional shaded low-to-high band, the
// line, Min and Max markers, a date axis and a value axis, and while the
// pointer hovers the plot a rule and read-out snapped to the nearest point.
class OrvaneTimeSeriesChart : public QWidget {
    Q_OBJECT
public:
    OrvaneTimeSeriesChart(std::vector<TimeSeriesPoint> points, std::vector<OrvaneTimeSeriesBandPoint> bands = {},
                          const QString& yLabel = {}, QWidget* parent = nullptr);

    void setData(std::vector<TimeSeriesPoint> points, std::vector<OrvaneTimeSeriesBandPoint> bands);
    // A value scale that ignores the data, such as 0 to 100 for a percentage.
    void setFixedValueRange(double low, double high);
    // A mark on every point in this colour instead of the Min and Max
    // markers; a single point is then drawn too.
    void setPointMarks(std::optional<ColorToken> color);
    const std::vector<TimeSeriesPoint>& points() const { return points_; }
    std::optional<AxisRange> fixedValueRange() const { return fixedRange_; }
    // The date of the data point under the pointer, if any.
    std::optional<Instant> scrubDate() const { return scrubDate_; }

    QSize sizeHint() const override { return {480, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Geometry;
    Geometry geometry() const;
    bool canDraw() const;
    void updateScrub(QPointF position);

    std::vector<TimeSeriesPoint> points_;
    std::vector<OrvaneTimeSeriesBandPoint> bands_;
    QString yLabel_;
    std::optional<AxisRange> fixedRange_;
    std::optional<ColorToken> pointMarks_;
    std::optional<Instant> scrubDate_;
    StateTransition* reveal_;
};

}  // namespace orvane
