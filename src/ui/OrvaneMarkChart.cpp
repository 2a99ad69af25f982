/*
 * Paints lines, points, bars, a horizontal rule and a legend in one widget. The setters store
 * their data and ask for a repaint; nothing derived is kept. frame turns the data and the widget's
 * size into a plot rectangle, ranges and ticks, marks maps the data through that frame into pixel
 * shapes, and paintEvent draws from both. marks puts the lines and points of all series into flat
 * lists, so paintEvent has to walk the series in the same order and under the same conditions.
 */
#include "ui/OrvaneMarkChart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/ChartMarks.h"
#include "kit/TimeSeries.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

constexpr double markChartPointRadius = 2.75;
constexpr double markChartLegendSwatch = 8;
constexpr int markChartLegendMaxRows = 2;

QString markChartNumber(double value) {
    // The default locale is read on each call, so a changed default shows at the next repaint.
    const QLocale locale;
    NumberSeparators separators;
    separators.decimal = locale.decimalPoint().toStdString();
    separators.grouping = locale.groupSeparator().toStdString();
    return toQString(formatChartValue(value, separators));
}

bool markChartIsFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Whole within the rounding of a computed tick, at any magnitude a bank value reaches.
bool markChartIsWhole(double v) { return std::abs(v - std::round(v)) <= 1e-9 * std::max(1.0, std::abs(v)); }

// More points than pixels across the plot.
bool isDenseSeries(std::size_t count, double plotWidth) { return static_cast<double>(count) > plotWidth; }

}  // namespace

// Holds what maps data to pixels for one widget size. The ranges of 0 to 1 stand when there is no
// finite data, so an empty chart still gets a value axis.
struct OrvaneMarkChart::Frame {
    QRectF plot;
    double xLow = 0;
    double xHigh = 1;
    double yLow = 0;
    double yHigh = 1;
    std::vector<double> xTicks;
    std::vector<double> yTicks;
    QStringList yLabels;
    double legendTop = 0;
    int legendRows = 0;

    // Plot coordinates are held within a plot's size of the plot, so a wild
    // value paints off the edge instead of overflowing the painter.
    double x(double v) const {
        // With a zero span the value goes to the middle, which avoids a division by zero. For a
        // plot from 100 to 300 and a range of 0 to 10, 5 lands at 200, while 1000 would land at
        // 20100 and is held at 500.
        const double span = xHigh - xLow;
        const double at = span > 0 ? plot.left() + (v - xLow) / span * plot.width() : plot.center().x();
        return clampChartCoordinate(at, plot.left() - plot.width(), plot.right() + plot.width());
    }
    // Measured up from the bottom, because pixel rows grow downwards while values grow upwards.
    double y(double v) const {
        const double span = yHigh - yLow;
        const double at = span > 0 ? plot.bottom() - (v - yLow) / span * plot.height() : plot.center().y();
        return clampChartCoordinate(at, plot.top() - plot.height(), plot.bottom() + plot.height());
    }
    QPointF at(const QPointF& p) const { return {x(p.x()), y(p.y())}; }
};

OrvaneMarkChart::OrvaneMarkChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OrvaneMarkChart::setSeries(std::vector<Series> series) {
    series_ = std::move(series);
    update();
}

void OrvaneMarkChart::setBars(std::vector<Bar> bars) {
    bars_ = std::move(bars);
    update();
}

void OrvaneMarkChart::setRule(std::optional<Rule> rule) {
    rule_ = std::move(rule);
    update();
}

void OrvaneMarkChart::setAxisTitles(const QString& x, const QString& y) {
    xTitle_ = x;
    yTitle_ = y;
    update();
}

void OrvaneMarkChart::setLegendShown(bool shown) {
    legendShown_ = shown;
    update();
}

// Takes the place of the data's range and also turns off the whole-number scale in frame, so
// fractional ticks stay.
void OrvaneMarkChart::setFixedValueRange(double low, double high) {
    fixedRange_ = std::pair{low, high};
    update();
}

void OrvaneMarkChart::setPercentValueLabels(bool percent) {
    percent_ = percent;
    update();
}

QStringList OrvaneMarkChart::legendEntries() const {
    QStringList entries;
    if (!legendShown_) {
        return entries;
    }
    // Unnamed series are left out here but still count for the default colours, which go by
    // position in series_.
    for (const Series& s : series_) {
        if (!s.name.isEmpty()) {
            entries << s.name;
        }
    }
    return entries;
}

// Counts rows by the same wrapping that paintEvent uses, so both must change together. For width
// 200 and names 60, 80 and 150 wide, the entries take 84, 104 and, with the name held to 100, 124;
// the first two reach 188 and the third starts row two. An entry that begins a row is never
// wrapped, however wide it is.
int OrvaneMarkChart::legendRows(double width) const {
    const QStringList entries = legendEntries();
    if (entries.isEmpty()) {
        return 0;
    }
    const QFontMetricsF metrics(OrvaneTheme::font(TextStyle::caption));
    int rows = 1;
    double x = 0;
    for (const QString& entry : entries) {
        const double w = markChartLegendSwatch + 4 + std::min(metrics.horizontalAdvance(entry), width / 2) + 12;
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w;
    }
    return std::min(rows, markChartLegendMaxRows);
}

OrvaneMarkChart::Frame OrvaneMarkChart::frame() const {
    Frame f;
    const QFontMetricsF digits(OrvaneTheme::digitsFont(TextStyle::caption));
    const QFontMetricsF caption(OrvaneTheme::font(TextStyle::caption));

    // Value range: fixed, or the finite data widened to round ticks.
    double low = std::numeric_limits<double>::infinity();
    // Starting with low above high stands for no data: the first finite value sets both, and low
    // <= high tells later whether one came.
    double high = -low;
    double xLow = low;
    double xHigh = -low;
    // Counts and waves are whole: their scale is labelled in whole steps,
    // never "0.75 deaths".
    bool wholeValues = true;
    const auto takeY = [&](double v) {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
            wholeValues = wholeValues && markChartIsWhole(v);
        }
    };
    for (const Series& s : series_) {
        for (const QPointF& p : s.points) {
            // A point with one bad coordinate is not drawn, so it must not widen either axis.
            if (markChartIsFinite(p)) {
                takeY(p.y());
                xLow = std::min(xLow, p.x());
                xHigh = std::max(xHigh, p.x());
            }
        }
    }
    if (!bars_.empty()) {
        // Bars grow from zero, so zero has to be inside the range even when every value is far
        // from it.
        takeY(0);
        for (const Bar& b : bars_) {
            takeY(b.value);
        }
    }
    if (rule_) {
        // Keeps the rule inside the plot when it lies beyond the data.
        takeY(rule_->value);
    }
    // The last test matters because wholeValues is still true when no value was taken.
    const bool wholeScale = wholeValues && !percent_ && !fixedRange_ && low <= high;
    if (fixedRange_) {
        f.yLow = fixedRange_->first;
        f.yHigh = fixedRange_->second;
    } else if (low <= high) {
        const AxisRange range = valueAxisRange(low, high);
        // Rounds outwards so no data falls off the scale: -0.5 to 7.5 becomes -1 to 8.
        f.yLow = wholeScale ? std::floor(range.low) : range.low;
        f.yHigh = wholeScale ? std::ceil(range.high) : range.high;
    }
    f.yTicks = niceAxisTicks(f.yLow, f.yHigh, 4);
    if (wholeScale) {
        // Ticks of 0, 0.5, 1, 1.5 and 2 become 0, 1 and 2. This has to come before the labels are
        // made, since paintEvent pairs ticks and labels by index.
        std::erase_if(f.yTicks, [](double tick) { return !markChartIsWhole(tick); });
    }
    for (double tick : f.yTicks) {
        f.yLabels << (percent_ ? toQString(percentAxisLabel(tick)) : markChartNumber(tick));
    }

    // Attempt numbers are whole: half a step of room at each end, whole ticks only.
    if (xLow <= xHigh) {
        // The padding also keeps the span above zero for a single position: 7 alone gives 6.5 to
        // 7.5. For 1 to 101 the 3 percent wins, giving -2 to 104.
        const double pad = std::max(0.5, (xHigh - xLow) * 0.03);
        f.xLow = xLow - pad;
        f.xHigh = xHigh + pad;
        for (double tick : niceAxisTicks(f.xLow, f.xHigh, 5)) {
            // Storing the rounded value removes the tick's rounding error before it is placed and
            // labelled; a tick such as 2.5 is dropped.
            const double whole = std::round(tick);
            if (std::abs(tick - whole) < 1e-6) {
                f.xTicks.push_back(whole);
            }
        }
    }

    double labelWidth = 0;
    for (const QString& label : f.yLabels) {
        labelWidth = std::max(labelWidth, digits.horizontalAdvance(label));
    }
    // Long labels may take at most 40 percent of the width; paintEvent shortens those that do not
    // fit.
    labelWidth = std::min(labelWidth, width() * 0.4);
    const bool hasTopRow = !yTitle_.isEmpty() || (rule_ && !rule_->annotation.isEmpty());
    // The top value's label stands half its height above the plot: below the title row, not in it.
    const double top = (hasTopRow ? caption.height() + 4 : 2) + digits.height() / 2;
    f.legendRows = legendRows(width() - 8);
    const double legendHeight = f.legendRows * (caption.height() + 2);
    // Worked up from the lower edge: axis labels, then the title, then the legend. With a height
    // of 200, both fonts 14 high, an x title and one legend row, this is 200 - 14 - 6 - 16 - 20 =
    // 144.
    const double bottom = height() - digits.height() - 6 - (xTitle_.isEmpty() ? 0 : caption.height() + 2) -
                          (legendHeight > 0 ? legendHeight + 4 : 0);
    // In a widget too short for its texts the plot stays 1 high instead of turning upside down.
    f.plot = QRectF(QPointF(labelWidth + 10, top), QPointF(width() - 12, std::max(top + 1, bottom)));
    f.legendTop = height() - legendHeight;
    return f;
}

// Computes its own frame, so the shapes fit the widget's size at the time of the call. Entries in
// bars match bars_ by index; lines and points run on from one series to the next without a gap for
// a series that adds none.
OrvaneMarkChart::Marks OrvaneMarkChart::marks() const {
    const Frame f = frame();
    Marks m;
    m.plot = f.plot;
    m.valueLabels = f.yLabels;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        // Four bars across 200 pixels get slots of 50, bars 31 wide and 9.5 free on each side.
        // When slots are very narrow, the minimum of 2 wins and neighbours may overlap.
        const double slot = f.plot.width() / static_cast<double>(bars_.size());
        const double barWidth = std::max(2.0, slot * 0.62);
        const double left = f.plot.left() + slot * static_cast<double>(i) + (slot - barWidth) / 2;
        // A value that is not finite becomes a bar of no height instead of being skipped, which
        // keeps the indices aligned with bars_.
        const double value = std::isfinite(bars_[i].value) ? bars_[i].value : 0;
        // For a negative value the zero line is the upper edge, so the bar hangs down from it.
        const double top = std::min(f.y(value), f.y(0));
        m.bars.emplace_back(left, top, barWidth, std::abs(f.y(0) - f.y(value)));
        m.categoryLabels << bars_[i].label;
    }
    // Without bars the labels follow xTicks one for one, and paintEvent looks them up by tick
    // index.
    if (bars_.empty()) {
        for (double tick : f.xTicks) {
            m.categoryLabels << markChartNumber(tick);
        }
    }
    for (const Series& s : series_) {
        std::vector<QPointF> placed;
        placed.reserve(s.points.size());
        for (const QPointF& p : s.points) {
            // Dropping a point leaves no gap: the line joins the points on either side of it.
            if (markChartIsFinite(p)) {
                placed.push_back(f.at(p));
            }
        }
        // paintEvent repeats this test with its own count of finite points; if the two differ,
        // lines and series fall out of step.
        if (s.line != Line::none && placed.size() >= 2) {
            std::vector<KitPoint> knots;
            knots.reserve(placed.size());
            for (const QPointF& p : placed) {
                knots.push_back({p.x(), p.y()});
            }
            QPainterPath path;
            // 500 points over 400 pixels count as dense. This is decided before the line style, so
            // a dense smooth series gets the envelope too.
            const bool dense = isDenseSeries(placed.size(), f.plot.width());
            if (dense) {
                // Denser than the pixels: fill the line's per-column envelope,
                // widened by half the line width, instead of stroking every point.
                const std::vector<ColumnSpan> spans = columnEnvelope(knots);
                QPolygonF envelope;
                envelope.reserve(static_cast<qsizetype>(spans.size() * 2));
                for (const ColumnSpan& span : spans) {
                    envelope << QPointF(span.x, span.top - 1);
                }
                // The upper edge was added from first span to last; going back along the lower
                // edge closes the outline without crossing it.
                for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
                    envelope << QPointF(it->x, it->bottom + 1);
                }
                path.addPolygon(envelope);
                path.closeSubpath();
            } else if (s.line == Line::smooth) {
                path.moveTo(placed.front());
                for (const CubicSegment& c : centripetalCatmullRom(knots)) {
                    path.cubicTo(QPointF(c.control1.x, c.control1.y), QPointF(c.control2.x, c.control2.y),
                                 QPointF(c.end.x, c.end.y));
                }
            } else {
                path.moveTo(placed.front());
                for (std::size_t i = 1; i < placed.size(); ++i) {
                    path.lineTo(placed[i]);
                }
            }
            m.lines.push_back(std::move(path));
            // Grows together with lines, so one index serves both.
            m.filledLines.push_back(dense);
        }
        if (s.showsPoints) {
            // Adds one entry per finite point of this series, the number by which paintEvent moves
            // its own index on.
            m.points.insert(m.points.end(), placed.begin(), placed.end());
        }
    }
    if (rule_ && std::isfinite(rule_->value)) {
        const double y = f.y(rule_->value);
        m.rule = QLineF(f.plot.left(), y, f.plot.right(), y);
    }
    return m;
}

// The radius of 2.75 plus 1 for the soft edge gives a side of 7.5, or 15 device pixels at a ratio
// of 2. The ratio is set before the painter opens, so the circle is drawn in logical units, and
// the fill is needed because a new pixmap starts with undefined content.
QPixmap OrvaneMarkChart::pointStamp(const QColor& color, double devicePixelRatio) {
    const double side = 2 * (markChartPointRadius + 1);
    QPixmap dot(QSize(static_cast<int>(std::ceil(side * devicePixelRatio)),
                      static_cast<int>(std::ceil(side * devicePixelRatio))));
    dot.setDevicePixelRatio(devicePixelRatio);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(side / 2, side / 2), markChartPointRadius, markChartPointRadius);
    return dot;
}

QPen OrvaneMarkChart::rulePen(const QColor& color) {
    QPen pen(color, 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Dash lengths are in pen widths: 5 px on, 4 px off.
    pen.setDashPattern({5 / 1.5, 4 / 1.5});
    pen.setDashOffset(0);
    return pen;
}

void OrvaneMarkChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    const auto color = [dark](ColorToken token, double opacity = 1.0) {
        return OrvaneTheme::color(token, dark, opacity);
    };
    const Frame f = frame();
    const Marks m = marks();
    const QFont captionFont = OrvaneTheme::font(TextStyle::caption);
    const QFont digitsFont = OrvaneTheme::digitsFont(TextStyle::caption);
    const QFontMetricsF digits(digitsFont);
    const QFontMetricsF caption(captionFont);

    // Value axis: grid lines and labels on the leading side.
    painter.setFont(digitsFont);
    for (std::size_t i = 0; i < f.yTicks.size(); ++i) {
        const double y = f.y(f.yTicks[i]);
        painter.setPen(QPen(color(ColorToken::borderDim, 0.45), 0.5));
        painter.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        painter.setPen(color(ColorToken::textSecondary));
        // The box is centred on the grid line and ends 6 pixels before the plot.
        const QRectF box(0, y - digits.height() / 2, f.plot.left() - 6, digits.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                         digits.elidedText(f.yLabels[static_cast<qsizetype>(i)], Qt::ElideRight, box.width()));
    }
    painter.setPen(QPen(color(ColorToken::borderDim), 1));
    painter.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());

    // Category or number axis below the plot.
    const double labelTop = f.plot.bottom() + 4;
    painter.setPen(color(ColorToken::textSecondary));
    if (!bars_.empty()) {
        const double slot = f.plot.width() / static_cast<double>(bars_.size());
        painter.setFont(captionFont);
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            const QRectF box(f.plot.left() + slot * static_cast<double>(i), labelTop, slot, digits.height());
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                             caption.elidedText(bars_[i].label, Qt::ElideRight, box.width()));
        }
    } else {
        painter.setFont(digitsFont);
        for (std::size_t i = 0; i < f.xTicks.size(); ++i) {
            const double x = f.x(f.xTicks[i]);
            painter.drawText(QRectF(x - 30, labelTop, 60, digits.height()), Qt::AlignHCenter | Qt::AlignTop,
                             m.categoryLabels[static_cast<qsizetype>(i)]);
        }
    }

    painter.setFont(captionFont);
    if (!yTitle_.isEmpty()) {
        painter.drawText(QRectF(0, 0, width() / 2.0, caption.height()), Qt::AlignLeft | Qt::AlignTop, yTitle_);
    }
    if (!xTitle_.isEmpty()) {
        painter.drawText(QRectF(f.plot.left(), labelTop + digits.height() + 2, f.plot.width(), caption.height()),
                         Qt::AlignHCenter | Qt::AlignTop, xTitle_);
    }

    painter.save();
    // Cuts off shapes held outside the plot, with room for a whole dot on its edge. The restore
    // further down lifts the clip before the rule's annotation and the legend, which may lie
    // outside it.
    painter.setClipRect(f.plot.adjusted(-markChartPointRadius - 1, -markChartPointRadius - 1, markChartPointRadius + 1,
                                        markChartPointRadius + 1));
    if (!m.bars.empty()) {
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < m.bars.size(); ++i) {
            const QRectF& bar = m.bars[i];
            const ColorToken token = bars_[i].color.value_or(ColorToken::accentAmber);
            QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
            fill.setColorAt(0, color(token));
            fill.setColorAt(1, color(token, 0.45));
            painter.setBrush(fill);
            painter.drawRect(bar);
        }
    }
    std::size_t lineIndex = 0;
    std::size_t pointIndex = 0;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const Series& s = series_[i];
        const ColorToken fallback = chartCategoryColor(i);
        // Has to equal the number of points marks placed for this series, as it steps through
        // m.points below.
        std::size_t finiteCount = 0;
        for (const QPointF& p : s.points) {
            finiteCount += markChartIsFinite(p) ? 1 : 0;
        }
        if (s.line != Line::none && finiteCount >= 2) {
            const QColor lineColor = color(s.lineColor.value_or(fallback));
            if (m.filledLines[lineIndex]) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(lineColor);
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(lineColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
            // The index moves on only when a line is drawn, since marks stores none for the other
            // series.
            painter.drawPath(m.lines[lineIndex++]);
        }
        if (s.showsPoints) {
            // One antialiased dot, stamped at every point: a thousand
            // ellipses rasterised one by one cost more than the rest of the chart.
            const QPixmap dot = pointStamp(color(s.pointColor.value_or(fallback)), devicePixelRatioF());
            const QPointF centre(markChartPointRadius + 1, markChartPointRadius + 1);
            // A mark within a pixel and a half of the last one painted would
            // hide under it: dense series skip it.
            QPointF last(-std::numeric_limits<double>::infinity(), 0);
            // Starting at minus infinity lets the first dot through. Distance is taken from the
            // last dot painted, not the last point: at one height, x positions 0, 1 and 2 paint
            // dots at 0 and 2.
            for (std::size_t k = 0; k < finiteCount; ++k) {
                const QPointF& p = m.points[pointIndex + k];
                if (std::abs(p.x() - last.x()) >= 1.5 || std::abs(p.y() - last.y()) >= 1.5) {
                    // drawPixmap takes the top left corner, so the stamp's centre is subtracted to
                    // put the dot on the point.
                    painter.drawPixmap(p - centre, dot);
                    last = p;
                }
            }
            // Skipped dots count too, or the next series would start among this one's points.
            pointIndex += finiteCount;
        }
    }
    painter.restore();

    if (m.rule) {
        const QColor amber = color(ColorToken::accentAmber, 0.85);
        painter.setPen(rulePen(amber));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(*m.rule);
        // m.rule is filled only when rule_ holds a value, so rule_ can be read here.
        if (!rule_->annotation.isEmpty()) {
            painter.setPen(color(ColorToken::accentAmber));
            painter.setFont(captionFont);
            // The text stands just above the rule and is held at the widget's top edge when the
            // rule runs too high.
            const double y = std::max(0.0, m.rule->y1() - caption.height() - 1);
            painter.drawText(QRectF(f.plot.left(), y, f.plot.width(), caption.height()),
                             Qt::AlignRight | Qt::AlignBottom, rule_->annotation);
        }
    }

    // Legend: a swatch and name per series, wrapped, the rest counted.
    const QStringList entries = legendEntries();
    if (!entries.isEmpty()) {
        painter.setFont(captionFont);
        double x = 4;
        int row = 0;
        std::size_t colorIndex = 0;
        qsizetype shown = 0;
        for (const Series& s : series_) {
            // Counted before unnamed series are skipped, so a swatch keeps the default colour its
            // line was drawn with.
            const std::size_t position = colorIndex++;
            if (s.name.isEmpty()) {
                continue;
            }
            const double textWidth = std::min(caption.horizontalAdvance(s.name), (width() - 8) / 2.0);
            const double w = markChartLegendSwatch + 4 + textWidth + 12;
            // The same wrapping as legendRows, shifted by the margin of 4 at each side. Once the
            // reserved rows are used up the loop stops and row stays on the last one.
            if (x > 4 && x + w > width() - 4) {
                if (row + 1 >= f.legendRows) {
                    break;
                }
                ++row;
                x = 4;
            }
            const double y = f.legendTop + row * (caption.height() + 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color(s.lineColor.value_or(chartCategoryColor(position))));
            painter.drawEllipse(QRectF(x, y + (caption.height() - markChartLegendSwatch) / 2, markChartLegendSwatch,
                                       markChartLegendSwatch));
            painter.setPen(color(ColorToken::textSecondary));
            painter.drawText(QRectF(x + markChartLegendSwatch + 4, y, textWidth, caption.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, caption.elidedText(s.name, Qt::ElideRight, textWidth));
            x += w;
            ++shown;
        }
        // Seven names with five drawn give "+2", at the right end of the last row.
        if (shown < entries.size()) {
            const QString more = QStringLiteral("+%1").arg(entries.size() - shown);
            const double y = f.legendTop + row * (caption.height() + 2);
            painter.setPen(color(ColorToken::textSecondary));
            painter.drawText(QRectF(0, y, width() - 4, caption.height()), Qt::AlignRight | Qt::AlignVCenter, more);
        }
    }
}

}  // namespace orvane
