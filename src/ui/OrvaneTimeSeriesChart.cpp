/*
 * Draws values over time with axes, an optional band behind the line, marked extremes and a hover
 * read-out. Each paint and each pointer move builds a Geometry from the current data and size, and
 * both use its mapping, so the read-out lands on the drawn line. Setters store their input and
 * request a repaint. Pointer moves store the date of the nearest point, which the next paint turns
 * back into a point. canDraw has to be checked before geometry, which needs at least one point.
 */
#include "ui/OrvaneTimeSeriesChart.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/ChartCaption.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/StateTransition.h"

namespace orvane {
namespace {

using Seconds = std::chrono::duration<double>;

// Anything finer than a millisecond is cut off. The result is in local time, which is what the
// labels show.
QDateTime toDateTime(Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count());
}

// The kit's formatter takes its separators as plain strings, so the user's locale is read here and
// handed over.
QString formatValue(double value) {
    const QLocale locale;
    NumberSeparators separators;
    separators.decimal = locale.decimalPoint().toStdString();
    separators.grouping = locale.groupSeparator().toStdString();
    return toQString(formatChartValue(value, separators));
}

// About five dates on round steps, from hours to years.
std::vector<Instant> dateTicks(Instant start, Instant end) {
    using namespace std::chrono;
    constexpr std::array<hours, 12> steps{hours(1),       hours(3),       hours(6),        hours(12),
                                          hours(24),      hours(48),      hours(24 * 7),   hours(24 * 14),
                                          hours(24 * 30), hours(24 * 91), hours(24 * 182), hours(24 * 365)};
    const auto span = end - start;
    // Starts with the longest step as the fallback. A span of 3650 days fits no step within the
    // limit and gets yearly ticks, more than five of them.
    hours step = steps.back();
    for (const hours candidate : steps) {
        // Integer division picks the shortest step that fits at most five whole times. Ten days
        // hold 24 hours ten times but 48 hours five times, so the ticks are two days apart.
        if (span / candidate <= 5) {
            step = candidate;
            break;
        }
    }
    std::vector<Instant> ticks;
    const auto stepTicks = duration_cast<Instant::duration>(step).count();
    // Rounds the start up to a multiple of the step counted from the epoch, so ticks stay on the
    // same dates as the data grows. With a 3-hour step, hour 7 gives (7 + 2) / 3 * 3 = 9, and hour
    // 9 stays 9.
    const auto first = (start.time_since_epoch().count() + stepTicks - 1) / stepTicks * stepTicks;
    for (auto t = first; t <= end.time_since_epoch().count(); t += stepTicks) {
        ticks.emplace_back(Instant::duration(t));
    }
    return ticks;
}

// The locale's short time without seconds (some short formats carry them).
QString hourAndMinuteFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Removing the separator together with the seconds leaves no stray mark: "h:mm:ss AP" becomes
    // "h:mm AP".
    format.remove(QStringLiteral(":ss"));
    format.remove(QStringLiteral(".ss"));
    return format;
}

// More points than pixels across the plot.
bool isDense(std::size_t count, double plotWidth) { return static_cast<double>(count) > plotWidth; }

QPen linePen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

}  // namespace

// The plot rectangle and the ranges for one moment, with the mapping from data to pixels. It goes
// stale as soon as the data or the widget's size changes, so it is built where needed and not
// stored.
struct OrvaneTimeSeriesChart::Geometry {
    QRectF plot;
    Instant start;
    Instant end;
    AxisRange values;

    // Without a time span, as with a single point, the date goes to the middle of the plot instead
    // of dividing by zero.
    double x(Instant date) const {
        const double span = Seconds(end - start).count();
        return plot.left() + (span > 0 ? Seconds(date - start).count() / span * plot.width() : plot.width() / 2);
    }
    // Measures up from the bottom, as Qt's y grows downwards. In a range of 0 to 200 and a plot
    // 100 pixels high, the value 50 lies 25 above the bottom. A value outside the range is not
    // clamped.
    double y(double value) const {
        const double span = values.high - values.low;
        return plot.bottom() - (span > 0 ? (value - values.low) / span * plot.height() : plot.height() / 2);
    }
};

OrvaneTimeSeriesChart::OrvaneTimeSeriesChart(std::vector<TimeSeriesPoint> points,
                                             std::vector<OrvaneTimeSeriesBandPoint> bands, const QString& yLabel,
                                             QWidget* parent)
    : QWidget(parent),
      points_(std::move(points)),
      bands_(std::move(bands)),
      yLabel_(yLabel),
      reveal_(new StateTransition(this, 200)) {
    // Without tracking, Qt sends move events just while a button is held, and the hover read-out
    // would not follow the pointer.
    setMouseTracking(true);
    setAccessibleName(toQString(timeSeriesAccessibleName(yLabel.toStdString())));
    setMinimumSize(160, 100);
}

// Leaves the scrubbed date in place. Because a date is kept and not an index, the next paint can
// look up the nearest point in the new data.
void OrvaneTimeSeriesChart::setData(std::vector<TimeSeriesPoint> points, std::vector<OrvaneTimeSeriesBandPoint> bands) {
    points_ = std::move(points);
    bands_ = std::move(bands);
    update();
}

// Takes precedence over the range found from the points and bands. The limits are used as given.
void OrvaneTimeSeriesChart::setFixedValueRange(double low, double high) {
    fixedRange_ = AxisRange{low, high};
    update();
}

// Besides marking each point, a colour here lets a single point be drawn and turns off the Min and
// Max labels. An empty optional returns to the plain line.
void OrvaneTimeSeriesChart::setPointMarks(std::optional<ColorToken> color) {
    pointMarks_ = color;
    update();
}

// A line needs enough points to show a trend, but marked points make sense from the first one on.
bool OrvaneTimeSeriesChart::canDraw() const {
    return pointMarks_ ? !points_.empty() : hasEnoughHistory(points_.size());
}

void OrvaneTimeSeriesChart::showEvent(QShowEvent* event) {
    reveal_->setOn(true);
    QWidget::showEvent(event);
}

// Needs at least one point, as it starts from the front one. It also hides QWidget::geometry(), so
// inside this class the plain name means the chart's mapping and not the widget's rectangle.
OrvaneTimeSeriesChart::Geometry OrvaneTimeSeriesChart::geometry() const {
    Geometry g;
    g.start = points_.front().date;
    g.end = g.start;
    double low = points_.front().value;
    double high = low;
    // Scans the whole list and does not trust the first and last entries, so points out of date
    // order still get a full range.
    for (const TimeSeriesPoint& p : points_) {
        g.start = std::min(g.start, p.date);
        g.end = std::max(g.end, p.date);
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    for (const OrvaneTimeSeriesBandPoint& b : bands_) {
        g.start = std::min(g.start, b.date);
        g.end = std::max(g.end, b.date);
        // Both limits go into both comparisons, so a band point whose low lies above its high
        // still fits in the range.
        low = std::min({low, b.low, b.high});
        high = std::max({high, b.low, b.high});
    }
    g.values = fixedRange_ ? *fixedRange_ : valueAxisRange(low, high);

    const QFontMetricsF metrics(OrvaneTheme::digitsFont(TextStyle::caption));
    double labelWidth = 0;
    // Measures the same ticks that paintEvent labels. The target of 5 has to match there, or a
    // wider label could be cut off.
    for (double tick : niceAxisTicks(g.values.low, g.values.high, 5)) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(formatValue(tick)));
    }
    // Leaves room for the Max label and, if there is one, the axis title. With a line height of 14
    // the plot starts at 41 with a title and at 27 without.
    const double top = metrics.height() * (yLabel_.isEmpty() ? 1.5 : 2.5) + 6;
    // The 10 pixels beside the labels hold the 4-pixel tick and a gap. Below the plot there is
    // room for a tick and one line of dates.
    g.plot = QRectF(QPointF(labelWidth + 10, top), QPointF(width() - 12, height() - metrics.height() - 8));
    return g;
}

void OrvaneTimeSeriesChart::mouseMoveEvent(QMouseEvent* event) {
    updateScrub(event->position());
    QWidget::mouseMoveEvent(event);
}

void OrvaneTimeSeriesChart::leaveEvent(QEvent* event) {
    scrubDate_.reset();
    update();
    QWidget::leaveEvent(event);
}

// Clears the old date first, so if no date is found under the pointer the read-out disappears.
// Otherwise the stored date is that of an actual point, not the raw pointer position.
void OrvaneTimeSeriesChart::updateScrub(QPointF position) {
    scrubDate_.reset();
    if (canDraw()) {
        const Geometry g = geometry();
        if (const auto date = dateAtPlotX(position.x() - g.plot.left(), g.plot.width(), g.start, g.end)) {
            if (const auto index = nearestPointIndex(points_, *date)) {
                scrubDate_ = points_[*index].date;
            }
        }
    }
    update();
}

void OrvaneTimeSeriesChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!canDraw()) {
        paintNotEnoughHistory(painter, QRectF(rect()), this);
        return;
    }
    const bool dark = OrvaneTheme::isDark(this);
    const auto color = [dark](ColorToken token, double opacity = 1.0) {
        return OrvaneTheme::color(token, dark, opacity);
    };
    const Geometry g = geometry();
    const QFont captionFont = OrvaneTheme::font(TextStyle::caption);
    const QFont digitsFont = OrvaneTheme::digitsFont(TextStyle::caption);
    const QFontMetricsF digitMetrics(digitsFont);
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies to everything painted after it, so axes, line and labels fade in together.
    painter.setOpacity(reveal_->value());

    // Value axis: grid, ticks and labels on the leading side, title above.
    painter.setFont(digitsFont);
    for (double tick : niceAxisTicks(g.values.low, g.values.high, 5)) {
        const double y = g.y(tick);
        painter.setPen(QPen(color(ColorToken::borderDim, 0.45), 0.5));
        painter.drawLine(QPointF(g.plot.left(), y), QPointF(g.plot.right(), y));
        painter.setPen(QPen(color(ColorToken::borderDim), 1));
        painter.drawLine(QPointF(g.plot.left() - 4, y), QPointF(g.plot.left(), y));
        painter.setPen(color(ColorToken::textSecondary));
        // The box is centred on the grid line and ends 6 pixels left of the plot, clear of the
        // 4-pixel tick.
        painter.drawText(QRectF(0, y - digitMetrics.height() / 2, g.plot.left() - 6, digitMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, formatValue(tick));
    }
    if (!yLabel_.isEmpty()) {
        painter.setFont(captionFont);
        painter.setPen(color(ColorToken::textSecondary));
        painter.drawText(QRectF(0, 0, width(), digitMetrics.height() + 2), Qt::AlignLeft | Qt::AlignTop, yLabel_);
    }

    // Date axis below the plot.
    const QLocale locale;
    painter.setFont(captionFont);
    for (const Instant tick : dateTicks(g.start, g.end)) {
        const double x = g.x(tick);
        painter.setPen(QPen(color(ColorToken::borderDim, 0.55), 0.5));
        painter.drawLine(QPointF(x, g.plot.top()), QPointF(x, g.plot.bottom()));
        painter.setPen(QPen(color(ColorToken::borderDim), 1));
        painter.drawLine(QPointF(x, g.plot.bottom()), QPointF(x, g.plot.bottom() + 4));
        const QDate date = toDateTime(tick).date();
        const QString label =
            locale.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(date.day());
        painter.setPen(color(ColorToken::textSecondary));
        // A box 80 pixels wide around the tick centres the label under it; starting 5 below the
        // plot clears the tick.
        painter.drawText(QRectF(x - 40, g.plot.bottom() + 5, 80, digitMetrics.height() + 2),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }

    // Band, then line: both straight segments between dates, in array order.
    painter.setPen(Qt::NoPen);
    if (!bands_.empty()) {
        // The outline runs forward along the highs and back along the lows, for three dates h1,
        // h2, h3, l3, l2, l1. Without the reversal the polygon would cross itself.
        std::vector<KitPoint> highs;
        std::vector<KitPoint> lows;
        for (const OrvaneTimeSeriesBandPoint& b : bands_) {
            highs.push_back({g.x(b.date), g.y(b.high)});
            lows.push_back({g.x(b.date), g.y(b.low)});
        }
        QPolygonF band;
        // With more points than pixels, 1000 across 600 for example, each edge is first reduced to
        // column spans. The highs contribute their top and the lows their bottom, so the band
        // keeps its full extent.
        if (isDense(highs.size(), g.plot.width())) {
            const std::vector<ColumnSpan> top = columnEnvelope(highs);
            const std::vector<ColumnSpan> bottom = columnEnvelope(lows);
            for (const ColumnSpan& span : top)
                band << QPointF(span.x, span.top);
            for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
                band << QPointF(it->x, it->bottom);
        } else {
            for (const KitPoint& p : highs)
                band << QPointF(p.x, p.y);
            for (auto it = lows.rbegin(); it != lows.rend(); ++it)
                band << QPointF(it->x, it->y);
        }
        painter.setBrush(color(ColorToken::accentMoss, 0.18));
        painter.drawPolygon(band);
    }
    std::vector<KitPoint> line;
    line.reserve(points_.size());
    for (const TimeSeriesPoint& p : points_) {
        line.push_back({g.x(p.date), g.y(p.value)});
    }
    if (isDense(line.size(), g.plot.width())) {
        // Stroking every point of a dense line is slow and looks the same as
        // filling its per-pixel envelope widened by half the line width.
        const std::vector<ColumnSpan> spans = columnEnvelope(line);
        QPolygonF envelope;
        for (const ColumnSpan& span : spans)
            envelope << QPointF(span.x, span.top - 1);
        for (auto it = spans.rbegin(); it != spans.rend(); ++it)
            envelope << QPointF(it->x, it->bottom + 1);
        // No pen is still in force from before the band, so just the fill is drawn and the
        // envelope does not grow by an outline.
        painter.setBrush(color(ColorToken::accentMoss));
        painter.drawPolygon(envelope);
    } else {
        QPolygonF polyline;
        for (const KitPoint& p : line)
            polyline << QPointF(p.x, p.y);
        // The width of 2 matches the one pixel added above and below the dense envelope, so the
        // line keeps its weight when the drawing method switches.
        painter.setPen(linePen(color(ColorToken::accentMoss), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polyline);
    }

    // Sets both pen and brush, since the line step leaves different ones behind depending on its
    // branch. drawEllipse takes radii, hence the halves.
    const auto drawMarker = [&](const TimeSeriesPoint& p, const QColor& fill, double diameter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QPointF(g.x(p.date), g.y(p.value)), diameter / 2, diameter / 2);
    };
    // Centres the text on the anchor, with the gap between the anchor and the nearer edge of the
    // box.
    const auto drawAnnotation = [&](const QString& text, QPointF anchor, bool above, double gap) {
        painter.setFont(digitsFont);
        const double w = digitMetrics.horizontalAdvance(text) + 2;
        const double h = digitMetrics.height();
        QRectF box(anchor.x() - w / 2, above ? anchor.y() - gap - h : anchor.y() + gap, w, h);
        // Slides the label back inside the widget at either side: 60 pixels wide and centred at x
        // = 5 it would start at -25 and is moved to 0.
        box.moveLeft(std::clamp(box.left(), 0.0, width() - w));
        painter.setPen(color(ColorToken::textSecondary));
        painter.drawText(box, Qt::AlignCenter, text);
    };

    if (pointMarks_) {
        for (const TimeSeriesPoint& p : points_) {
            drawMarker(p, color(*pointMarks_), 6);
        }
    }
    // Min and Max, unless one point is both or every point is marked.
    const auto minIndex = pointMarks_ ? std::nullopt : minPointIndex(points_);
    const auto maxIndex = pointMarks_ ? std::nullopt : maxPointIndex(points_);
    if (minIndex && maxIndex && *minIndex != *maxIndex) {
        constexpr double extremeDiameter = 6;
        const TimeSeriesPoint& lowest = points_[*minIndex];
        const TimeSeriesPoint& highest = points_[*maxIndex];
        drawMarker(lowest, color(ColorToken::textSecondary), extremeDiameter);
        drawMarker(highest, color(ColorToken::accentAmber), extremeDiameter);
        // The anchor is the marker's edge, 3 pixels from its centre. With the gap of 4 the Min
        // text starts 7 below the point, and the Max text ends 7 above its own.
        drawAnnotation(tr("Min") + QLatin1Char(' ') + formatValue(lowest.value),
                       {g.x(lowest.date), g.y(lowest.value) + extremeDiameter / 2}, false, 4);
        drawAnnotation(tr("Max") + QLatin1Char(' ') + formatValue(highest.value),
                       {g.x(highest.date), g.y(highest.value) - extremeDiameter / 2}, true, 4);
    }

    // Hover read-out, snapped to the point nearest the scrubbed date.
    if (scrubDate_) {
        // Looks the point up again, as the data may have been replaced since the pointer last
        // moved.
        if (const auto index = nearestPointIndex(points_, *scrubDate_)) {
            const TimeSeriesPoint& p = points_[*index];
            const QPointF at(g.x(p.date), g.y(p.value));
            painter.setPen(QPen(color(ColorToken::textSecondary, 0.45), 1, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(at.x(), g.plot.top()), QPointF(at.x(), g.plot.bottom()));
            constexpr double scrubDiameter = 9;
            // Drawn after the other markers and larger than they are, 9 against 6, so the chosen
            // point stands out even on an extreme.
            drawMarker(p, color(ColorToken::accentMoss), scrubDiameter);

            const QDateTime when = toDateTime(p.date).toLocalTime();
            const QString first = locale.monthName(when.date().month(), QLocale::ShortFormat) + QLatin1Char(' ') +
                                  locale.toString(when.date().day()) + QStringLiteral(", ") +
                                  locale.toString(when.time(), hourAndMinuteFormat(locale));
            const QString second = formatValue(p.value);
            const QFontMetricsF captionMetrics(captionFont);
            // Fits the wider of the two lines with 4 pixels on each side; the height adds 1
            // between the lines and 2 above and below.
            const double w =
                std::max(captionMetrics.horizontalAdvance(first), digitMetrics.horizontalAdvance(second)) + 8;
            const double h = captionMetrics.height() + 1 + digitMetrics.height() + 4;
            // Sits 6 pixels above the marker: for a point at y = 100 and a box 35 high the top is
            // 100 - 4.5 - 6 - 35 = 54.5.
            QRectF box(at.x() - w / 2, at.y() - scrubDiameter / 2 - 6 - h, w, h);
            box.moveLeft(std::clamp(box.left(), 0.0, width() - w));
            // Near the top edge the box stops at 0 and may then cover the point, which keeps its
            // text readable.
            box.moveTop(std::max(box.top(), 0.0));
            QPainterPath rounded;
            rounded.addRoundedRect(box, 4, 4);
            painter.fillPath(rounded, color(ColorToken::bgPanelRaised, 0.92));
            painter.setPen(color(ColorToken::textPrimary));
            painter.setFont(captionFont);
            // These offsets repeat the padding counted into w and h above, so the two have to be
            // changed together.
            painter.drawText(QRectF(box.left() + 4, box.top() + 2, w - 8, captionMetrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, first);
            painter.setFont(digitsFont);
            painter.drawText(
                QRectF(box.left() + 4, box.top() + 2 + captionMetrics.height() + 1, w - 8, digitMetrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter, second);
        }
    }
}

}  // namespace orvane
