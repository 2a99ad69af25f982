#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

#include "kit/ColorToken.h"

namespace orvane {

// A chart over a numeric x axis (such as attempt numbers) or over text
// categories, painted with the kit's colours and axis helpers: point marks,
// straight or smooth lines, one colour per series with a legend, gradient
// bars from zero (amber, or a colour of each bar's own), a dashed horizontal
// rule with a trailing annotation, and an automatic or fixed value scale,
// optionally labelled as percentages.
// Points that are not finite are left out; everything else is clamped to
// finite coordinates near the plot before it is painted.
class OrvaneMarkChart : public QWidget {
    Q_OBJECT
public:
    enum class Line { none, straight, smooth };

    struct Series {
        QString name;                 // its legend entry
        std::vector<QPointF> points;  // drawn in this order
        Line line = Line::straight;
        bool showsPoints = true;
        std::optional<ColorToken> lineColor;   // the palette colour of its position when absent
        std::optional<ColorToken> pointColor;  // likewise
    };
    struct Bar {
        QString label;
        double value = 0;
        std::optional<ColorToken> color{};  // amber when absent
    };
    struct Rule {
        double value = 0;
        QString annotation;  // above the trailing end
    };

    // What a paint draws at the current size, in widget coordinates.
    struct Marks {
        QRectF plot;
        std::vector<QPainterPath> lines;  // one per series with a line
        std::vector<bool> filledLines;    // per line: an envelope to fill rather than a path to stroke
        std::vector<QPointF> points;      // every point mark
        std::vector<QRectF> bars;
        std::optional<QLineF> rule;
        QStringList valueLabels;     // bottom to top
        QStringList categoryLabels;  // the x axis, left to right
    };

    explicit OrvaneMarkChart(QWidget* parent = nullptr);

    void setSeries(std::vector<Series> series);
    void setBars(std::vector<Bar> bars);
    void setRule(std::optional<Rule> rule);
    void setAxisTitles(const QString& x, const QString& y);
    void setLegendShown(bool shown);
    // A value scale that ignores the data, such as 0 to 1 for a share.
    void setFixedValueRange(double low, double high);
    void setPercentValueLabels(bool percent);

    const std::vector<Series>& series() const { return series_; }
    const std::vector<Bar>& bars() const { return bars_; }
    const std::optional<Rule>& rule() const { return rule_; }
    bool isLegendShown() const { return legendShown_; }
    QStringList legendEntries() const;
    Marks marks() const;

    // The rule's stroke: 1.5 px, 5 on and 4 off from phase 0, flat caps, mitre joins.
    static QPen rulePen(const QColor& color);
    // A point mark with a pixel of room around it, drawn once per series and paint.
    static QPixmap pointStamp(const QColor& color, double devicePixelRatio);

    QSize sizeHint() const override { return {360, 190}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame;
    Frame frame() const;
    int legendRows(double width) const;

    std::vector<Series> series_;
    std::vector<Bar> bars_;
    std::optional<Rule> rule_;
    QString xTitle_;
    QString yTitle_;
    bool legendShown_ = false;
    std::optional<std::pair<double, double>> fixedRange_;
    bool percent_ = false;
};

}  // namespace orvane
