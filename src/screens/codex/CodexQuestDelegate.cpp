/*
 * Draws quest rows for an item view and turns left clicks on them into signals. Painting first
 * gathers what a row's look depends on, builds a key from it and lets the picture cache lay the
 * row, with the real drawing passed along as a callback. Drawing and hit testing share the same
 * rectangle helpers, so a click area moves together with its symbol. The signals carry only a row
 * number; the delegate changes no quest itself.
 */
#include "screens/codex/CodexQuestDelegate.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "kit/BadgeStyle.h"
#include "kit/PanelSurfaceAppearance.h"
#include "screens/codex/CodexQuestListModel.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr int kQuestBoxSide = 28;
constexpr int kQuestWikiSide = 22;
constexpr int kQuestGap = 12;

// Takes off the gap below the card first, then the surface margins and the padding. rowHeight()
// adds the same amounts, so a change here needs one there.
QRect questContent(const QRect& row) {
    const QRect cell = row.adjusted(0, 0, 0, -CodexQuestDelegate::rowGap);
    const QMargins margins = SurfacePainter::surfaceMargins();
    const int padding = static_cast<int>(surfacePadding);
    return cell.marginsRemoved(margins + QMargins(padding, padding, padding, padding));
}

// The 4 is the space between the two lines, and paintQuest() uses the same number to place the
// subtitle. Rounding up keeps a fractional font height from being cut off.
int questTextsHeight() {
    return static_cast<int>(std::ceil(QFontMetricsF(OrvaneTheme::font(TextStyle::bodyEmphasis)).height() + 4 +
                                      QFontMetricsF(OrvaneTheme::font(TextStyle::caption)).height()));
}

// The badge the card shows: where the completion came from, or "Unknown".
BadgeStyle questBadgeStyle(const QVariant& source) {
    // The validity test must come first: an invalid variant turns into 0, which would pass for a
    // real source.
    return source.isValid() ? sourceBadgeStyle(static_cast<FactSource>(source.toInt()))
                            : stateBadgeStyle(OrvaneState::unknown);
}

}  // namespace

CodexQuestDelegate::CodexQuestDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

int CodexQuestDelegate::rowHeight() {
    const QMargins margins = SurfacePainter::surfaceMargins();
    // The content gets the taller of the box and the texts: texts 24 high leave it at 28, texts 40
    // high make it 40.
    return margins.top() + margins.bottom() + 2 * static_cast<int>(surfacePadding) +
           std::max(kQuestBoxSide, questTextsHeight()) + rowGap;
}

QRect CodexQuestDelegate::boxRect(const QRect& row) {
    const QRect content = questContent(row);
    return {content.left(), content.top(), kQuestBoxSide, kQuestBoxSide};
}

QRect CodexQuestDelegate::wikiRect(const QRect& row) {
    const QRect content = questContent(row);
    // QRect::right() is the last pixel inside, hence the + 1. Content from 10 with width 100 has
    // right() 109, so the square starts at 88 and ends at 109.
    return {content.right() + 1 - kQuestWikiSide, content.top(), kQuestWikiSide, kQuestWikiSide};
}

QSize CodexQuestDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight()};
}

void CodexQuestDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Quest quest;
    // Without a widget to ask, the row is drawn dark.
    quest.dark = option.widget != nullptr ? OrvaneTheme::isDark(option.widget) : true;
    quest.selected = index.data(CodexQuestListModel::selectedRole).toBool();
    quest.hovering = (option.state & QStyle::State_MouseOver) != 0;
    quest.done = index.data(CodexQuestListModel::completeRole).toBool();
    quest.badge = questBadgeStyle(index.data(CodexQuestListModel::sourceRole));
    quest.name = index.data().toString();
    quest.subtitle = index.data(CodexQuestListModel::subtitleRole).toString();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget); view != nullptr) {
        // Set at each paint, so the budget follows the viewport as it is now.
        rows_.setBudget(RowPictureCache::budgetFor(*view->viewport()));
    }
    // A quest shown again by a search, or painted again, is laid from its
    // picture instead of eliding and shaping its texts again.
    const QChar separator(0x1f);
    // Each field of the quest that paintQuest() reads has to be in this key, or a row could show
    // the picture of another state. A dark, selected, done row that is not hovered starts with
    // "ds-c". The separator keeps name "ab" with subtitle "c" apart from "a" with "bc".
    const QString key = QString(quest.dark ? QLatin1Char('d') : QLatin1Char('l')) +
                        QLatin1Char(quest.selected ? 's' : '-') + QLatin1Char(quest.hovering ? 'h' : '-') +
                        QLatin1Char(quest.done ? 'c' : '-') + toQString(quest.badge.title) + separator +
                        toQString(quest.badge.symbol) + separator + QString::number(static_cast<int>(quest.badge.tint)) +
                        separator + quest.name + separator + quest.subtitle;
    // The drawing goes by the rectangle the cache hands over, not by option.rect, so paintQuest()
    // must place everything relative to it.
    rows_.paint(*painter, option.rect, key, [&](QPainter& onto, const QRect& rect) { paintQuest(onto, rect, quest); });
}

void CodexQuestDelegate::paintQuest(QPainter& painter, const QRect& rect, const Quest& quest) const {
    const bool dark = quest.dark;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect cell = rect.adjusted(0, 0, 0, -rowGap);
    PanelSurfaceState state;
    state.interactive = true;
    state.selected = quest.selected;
    state.hovering = quest.hovering;
    const QRectF plate = QRectF(cell).marginsRemoved(SurfacePainter::surfaceMargins().toMarginsF());
    plates_.paintPanel(painter, plate, state, cardCornerCut, true, dark, state.hovering);

    SymbolGlyphs::paint(painter, QRectF(boxRect(rect)), quest.done ? "checkmark.square.fill" : "square",
                        OrvaneTheme::color(quest.done ? ColorToken::accentMoss : ColorToken::textSecondary, dark), 22,
                        QFont::NoSubpixelAntialias);
    const QRect wiki = wikiRect(rect);
    SymbolGlyphs::paint(painter, QRectF(wiki), "book.pages", OrvaneTheme::color(ColorToken::accentAmber, dark), 18,
                        QFont::NoSubpixelAntialias);

    // The badge is measured and painted with this same font, so its text fits the capsule.
    const QFont caption = RowPictureCache::withoutSubpixelText(OrvaneTheme::font(TextStyle::caption));
    const QString badgeText = toQString(quest.badge.title);
    const QSize badgeSize = OrvaneBadge::naturalSize(caption, badgeText, true);
    // Laid out from the right: a longer badge title grows to the left and takes its width from the
    // texts.
    const QRectF badgeRect(wiki.left() - kQuestGap - badgeSize.width(), wiki.top(), badgeSize.width(),
                           badgeSize.height());
    OrvaneBadge::paintCapsule(painter, badgeRect, caption, badgeText, quest.badge.tint, toQString(quest.badge.symbol),
                              dark);

    const double left = boxRect(rect).right() + 1 + kQuestGap;
    // With the texts starting at 60 and the badge at 300, 220 is left for them. With the badge at
    // 90 the result would be 10, and the floor makes it 20.
    const double width = std::max(20.0, badgeRect.left() - 8 - kQuestGap - left);
    const QRect content = questContent(rect);
    const QFont nameFont = RowPictureCache::withoutSubpixelText(OrvaneTheme::font(TextStyle::bodyEmphasis));
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF captionMetrics(caption);
    painter.setFont(nameFont);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    // drawText() with a point takes the baseline, so the ascent is added to the top of the line.
    painter.drawText(QPointF(left, content.top() + nameMetrics.ascent()),
                     nameMetrics.elidedText(quest.name, Qt::ElideRight, width));
    painter.setFont(caption);
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    painter.drawText(QPointF(left, content.top() + nameMetrics.height() + 4 + captionMetrics.ascent()),
                     captionMetrics.elidedText(quest.subtitle, Qt::ElideRight, width));
    painter.restore();
}

bool CodexQuestDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    // Only a release counts as a click; presses, moves and other events keep the base class's
    // handling.
    if (event->type() != QEvent::MouseButtonRelease) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    // The position and option.rect are both in viewport coordinates, so they compare directly.
    const QPoint at = mouse->position().toPoint();
    if (boxRect(option.rect).contains(at)) {
        Q_EMIT toggleRequested(index.row());
    } else if (wikiRect(option.rect).contains(at)) {
        Q_EMIT wikiRequested(index.row());
    } else {
        // Whatever is neither box nor wiki symbol selects the quest, the badge and the gap below
        // the card included.
        Q_EMIT selectRequested(index.row());
    }
    // Reports the release as handled.
    return true;
}

}  // namespace orvane
