#include "screens/sessions/SessionListDelegate.h"

#include <QPainter>

#include "kit/PanelSurfaceAppearance.h"
#include "screens/sessions/SessionListModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// One stat chip at `x` on the line; returns where the next item starts.
int paintSessionChip(QPainter& painter, int x, const QRect& line, const char* symbol, const QString& text,
                     const QColor& color) {
    const QFont font = OrvaneTheme::font(TextStyle::caption);
    SymbolGlyphs::paint(painter, QRectF(x, line.top(), 14, line.height()), symbol, color, 13);
    x += 18;
    painter.setFont(font);
    painter.setPen(color);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    painter.drawText(QRect(x, line.top(), width + 1, line.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    return x + width + 12;
}

}  // namespace

void SessionListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const SessionListModel*>(index.model());
    if (model == nullptr) {
        return;
    }
    const bool dark = OrvaneTheme::isDark(option.widget);
    const QColor secondary = OrvaneTheme::color(ColorToken::textSecondary, dark);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    const auto& row = model->row(index.row());
    if (const auto* day = std::get_if<SessionListModel::DayRow>(&row)) {
        painter->setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
        painter->setPen(secondary);
        painter->drawText(option.rect.adjusted(2, 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, model->dayTitle(*day));
        painter->restore();
        return;
    }

    const auto& listed = std::get<SessionListModel::SessionRow>(row);
    const SessionRowContent content = model->content(listed);
    const bool hovering = (option.state & QStyle::State_MouseOver) != 0;
    const PanelSurfaceState state{OrvaneSurfaceRole::standard, listed.selected, true, hovering};
    const QRect outer = option.rect.adjusted(0, 4, 0, -4);
    const QRect plate = outer.marginsRemoved(SurfacePainter::surfaceMargins());
    plates_.paintPanel(*painter, plate, state, panelCornerCut, true, dark, hovering);

    const QRect inner = plate.adjusted(14, 10, -14, -10);
    const int lineHeight = inner.height() / 2;
    const QRect first(inner.left(), inner.top(), inner.width(), lineHeight);
    const QRect second(inner.left(), inner.top() + lineHeight + 4, inner.width(), lineHeight - 4);

    const QFont captionFont = OrvaneTheme::font(TextStyle::caption);
    int liveWidth = 0;
    if (content.isLive) {
        painter->setFont(captionFont);
        painter->setPen(OrvaneTheme::color(ColorToken::accentMoss, dark));
        painter->drawText(first, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Live"));
        liveWidth = QFontMetrics(captionFont).horizontalAdvance(QStringLiteral("Live")) + 8;
    }
    const QFont rangeFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    painter->setFont(rangeFont);
    painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    const QRect range = first.adjusted(0, 0, -liveWidth, 0);
    painter->drawText(
        range, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(rangeFont).elidedText(toQString(content.timeRange), Qt::ElideRight, range.width()));

    int x = second.left();
    x = paintSessionChip(*painter, x, second, "target", toQString(content.kills), secondary);
    x = paintSessionChip(*painter, x, second, "banknote", toQString(content.lootValue), secondary);
    if (content.deaths) {
        x = paintSessionChip(*painter, x, second, "xmark.octagon", toQString(*content.deaths), secondary);
    }
    painter->setFont(captionFont);
    painter->setPen(secondary);
    const QRect kind(x, second.top(), std::max(0, second.right() - x), second.height());
    painter->drawText(kind, Qt::AlignRight | Qt::AlignVCenter, toQString(content.kindLabel));
    painter->restore();
}

QSize SessionListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // Asked for every row of years of sessions at each layout: read the row, not a variant.
    const auto* model = qobject_cast<const SessionListModel*>(index.model());
    const bool header = model != nullptr ? std::holds_alternative<SessionListModel::DayRow>(model->row(index.row()))
                                         : index.data(SessionListModel::isHeaderRole).toBool();
    return {200, header ? headerHeight : sessionHeight};
}

}  // namespace orvane
