/*
 * Wraps text by hand and paints the resulting strings line by line. linesFor is the one place that
 * breaks and elides: heightForWidth counts its lines at the full limit, while paintEvent, through
 * visibleLines, asks only for as many as the current height holds. Measuring and drawing use the
 * widget's own font, so the two agree.
 */
#include "ui/LineLimitedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "ui/OrvaneTheme.h"

namespace orvane {

// At least one line is enforced here, and linesFor relies on it: its clamp needs an upper bound no
// lower than 1.
LineLimitedLabel::LineLimitedLabel(TextStyle style, ColorToken color, int maxLines, QWidget* parent)
    : QWidget(parent), maxLines_(std::max(1, maxLines)), color_(color) {
    setFont(OrvaneTheme::font(style));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineLimitedLabel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    setAccessibleName(text_);
    // The size hints depend on the text, so the layout must ask again. Alignment and colour
    // changes only repaint.
    updateGeometry();
    update();
}

void LineLimitedLabel::setHorizontalAlignment(Qt::Alignment alignment) {
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void LineLimitedLabel::setColorToken(ColorToken color) {
    color_ = color;
    update();
}

QStringList LineLimitedLabel::linesFor(int width, int lineCount) const {
    const int limit = std::clamp(lineCount, 1, maxLines_);
    const double lineWidth = std::max(1, width);
    const QFontMetricsF metrics(font());
    // Breaks are found on the text as one paragraph; the text is never read as markup.
    const QString flat = QString(text_).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextLayout layout(flat, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // With a limit of 3, two lines are taken as wrapped and the third receives everything from
        // its start to the end of the text, shortened if needed.
        if (lines.size() == limit - 1) {
            // The last line that fits holds the rest, elided when it is too long.
            lines << metrics.elidedText(flat.mid(line.textStart()).trimmed(), Qt::ElideRight, lineWidth);
            break;
        }
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int LineLimitedLabel::linesThatFit() const {
    const double spacing = QFontMetricsF(font()).lineSpacing();
    // The half pixel absorbs rounding: at a spacing of 15.2, a height of 30 still counts as two
    // lines. A label lower than one line shows one anyway.
    return std::max(1, static_cast<int>(std::floor((height() + 0.5) / spacing)));
}

QStringList LineLimitedLabel::visibleLines() const { return linesFor(width(), linesThatFit()); }

int LineLimitedLabel::heightForWidth(int width) const {
    const QFontMetricsF metrics(font());
    // Reserves one line's height even if there are no lines to show.
    const auto count = std::max<qsizetype>(1, linesFor(width, maxLines_).size());
    return static_cast<int>(std::ceil(metrics.lineSpacing() * static_cast<double>(count)));
}

QSize LineLimitedLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    // The spare pixel keeps text at its hinted width from being wrapped or elided through
    // rounding.
    const int natural = static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 1;
    const int width = std::min(natural, maximumWidth());
    return {width, heightForWidth(width)};
}

QSize LineLimitedLabel::minimumSizeHint() const {
    // Lets a layout squeeze the label down to one line and at most 40 wide; the lines shown then
    // shrink to match.
    return {std::min(sizeHint().width(), 40), static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()))};
}

void LineLimitedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(OrvaneTheme::color(color_, OrvaneTheme::isDark(this)));
    const QFontMetricsF metrics(font());
    const QStringList lines = visibleLines();
    // The first baseline, not the top of the text: two lines of spacing 20 and ascent 15 in a
    // height of 60 are drawn at 25 and 45.
    double y = (height() - metrics.lineSpacing() * static_cast<double>(lines.size())) / 2.0 + metrics.ascent();
    for (const QString& line : lines) {
        const double lineWidth = metrics.horizontalAdvance(line);
        double x = 0.0;
        if (alignment_ & Qt::AlignRight) {
            x = width() - lineWidth;
        } else if (alignment_ & Qt::AlignHCenter) {
            x = (width() - lineWidth) / 2.0;
        }
        // A line wider than the label starts at the left edge, so its beginning stays visible.
        painter.drawText(QPointF(std::max(0.0, x), y), line);
        y += metrics.lineSpacing();
    }
}

}  // namespace orvane
