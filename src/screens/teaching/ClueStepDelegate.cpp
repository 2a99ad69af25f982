/*
 * Measures and paints clue rows of differing height, caching both results by the step's position
 * in the full list rather than by visible row. sizeHint and paintStep share clueTextColumn,
 * clueFont and wrappedHeight, so a row is given the height its texts will take; a change to the
 * layout has to be made in both. paint hands the row to the picture cache along with a callback to
 * paintStep for drawing it. The caches are mutable because Qt's delegate methods are const, and
 * they stay valid until forgetHeights.
 */
#include "screens/teaching/ClueStepDelegate.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "kit/PanelSurfaceAppearance.h"
#include "screens/teaching/ClueStepListModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/RowPictureCache.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr double kClueSymbolSide = 24;
constexpr double kClueChevronSide = 18;
constexpr double kClueColumnGap = 12;
constexpr double kClueLineGap = 3;
// The rows stop short of the scroll bar, as the page's scroll area had them.
constexpr int kClueRightInset = 8;

// Where the texts of a row of `width` start and how wide they may run.
struct ClueTextColumn {
    double left;
    double width;
};

// Takes the symbol and its gap off the left, the chevron and its gap off the right, and the
// panel's margins and padding off both. The result is in the coordinates of cellLeft. A very
// narrow row still gets 40 px, so the wrapping width cannot reach zero or go negative.
ClueTextColumn clueTextColumn(double cellLeft, double width) {
    const QMargins margins = SurfacePainter::surfaceMargins();
    const double left = cellLeft + margins.left() + surfacePadding + kClueSymbolSide + kClueColumnGap;
    const double right = cellLeft + width - margins.right() - surfacePadding - kClueChevronSide - kClueColumnGap;
    return {left, std::max(40.0, right - left)};
}

// Rows are laid from pictures, whose text is never antialiased per subpixel;
// a row is measured in the font it is painted in.
QFont clueFont(TextStyle style) { return RowPictureCache::withoutSubpixelText(OrvaneTheme::font(style)); }

// Empty text counts as one line, which keeps the row's spacing regular. Otherwise the text is
// wrapped inside a box so tall that only the width limits it.
double wrappedHeight(const QFont& font, const QString& text, double width) {
    if (text.isEmpty()) {
        return QFontMetricsF(font).height();
    }
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

}  // namespace

ClueStepDelegate::ClueStepDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize ClueStepDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = option.rect.width();
    auto& heights = heightsAt(width);
    const auto step = static_cast<std::size_t>(index.data(ClueStepListModel::stepRole).toULongLong());
    // Room is made for all steps at once: asking for step 5 of 200 grows the list to 200 zeros,
    // and later steps find their place ready. If the index belongs to another kind of model, it
    // grows just to step + 1.
    if (step >= heights.size()) {
        const auto* model = qobject_cast<const ClueStepListModel*>(index.model());
        heights.resize(std::max(step + 1, model != nullptr ? model->stepCount() : 0), 0);
    }
    // Zero marks a height not measured yet, so a positive value can be returned without shaping
    // text.
    if (heights[step] > 0) {
        return {width, heights[step]};
    }
    // The same inset that paintStep takes off the cell; measuring at the full width could wrap a
    // text into fewer lines than are painted.
    const ClueTextColumn column = clueTextColumn(0, width - kClueRightInset);
    const double texts = wrappedHeight(clueFont(TextStyle::bodyEmphasis), index.data().toString(), column.width) +
                         kClueLineGap + QFontMetricsF(clueFont(TextStyle::caption)).height() + kClueLineGap +
                         wrappedHeight(clueFont(TextStyle::secondary),
                                       index.data(ClueStepListModel::solutionRole).toString(), column.width);
    const QMargins margins = SurfacePainter::surfaceMargins();
    // Texts shorter than the 24 px symbol still leave room for it. Rounding up keeps a fraction of
    // a pixel from cutting the last line, and rowGap is part of the row because paintStep leaves
    // it blank at the bottom.
    const int height = static_cast<int>(std::ceil(std::max(texts, kClueSymbolSide) + 2 * surfacePadding)) +
                       margins.top() + margins.bottom() + rowGap;
    heights[step] = height;
    return {width, height};
}

// Finds the heights for a width and moves them to the front. With 400, 392 and 380 kept, asking
// for 392 gives the order 392, 400, 380; asking next for 500 drops 380. The returned reference
// holds until the next call or forgetHeights, since both can move or destroy the entries.
std::vector<int>& ClueStepDelegate::heightsAt(int width) const {
    auto found = std::find_if(measures_.begin(), measures_.end(), [width](const Measures& m) { return m.width == width; });
    if (found == measures_.end()) {
        if (measures_.size() == kKeptWidths) {
            measures_.pop_back();
        }
        measures_.insert(measures_.begin(), Measures{width, {}});
        return measures_.front().heights;
    }
    std::rotate(measures_.begin(), found, found + 1);
    return measures_.front().heights;
}

void ClueStepDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool dark = option.widget != nullptr ? OrvaneTheme::isDark(option.widget) : true;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget); view != nullptr) {
        // The budget follows the view's current viewport, so it is refreshed on each paint that
        // comes from an item view.
        pictures_.setBudget(RowPictureCache::budgetFor(*view->viewport()));
    }
    // A step's texts never change, so a search showing a step again, and a
    // repaint of the rows shown, lay the step's picture instead of stroking
    // its plate and shaping its texts again.
    const auto step = index.data(ClueStepListModel::stepRole).toULongLong();
    // The scheme is part of the key because the colours are baked into the picture: step 12 is
    // "d12" when dark and "l12" when light.
    const QString key = (dark ? QStringLiteral("d") : QStringLiteral("l")) + QString::number(step);
    pictures_.paint(*painter, option.rect, key,
                    [&](QPainter& onto, const QRect& rect) { paintStep(onto, rect, index, dark); });
}

// Draws within the rect it is handed, which the picture cache chooses and which need not be the
// row's place in the view.
void ClueStepDelegate::paintStep(QPainter& painter, const QRect& rect, const QModelIndex& index, bool dark) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect cell = rect.adjusted(0, 0, -kClueRightInset, -rowGap);
    const QRectF plate = QRectF(cell).marginsRemoved(SurfacePainter::surfaceMargins().toMarginsF());
    plates_.paintPanel(painter, plate, PanelSurfaceState{}, panelCornerCut, true, dark, false);

    const QRectF content = plate.adjusted(surfacePadding, surfacePadding, -surfacePadding, -surfacePadding);
    SymbolGlyphs::paint(painter, QRectF(content.left(), content.top(), kClueSymbolSide, kClueSymbolSide),
                        index.data(ClueStepListModel::symbolRole).toString().toStdString(),
                        OrvaneTheme::color(ColorToken::accentAmber, dark), 20, QFont::NoSubpixelAntialias);
    SymbolGlyphs::paint(painter,
                        QRectF(content.right() - kClueChevronSide, content.center().y() - kClueChevronSide / 2,
                               kClueChevronSide, kClueChevronSide),
                        "chevron.right", OrvaneTheme::color(ColorToken::textSecondary, dark), 18,
                        QFont::NoSubpixelAntialias);

    // Starts from the cell, already shortened by the inset, so the column has the width sizeHint
    // measured.
    const ClueTextColumn column = clueTextColumn(cell.left(), cell.width());
    double y = content.top();
    // Draws one text at y and moves y below it by the height plus the line gap. Wrapped texts take
    // their measured height; the others keep to one line and are elided, as sizeHint allows a
    // single line for the middle text.
    const auto drawBlock = [&](const QString& text, TextStyle style, ColorToken color, bool wraps) {
        const QFont font = clueFont(style);
        const double height = wraps ? wrappedHeight(font, text, column.width) : QFontMetricsF(font).height();
        painter.setFont(font);
        painter.setPen(OrvaneTheme::color(color, dark));
        const QRectF box(column.left, y, column.width, height);
        if (wraps) {
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        } else {
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                             QFontMetricsF(font).elidedText(text, Qt::ElideRight, column.width));
        }
        y += height + kClueLineGap;
    };
    drawBlock(index.data().toString(), TextStyle::bodyEmphasis, ColorToken::textPrimary, true);
    drawBlock(index.data(ClueStepListModel::metaRole).toString(), TextStyle::caption, ColorToken::textSecondary,
              false);
    drawBlock(index.data(ClueStepListModel::solutionRole).toString(), TextStyle::secondary,
              ColorToken::textSecondary, true);
    painter.restore();
}

}  // namespace orvane
