/*
 * Wraps a note to a limited number of lines and draws them itself. Size hints, visibleLines() and
 * painting all go through linesFor(), so the height asked for matches the lines drawn at the same
 * width. linesFor() answers from a small cache and calls layOut() on a miss.
 */
#include "screens/sessions/NoteBodyLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "ui/OrvaneTheme.h"

namespace orvane {

// At least one line is kept, because eliding needs a last line to work on. The Maximum policy
// stops a layout from stretching the label beyond its hint.
NoteBodyLabel::NoteBodyLabel(const QString& text, int maxLines, QWidget* parent)
    : QWidget(parent), text_(text), maxLines_(std::max(1, maxLines)) {
    setFont(OrvaneTheme::font(TextStyle::secondary));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text_);
}

// A font change empties all slots. On a miss the slots are overwritten in turn: widths 260, 300,
// 320 and 340 fill the four, and 400 then replaces 260. The text needs no check, as it never
// changes after construction.
QStringList NoteBodyLabel::linesFor(int width) const {
    if (font() != laidOutFont_) {
        laidOutFont_ = font();
        laidOut_ = {};
    }
    for (const auto& slot : laidOut_) {
        if (slot.width == width) {
            return slot.lines;
        }
    }
    auto& slot = laidOut_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % laidOut_.size();
    slot = {width, layOut(width)};
    return slot.lines;
}

QStringList NoteBodyLabel::layOut(int width) const {
    const double lineWidth = std::max(1, width);
    const QFontMetricsF metrics(font());
    QStringList lines;
    // Each paragraph wraps on its own; the text is never parsed as markup.
    const QStringList paragraphs = text_.split(QLatin1Char('\n'));
    const auto elideLast = [&] {
        lines.back() = metrics.elidedText(lines.back() + QStringLiteral(" …"), Qt::ElideRight, lineWidth);
    };
    // An empty paragraph counts as a line. With a limit of 2, "a", blank, "b" shows "a" and then
    // the blank line turned into an ellipsis, because "b" still follows.
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (paragraphs[p].isEmpty()) {
            if (lines.size() == maxLines_) {
                elideLast();
                return lines;
            }
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraphs[p], font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) {
                break;
            }
            // The width must be set before the line's text range is read, since it decides where
            // the line breaks.
            line.setLineWidth(lineWidth);
            if (lines.size() == maxLines_) {
                // More follows the last shown line: elide it.
                elideLast();
                layout.endLayout();
                return lines;
            }
            lines << paragraphs[p].mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// Colour does not affect wrapping, so the cached lines stay valid and a repaint is enough.
void NoteBodyLabel::setColorToken(ColorToken color) {
    color_ = color;
    update();
}

QStringList NoteBodyLabel::visibleLines() const { return linesFor(width()); }

// Rounded up so the last line is not cut: 3 lines at 15.2 make 45.6, so 46. An empty note still
// splits into one empty paragraph and is one line high.
int NoteBodyLabel::heightForWidth(int width) const {
    const QFontMetricsF metrics(font());
    return static_cast<int>(std::ceil(metrics.lineSpacing() * static_cast<double>(linesFor(width).size())));
}

QSize NoteBodyLabel::sizeHint() const { return {260, heightForWidth(260)}; }

QSize NoteBodyLabel::minimumSizeHint() const { return {40, heightForWidth(std::max(40, width()))}; }

void NoteBodyLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(OrvaneTheme::color(color_, OrvaneTheme::isDark(this)));
    const QFontMetricsF metrics(font());
    // drawText() places text by its baseline, so the first line starts one ascent down.
    double y = metrics.ascent();
    for (const auto& line : visibleLines()) {
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
}

}  // namespace orvane
