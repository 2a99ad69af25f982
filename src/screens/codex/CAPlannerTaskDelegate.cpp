/*
 * Draws the planner list's rows by hand and turns mouse releases on them into signals. Everything
 * shown comes from the index's roles when a row is painted, and the delegate keeps no state
 * between calls. Headers and tasks take separate paths, chosen by IsHeaderRole. The static
 * rectangles serve both painting and hit testing, so a symbol and its click area move together
 * when they change. Both row heights are fixed, and all text has to fit into them.
 */
#include "screens/codex/CAPlannerTaskDelegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "kit/BadgeStyle.h"
#include "records/facts/FactSource.h"
#include "screens/codex/CAPlannerTaskListModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr int kPlannerRowGap = 12;
constexpr int kPlannerWikiSide = 22;

// At most `lines` lines of wrapped text, the last elided.
void drawWrappedPlannerText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, int lines) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    double y = box.top();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        // The layout hands out an invalid line once the text is used up, so a short text ends the
        // loop before the limit.
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(box.width());
        // The last permitted line takes all the text that is left, not just its own wrapped part,
        // so elidedText has an overflow to cut. With a limit of two and a text that wraps into
        // three lines, the second runs from its start to the end of the text and gets the
        // ellipsis.
        const bool last = i == lines - 1;
        const QString part = text.mid(line.textStart(), last ? -1 : line.textLength());
        // Drawing at a point places the baseline there, so the ascent is added to the line's top.
        painter.drawText(QPointF(box.left(), y + metrics.ascent()),
                         metrics.elidedText(part.trimmed(), Qt::ElideRight, box.width()));
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

}  // namespace

CAPlannerTaskDelegate::CAPlannerTaskDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// For a row starting at x 0 and y 100 this covers x 0 to 23 and y 102 to 125.
QRect CAPlannerTaskDelegate::toggleRect(const QRect& row) { return {row.left(), row.top() + 2, 24, 24}; }

// QRect::right() is the last pixel inside the row. In a row 400 wide from x 0 it is 399, so the
// symbol starts at 377.
QRect CAPlannerTaskDelegate::wikiRect(const QRect& row) {
    return {row.right() - kPlannerWikiSide, row.top() + 2, kPlannerWikiSide, kPlannerWikiSide};
}

// The height depends on the row's kind only, never on its text. CAPlannerView::refreshTasks adds
// up the same two constants to size the list, so any other height here would cut rows off or leave
// a gap.
QSize CAPlannerTaskDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool header = index.data(CAPlannerTaskListModel::IsHeaderRole).toBool();
    return {option.rect.width(), header ? headerHeight : taskHeight};
}

void CAPlannerTaskDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The palette's window colour decides the theme: a lightness below 128, on a scale of 0 to
    // 255, counts as dark.
    const bool dark = option.palette.color(QPalette::Window).lightness() < 128;
    // The view uses one painter for many rows, and the paths below leave their own pen, brush and
    // font set. The save and restore keep these from leaking into the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(CAPlannerTaskListModel::IsHeaderRole).toBool()) {
        paintHeader(*painter, option, index, dark);
    } else {
        paintTask(*painter, option, index, dark);
    }
    painter->restore();
}

void CAPlannerTaskDelegate::paintHeader(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                        bool dark) const {
    QRect row = option.rect;
    // A divider between groups, none above the first.
    if (!index.data(CAPlannerTaskListModel::IsFirstGroupRole).toBool()) {
        painter.fillRect(QRect(row.left(), row.top() + 2, row.width(), 1),
                         OrvaneTheme::color(ColorToken::borderDim, dark, 0.7));
    }
    // Moves the text area below the divider: of a header 40 high, the lower 32 remain for centring
    // the name, chip and count.
    row.adjust(0, 8, 0, 0);
    const QFont title = OrvaneTheme::font(TextStyle::sectionTitle);
    const QFont caption = OrvaneTheme::tabularFiguresFont(TextStyle::caption);
    const QString name = index.data(Qt::DisplayRole).toString();
    painter.setFont(title);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    const double nameWidth = QFontMetricsF(title).horizontalAdvance(name);
    painter.drawText(QRectF(row.left(), row.top(), nameWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     name);
    double x = row.left() + nameWidth + 8;
    // The variant is invalid when the group has no kill count; the chip is then left out and
    // nothing else moves.
    const QVariant chip = index.data(CAPlannerTaskListModel::KillCountRole);
    if (chip.isValid()) {
        const QFontMetricsF metrics(caption);
        const QRectF box(x, row.center().y() - metrics.height() / 2 - 2, metrics.horizontalAdvance(chip.toString()) + 8,
                         metrics.height() + 4);
        painter.fillRect(box, OrvaneTheme::color(ColorToken::bgInset, dark));
        painter.setFont(caption);
        painter.setPen(OrvaneTheme::color(ColorToken::accentMoss, dark));
        painter.drawText(box, Qt::AlignCenter, chip.toString());
    }
    painter.setFont(caption);
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    painter.drawText(QRectF(row), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(index.data(CAPlannerTaskListModel::TaskCountRole).toLongLong()));
}

void CAPlannerTaskDelegate::paintTask(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      bool dark) const {
    // Only the text and badge use this inset row. The two symbols are placed from the full
    // option.rect, as editorEvent tests it; passing the inset row would draw them 2 pixels below
    // their click areas.
    const QRect row = option.rect.adjusted(0, 2, 0, -2);
    const bool done = index.data(CAPlannerTaskListModel::DoneRole).toBool();
    SymbolGlyphs::paint(painter, QRectF(toggleRect(option.rect)), done ? "checkmark.square.fill" : "square",
                        OrvaneTheme::color(done ? ColorToken::accentMoss : ColorToken::textSecondary, dark), 18);
    SymbolGlyphs::paint(painter, QRectF(wikiRect(option.rect)), "book.pages",
                        OrvaneTheme::color(ColorToken::accentAmber, dark), 18);

    // The right limit for what is still to be drawn. It starts left of the wiki symbol and moves
    // further left when a badge takes up room.
    double right = wikiRect(option.rect).left() - kPlannerRowGap;
    const QVariant source = index.data(CAPlannerTaskListModel::SourceRole);
    if (source.isValid()) {
        if (const auto fact = fromString<FactSource>(source.toString().toStdString())) {
            const BadgeStyle style = sourceBadgeStyle(*fact);
            const QFont font = OrvaneTheme::font(TextStyle::caption);
            const QFontMetricsF metrics(font);
            const QString text = QString::fromUtf8(style.title.data(), static_cast<qsizetype>(style.title.size()));
            const double side = metrics.height();
            // The 16 is 8 of padding at each end, and the 4 is the gap after the symbol. A text 50
            // wide with a symbol of 14 gives 84: the text starts at 26, ends at 76 and leaves 8.
            const double width = metrics.horizontalAdvance(text) + side + 4 + 16;
            const QRectF capsule(right - width, row.top(), width, side + 8);
            painter.setPen(QPen(OrvaneTheme::color(style.tint, dark, 0.66), 1));
            painter.setBrush(OrvaneTheme::color(style.tint, dark, 0.18));
            painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
            const QColor ink = OrvaneTheme::color(ColorToken::textPrimary, dark);
            SymbolGlyphs::paint(painter, QRectF(capsule.left() + 8, capsule.top(), side, capsule.height()),
                                style.symbol, ink, side);
            painter.setPen(ink);
            painter.setFont(font);
            painter.drawText(QRectF(capsule.left() + 8 + side + 4, capsule.top(), width, capsule.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            right = capsule.left() - 8;
        }
    }

    const double left = toggleRect(option.rect).right() + kPlannerRowGap;
    // In a row 400 wide from x 0 the text starts at 35 and is 322 wide, or 230 beside a badge of
    // 84. The floor of 40 keeps the width positive in very narrow rows.
    const double width = std::max(40.0, right - 8 - left);
    double y = row.top();
    const QFont nameFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    painter.setFont(nameFont);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    const QFontMetricsF nameMetrics(nameFont);
    painter.drawText(QPointF(left, y + nameMetrics.ascent()),
                     nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    y += nameMetrics.height() + 2;
    const QFont caption = OrvaneTheme::font(TextStyle::caption);
    const QFontMetricsF captionMetrics(caption);
    painter.setFont(caption);
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    painter.drawText(
        QPointF(left, y + captionMetrics.ascent()),
        captionMetrics.elidedText(index.data(CAPlannerTaskListModel::MetaLineRole).toString(), Qt::ElideRight, width));
    y += captionMetrics.height() + 2;
    const QFont secondary = OrvaneTheme::font(TextStyle::secondary);
    painter.setFont(secondary);
    // The helper reads only the box's left, top and width, so the limit of two lines, not the
    // box's height, is what bounds the description.
    drawWrappedPlannerText(painter, QRectF(left, y, width, row.bottom() - y),
                           index.data(CAPlannerTaskListModel::DescriptionRole).toString(), secondary, 2);
}

// Acts on the release, not the press. Other events, and everything on header rows, go to the base
// class; a left release beside both symbols returns false as unhandled.
bool CAPlannerTaskDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease || index.data(CAPlannerTaskListModel::IsHeaderRole).toBool()) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const QPoint at = mouse->position().toPoint();
    if (toggleRect(option.rect).contains(at)) {
        Q_EMIT toggleRequested(index.data(CAPlannerTaskListModel::TaskIDRole).toString());
        return true;
    }
    if (wikiRect(option.rect).contains(at)) {
        Q_EMIT wikiRequested(index.data(Qt::DisplayRole).toString(),
                             index.data(CAPlannerTaskListModel::WikiURLRole).toString());
        return true;
    }
    return false;
}

}  // namespace orvane
