/*
 * Sizes and paints one cue tile so that its height depends on its width and on the labels it could
 * show. Measuring and painting both go through `packedLines` with the same font, so the height
 * asked for matches the lines drawn. New possible labels, a changed label or a resize lead to
 * `fitHeight`, which stores the height that the size hints report. `paintEvent` then centres the
 * symbol and the label lines in the rectangle the layout gave.
 */
#include "screens/practice/JadCueTileView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr double kSymbolSize = 36;
constexpr double kGap = 8;
constexpr double kLabelInset = 6;
constexpr double kPadding = 10;

QFont labelFont() { return OrvaneTheme::font(TextStyle::bodyEmphasis); }

// The label's parts packed into lines no wider than the tile's label room.
QStringList packedLines(const QString& label, int width) {
    const QFontMetricsF metrics(labelFont());
    // A tile narrower than both insets would give negative room, so it stops at zero.
    const double room = std::max(0.0, width - 2 * kLabelInset);
    const QString separator = QStringLiteral(" · ");
    QStringList lines;
    QString line;
    for (const QString& part : label.split(separator)) {
        const QString joined = line.isEmpty() ? part : line + separator + part;
        // Parts join a line while they fit. If "Jad 3 · Hands up" fits but adding "Magic" does
        // not, the result is two lines and the separator at the break is dropped. The empty-line
        // test lets an overwide part start a line instead of leaving a blank one before it.
        if (line.isEmpty() || metrics.horizontalAdvance(joined) <= room) {
            line = joined;
            continue;
        }
        lines.push_back(line);
        line = part;
    }
    // The loop leaves its last line unstored. Splitting gives at least one part even for an empty
    // label, so there is at least one line.
    lines.push_back(line);
    // A single part wider than the tile is the one thing still cut short.
    for (QString& each : lines) {
        each = metrics.elidedText(each, Qt::ElideRight, room);
    }
    return lines;
}

}  // namespace

JadCueTileView::JadCueTileView(QWidget* parent)
    : QWidget(parent), tile_(JadCueTile::make(std::nullopt, 0, JadDrillMode::single)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(toQString(tile_.label));
}

QStringList JadCueTileView::labelLines(int width) const { return packedLines(toQString(tile_.label), width); }

void JadCueTileView::setPossibleLabels(std::vector<std::string> labels) {
    if (labels == possibleLabels_) {
        return;
    }
    possibleLabels_ = std::move(labels);
    fitHeight();
}

void JadCueTileView::fitHeight() {
    const int needed = neededHeight(width());
    // The height follows from the width and labels, not from the current height, so the resize
    // that `updateGeometry` may cause finds the same value and settles.
    if (needed != height_) {
        height_ = needed;
        updateGeometry();
    }
}

void JadCueTileView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHeight();
}

int JadCueTileView::neededHeight(int width) const {
    // The shown label counts too, which covers a tile whose possible labels have not been set.
    auto most = labelLines(width).size();
    for (const auto& label : possibleLabels_) {
        most = std::max(most, packedLines(toQString(label), width).size());
    }
    const double lines = static_cast<double>(most);
    const double content = kSymbolSize + kGap + lines * QFontMetricsF(labelFont()).height();
    // With a line height of 20, one line needs 36 + 8 + 20 + 20 = 84 and gets the minimum of 96;
    // two lines need 104.
    return std::max(minimumTileHeight, static_cast<int>(std::ceil(content + 2 * kPadding)));
}

void JadCueTileView::setTile(const JadCueTile& tile) {
    if (tile == tile_) {
        return;
    }
    const bool relabelled = tile.label != tile_.label;
    tile_ = tile;
    setAccessibleName(toQString(tile_.label));
    if (relabelled) {
        // Symbol and colour do not affect the height, so a change in those alone only repaints.
        fitHeight();
    }
    update();
}

void JadCueTileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    const QRectF plate = QRectF(rect());
    painter.fillPath(cutCornerPath(plate, 8), OrvaneTheme::color(ColorToken::bgInset, dark, 0.76));

    const QFontMetricsF label(labelFont());
    const QStringList lines = labelLines(width());
    const double lineHeight = label.height();
    // At 104 high with two lines of 20, the content is 84 and starts at 52 - 42 = 10, which is
    // `kPadding`.
    const double top = plate.center().y() - (kSymbolSize + kGap + lines.size() * lineHeight) / 2;
    SymbolGlyphs::paint(painter, QRectF(plate.left(), top, plate.width(), kSymbolSize), tile_.symbol,
                        OrvaneTheme::color(tile_.color, dark), kSymbolSize);
    painter.setFont(labelFont());
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    double lineTop = top + kSymbolSize + kGap;
    for (const QString& text : lines) {
        painter.drawText(QRectF(plate.left() + kLabelInset, lineTop, plate.width() - 2 * kLabelInset, lineHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter, text);
        lineTop += lineHeight;
    }
}

}  // namespace orvane
