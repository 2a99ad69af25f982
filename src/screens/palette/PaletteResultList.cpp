/*
 * Paints the palette's rows in a single widget and turns clicks into row indexes. setRows runs
 * relayout, which stores each row's top and fixes the widget's height for the scroll area around
 * it. Painting, hit testing and the palette's scrolling all take their rectangles from rowRect, so
 * they agree on where a row lies. The selected index is kept apart from the rows and is not
 * checked against their number.
 */
#include "screens/palette/PaletteResultList.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr int listPadding = 6;
constexpr int rowSpacing = 2;
constexpr double horizontalPadding = 12;
constexpr double verticalPadding = 8;
constexpr double iconWidth = 18;
constexpr double itemSpacing = 10;
constexpr double lineSpacing = 1;

// Adds up the text lines and the padding, rounding up so no line is cut. With a 17 px title and a
// 14 px caption a row is 17 + 1 + 14 + 16 = 48 px, and without a subtitle 33. The fonts must be
// the ones paintEvent uses, or the texts would not fit the rows.
int rowHeight(const PaletteItem& item) {
    const QFontMetricsF title(OrvaneTheme::font(TextStyle::bodyEmphasis));
    double height = title.height();
    if (item.subtitle) {
        height += lineSpacing + QFontMetricsF(OrvaneTheme::font(TextStyle::caption)).height();
    }
    return static_cast<int>(std::ceil(height + 2 * verticalPadding));
}

}  // namespace

PaletteResultList::PaletteResultList(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The selection survives the change as a bare index. If it now lies past the end, no row is
// highlighted until a caller sets another.
void PaletteResultList::setRows(std::vector<PaletteItem> rows) {
    rows_ = std::move(rows);
    relayout();
    update();
}

void PaletteResultList::setSelectedIndex(std::ptrdiff_t index) {
    if (selected_ != index) {
        selected_ = index;
        update();
    }
}

// Has to run after each change of rows_, because rowRect reads tops_ at the same index.
void PaletteResultList::relayout() {
    tops_.clear();
    int y = listPadding;
    for (const auto& row : rows_) {
        tops_.push_back(y);
        y += rowHeight(row) + rowSpacing;
    }
    // The loop adds a gap after the last row too, which is taken back here. Rows of 48 and 33 px
    // get tops 6 and 56, y ends at 91, and the height is 91 - 2 + 6 = 95. With no rows just the
    // two paddings remain, 12 px.
    contentHeight_ = (rows_.empty() ? y : y - rowSpacing) + listPadding;
    setFixedHeight(contentHeight_);
    updateGeometry();
}

QRect PaletteResultList::rowRect(std::size_t index) const {
    // An index past the end gives a null rectangle, which the palette tests for before it scrolls.
    if (index >= rows_.size()) {
        return {};
    }
    return {0, tops_[index], width(), rowHeight(rows_[index])};
}

QSize PaletteResultList::sizeHint() const { return {560, contentHeight_}; }

void PaletteResultList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    const QFont titleFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    const QFont captionFont = OrvaneTheme::font(TextStyle::caption);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF captionMetrics(captionFont);
    const QColor primary = OrvaneTheme::color(ColorToken::textPrimary, dark);
    const QColor secondary = OrvaneTheme::color(ColorToken::textSecondary, dark);

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QRect rect = rowRect(i);
        // Rows outside the exposed area are skipped, so a long list costs little more to paint
        // than its visible part.
        if (!rect.intersects(event->rect())) {
            continue;
        }
        const auto& row = rows_[i];
        // The index is compared as a signed value, so a negative selection matches no row.
        if (static_cast<std::ptrdiff_t>(i) == selected_) {
            painter.fillRect(rect, OrvaneTheme::color(ColorToken::bgInset, dark));
        }
        const QRectF inner =
            QRectF(rect).adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);

        const double iconSize = 16;
        SymbolGlyphs::paint(painter, QRectF(inner.left(), inner.center().y() - iconSize / 2, iconWidth, iconSize),
                            row.systemImage, primary, iconSize);

        const QString kind = toQString(row.kindLabel);
        // The kind label takes its whole width first; only the texts beside it are cut.
        const double kindWidth = std::ceil(captionMetrics.horizontalAdvance(kind)) + 1;
        painter.setFont(captionFont);
        painter.setPen(secondary);
        painter.drawText(QRectF(inner.right() - kindWidth, inner.top(), kindWidth, inner.height()),
                         Qt::AlignRight | Qt::AlignVCenter, kind);

        const double textLeft = inner.left() + iconWidth + itemSpacing;
        // In a 560 px row the inner area runs from 12 to 548 and the text starts at 12 + 18 + 10 =
        // 40. A 51 px kind label leaves 548 - 51 - 10 - 40 = 447 px. In a very narrow widget the
        // sum would fall below zero, so it stops at 0.
        const double textWidth = std::max(0.0, inner.right() - kindWidth - itemSpacing - textLeft);
        painter.setFont(titleFont);
        painter.setPen(primary);
        painter.drawText(QRectF(textLeft, inner.top(), textWidth, titleMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(toQString(row.title).simplified(), Qt::ElideRight, textWidth));
        if (row.subtitle) {
            painter.setFont(captionFont);
            painter.setPen(secondary);
            painter.drawText(
                QRectF(textLeft, inner.top() + titleMetrics.height() + lineSpacing, textWidth, captionMetrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter,
                captionMetrics.elidedText(toQString(*row.subtitle).simplified(), Qt::ElideRight, textWidth));
        }
    }
}

void PaletteResultList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The 2 px gaps and the outer padding belong to no row, so a click there does nothing.
        if (rowRect(i).contains(event->position().toPoint())) {
            setSelectedIndex(static_cast<std::ptrdiff_t>(i));
            Q_EMIT rowClicked(i);
            // Leaves the loop right after the signal, as a connected slot may have replaced rows_
            // by then.
            return;
        }
    }
}

}  // namespace orvane
