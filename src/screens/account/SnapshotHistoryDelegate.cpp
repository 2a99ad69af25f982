/*
 * Paints a history row straight from the model's roles, with no widget per row. The counts are
 * measured first and keep their full width at the right; the time is elided into what is left. The
 * row's bottom pixel is kept out of the symbol and text areas, so the rule drawn there last
 * touches neither.
 */
#include "screens/account/SnapshotHistoryDelegate.h"

#include <QPainter>

#include "screens/account/SnapshotHistoryModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

void SnapshotHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const bool dark = OrvaneTheme::isDark(option.widget);
    const QRect row = option.rect;
    // The view hands the same painter to row after row, so the font, pen and antialiasing set here
    // must not outlive this call.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect symbol(row.left(), row.top(), 20, row.height() - 1);
    SymbolGlyphs::paint(*painter, symbol, "internaldrive", OrvaneTheme::color(ColorToken::borderBronze, dark), 16);

    const QString detail = index.data(SnapshotHistoryModel::detailRole).toString();
    const QFont detailFont = OrvaneTheme::font(TextStyle::secondary);
    const int detailWidth = QFontMetrics(detailFont).horizontalAdvance(detail);
    const QRect text = row.adjusted(symbol.width() + 8, 0, 0, -1);
    painter->setFont(detailFont);
    painter->setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, detail);

    // The time gives way to the counts, keeping the 12-point gap between them.
    const QFont bodyFont = OrvaneTheme::font(TextStyle::body);
    painter->setFont(bodyFont);
    painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    // In a row 300 wide, the text area is 300 - 28 = 272; counts 120 wide leave the time 272 - 132
    // = 140.
    const QRect timeRect = text.adjusted(0, 0, -(detailWidth + 12), 0);
    painter->drawText(timeRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bodyFont).elidedText(index.data().toString(), Qt::ElideRight, timeRect.width()));

    painter->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), OrvaneTheme::color(ColorToken::borderDim, dark));
    painter->restore();
}

QSize SnapshotHistoryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {200, rowHeight};
}

}  // namespace orvane
