/*
 * Draws the rows of the sessions list from kept texts and kept pictures. For each row paint takes
 * the texts from textsOf, which formats and measures them on the first request, then builds a key
 * from what affects the row's look. The picture cache gets that key with a lambda that calls
 * paintDay or paintSession to do the drawing. The caches are mutable because the painting methods
 * are const. sizeHint uses none of them and reads only the row's kind.
 */
#include "screens/sessions/SessionListDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "kit/PanelSurfaceAppearance.h"
#include "screens/sessions/SessionListModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/RowPictureCache.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// Grey-antialiased, as the rows' kept pictures are.
QFont sessionRowFont(TextStyle style) { return RowPictureCache::withoutSubpixelText(OrvaneTheme::font(style)); }
QFont sessionChipSymbolFont() { return RowPictureCache::withoutSubpixelText(SymbolGlyphs::font(13)); }

}  // namespace

// Looks the row up in the cache and writes it from the model when it is not there. The reference
// returned points at the kept entry, so a later change to that entry shows through it. The
// static_cast holds because paint, the one caller, has already checked the model's type.
const SessionListDelegate::RowTexts& SessionListDelegate::textsOf(const QAbstractItemModel* itemModel, int row) const {
    // This runs before the lookup, and the pictures go at the same moment as it reports true,
    // since they were drawn from the earlier texts.
    if (rowTexts_.follow(itemModel, this)) {
        pictures_.clear();
    }
    if (const RowTexts* found = rowTexts_.find(row); found != nullptr) {
        return *found;
    }
    const auto* model = static_cast<const SessionListModel*>(itemModel);
    RowTexts texts;
    const auto& listed = model->row(row);
    // A day row fills in only its title, and the other fields keep their defaults.
    if (const auto* day = std::get_if<SessionListModel::DayRow>(&listed)) {
        texts.day = model->dayTitle(*day);
    } else {
        const SessionRowContent content = model->content(std::get<SessionListModel::SessionRow>(listed));
        const QFontMetrics caption(OrvaneTheme::font(TextStyle::caption));
        texts.range = toQString(content.timeRange);
        texts.isLive = content.isLive;
        texts.kills = toQString(content.kills);
        texts.lootValue = toQString(content.lootValue);
        // The widths are measured here, once per row, so paintChip can place its items without
        // measuring on each paint.
        texts.killsAdvance = caption.horizontalAdvance(texts.kills);
        texts.lootAdvance = caption.horizontalAdvance(texts.lootValue);
        // A session without a death count leaves the optional unset, and paintSession then leaves
        // that chip out.
        if (content.deaths) {
            texts.deaths = toQString(*content.deaths);
            texts.deathsAdvance = caption.horizontalAdvance(*texts.deaths);
        }
        texts.kind = toQString(content.kindLabel);
    }
    return rowTexts_.put(row, std::move(texts));
}

// One stat chip at `x` on the line; returns where the next item starts.
int SessionListDelegate::paintChip(QPainter& painter, int x, const QRect& line, const char* symbol,
                                   const QString& text, int advance, const QColor& color) const {
    painter.setFont(sessionChipSymbolFont());
    painter.setPen(color);
    laidOut_.draw(painter, QRectF(x, line.top(), 14, line.height()), Qt::AlignCenter, SymbolGlyphs::glyph(symbol));
    // 18 is the symbol's 14 wide box and a gap of 4. A chip at x 20 with a text 30 wide draws the
    // text at 38 and returns 80, which leaves 12 before the next item.
    x += 18;
    painter.setFont(sessionRowFont(TextStyle::caption));
    laidOut_.draw(painter, QRect(x, line.top(), advance + 1, line.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    return x + advance + 12;
}

void SessionListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const SessionListModel*>(index.model());
    // Unlike sizeHint, which can fall back on a role, painting needs the rows themselves, so any
    // other model leaves the row blank.
    if (model == nullptr) {
        return;
    }
    const bool dark = OrvaneTheme::isDark(option.widget);
    // The texts of a list shown again are neither written nor shaped again,
    // and a row already painted is laid from its picture.
    const RowTexts& texts = textsOf(model, index.row());
    const auto& row = model->row(index.row());
    // The budget is worked out from the viewport at each paint of a row. Without an item view as
    // the widget it stays as it was.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget); view != nullptr) {
        pictures_.setBudget(RowPictureCache::budgetFor(*view->viewport()));
    }
    const QChar separator(0x1f);
    const QString look = dark ? QStringLiteral("d") : QStringLiteral("l");
    if (std::holds_alternative<SessionListModel::DayRow>(row)) {
        // The leading D keeps a day title from sharing a key with a session, whose key starts with
        // S.
        pictures_.paint(*painter, option.rect, QStringLiteral("D") + look + texts.day,
                        [&](QPainter& onto, const QRect& rect) { paintDay(onto, rect, texts, dark); });
        return;
    }
    const auto& listed = std::get<SessionListModel::SessionRow>(row);
    const bool hovering = (option.state & QStyle::State_MouseOver) != 0;
    const QRect range = rangeRect(option.rect, texts.isLive);
    // The width starts at -1, so the first paint cuts the range to fit, and later ones do so only
    // when the room changes. The entry can be dereferenced because textsOf has just found or put
    // it, and the key below then reads the new text through `texts`.
    if (texts.rangeWidth != range.width()) {
        auto& kept = *rowTexts_.find(index.row());
        kept.elidedRange =
            QFontMetrics(sessionRowFont(TextStyle::bodyEmphasis)).elidedText(kept.range, Qt::ElideRight, range.width());
        kept.rangeWidth = range.width();
    }
    // Whatever changes the look of a session must be in this key, or a row would be shown with an
    // outdated picture. The separators keep neighbouring texts apart: without them kills "1" with
    // loot "23" would give the same key as "12" with "3".
    const QString key = QStringLiteral("S") + look + QLatin1Char(listed.selected ? 's' : '-') +
                        QLatin1Char(hovering ? 'h' : '-') + QLatin1Char(texts.isLive ? 'l' : '-') + texts.elidedRange +
                        separator + texts.kills + separator + texts.lootValue + separator +
                        texts.deaths.value_or(QString()) + separator + texts.kind;
    // The lambda holds references to locals of paint, so it must run before paint returns.
    pictures_.paint(*painter, option.rect, key, [&](QPainter& onto, const QRect& rect) {
        paintSession(onto, rect, texts, listed.selected, hovering, dark);
    });
}

// Gives the box for the time range on the upper line. paint uses its width to cut the text and
// paintSession uses it to place the text, so its insets must match the ones paintSession works out
// for the plate.
QRect SessionListDelegate::rangeRect(const QRect& rowRect, bool isLive) {
    const QRect plate = rowRect.adjusted(0, 4, 0, -4).marginsRemoved(SurfacePainter::surfaceMargins());
    const QRect inner = plate.adjusted(14, 10, -14, -10);
    const QRect first(inner.left(), inner.top(), inner.width(), inner.height() / 2);
    // A live row gives up the width of "Live" and a gap of 8, so a long range is cut short before
    // it reaches that word.
    const int liveWidth =
        isLive ? QFontMetrics(sessionRowFont(TextStyle::caption)).horizontalAdvance(QStringLiteral("Live")) + 8 : 0;
    return first.adjusted(0, 0, -liveWidth, 0);
}

void SessionListDelegate::paintDay(QPainter& painter, const QRect& rect, const RowTexts& texts, bool dark) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(sessionRowFont(TextStyle::bodyEmphasis));
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    // Only the top edge moves down, by 6, so the centred title sits 3 lower: at 18 instead of 15
    // in a row 30 high.
    laidOut_.draw(painter, rect.adjusted(2, 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texts.day);
    painter.restore();
}

// Draws a whole session row: plate first, then the texts over it. It works only from its arguments
// and the theme, so a value added here that can vary must also go into the key that paint builds.
void SessionListDelegate::paintSession(QPainter& painter, const QRect& rect, const RowTexts& texts, bool selected,
                                       bool hovering, bool dark) const {
    const QColor secondary = OrvaneTheme::color(ColorToken::textSecondary, dark);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PanelSurfaceState state{OrvaneSurfaceRole::standard, selected, true, hovering};
    const QRect outer = rect.adjusted(0, 4, 0, -4);
    const QRect plate = outer.marginsRemoved(SurfacePainter::surfaceMargins());
    plates_.paintPanel(painter, plate, state, panelCornerCut, true, dark, hovering);

    const QRect inner = plate.adjusted(14, 10, -14, -10);
    const int lineHeight = inner.height() / 2;
    const QRect first(inner.left(), inner.top(), inner.width(), lineHeight);
    // The second line starts 4 below the first and is 4 shorter, so both end within the inner box.
    // With an inner height of 50 the first takes 0 to 25 and the second 29 to 50.
    const QRect second(inner.left(), inner.top() + lineHeight + 4, inner.width(), lineHeight - 4);

    const QFont captionFont = sessionRowFont(TextStyle::caption);
    if (texts.isLive) {
        painter.setFont(captionFont);
        painter.setPen(OrvaneTheme::color(ColorToken::accentMoss, dark));
        laidOut_.draw(painter, first, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Live"));
    }
    painter.setFont(sessionRowFont(TextStyle::bodyEmphasis));
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    laidOut_.draw(painter, rangeRect(rect, texts.isLive), Qt::AlignLeft | Qt::AlignVCenter, texts.elidedRange);

    int x = second.left();
    x = paintChip(painter, x, second, "target", texts.kills, texts.killsAdvance, secondary);
    x = paintChip(painter, x, second, "banknote", texts.lootValue, texts.lootAdvance, secondary);
    // Without this chip x stays where the loot chip left it, and the kind gets the extra room.
    if (texts.deaths) {
        x = paintChip(painter, x, second, "xmark.octagon", *texts.deaths, texts.deathsAdvance, secondary);
    }
    painter.setFont(captionFont);
    painter.setPen(secondary);
    // Chips that run past the right edge would make this width negative, so it stops at 0.
    const QRect kind(x, second.top(), std::max(0, second.right() - x), second.height());
    laidOut_.draw(painter, kind, Qt::AlignRight | Qt::AlignVCenter, texts.kind);
    painter.restore();
}

// The width is a fixed 200 and only the height depends on the row. A model of another type, such
// as a proxy, is asked through isHeaderRole instead.
QSize SessionListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // Asked for every row of years of sessions at each layout: read the row, not a variant.
    const auto* model = qobject_cast<const SessionListModel*>(index.model());
    const bool header = model != nullptr ? std::holds_alternative<SessionListModel::DayRow>(model->row(index.row()))
                                         : index.data(SessionListModel::isHeaderRole).toBool();
    return {200, header ? headerHeight : sessionHeight};
}

}  // namespace orvane
