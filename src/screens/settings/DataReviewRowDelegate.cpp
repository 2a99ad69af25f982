/*
 * Lays out, paints and hit-tests a row without creating widgets for it. The static geometry
 * functions work out positions from font and button metrics, and both paint and editorEvent use
 * them, so a click is tested against the rectangles that were drawn. Painting pulls texts and
 * source from the model by role, and a left release over a button becomes a signal carrying the
 * row number.
 */
#include "screens/settings/DataReviewRowDelegate.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "kit/BadgeStyle.h"
#include "screens/settings/DataReviewListModel.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneTheme.h"
#include "ui/PaintedButton.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The widget rows' spacing: 8 between the lines of a row, 12 around the divider.
constexpr int kReviewLineGap = 8;
constexpr int kReviewDividerGap = 12;

QString reviewAcceptText() { return QStringLiteral("Accept"); }
QString reviewRejectText() { return QStringLiteral("Reject"); }

// Rounds up to whole pixels, so a font height of 16.2 takes 17 and the line is never shorter than
// its text.
int reviewLineHeight(TextStyle style) {
    return static_cast<int>(std::ceil(QFontMetricsF(OrvaneTheme::font(style)).height()));
}

int reviewTitleLineHeight() {
    const QFont caption = OrvaneTheme::font(TextStyle::caption);
    // Title and badge share this line, so the taller one sets its height. A fixed sample text is
    // measured, which keeps the result independent of the row's own badge.
    return std::max(reviewLineHeight(TextStyle::bodyEmphasis),
                    OrvaneBadge::naturalSize(caption, QStringLiteral("Public"), true).height());
}

int reviewButtonsTop() {
    // Measured from the row's top: the title line and its gap, then the value and date lines with
    // a gap each. With a title line of 20 and captions of 15 that is 20 + 8 + 2 * (15 + 8) = 74.
    return reviewTitleLineHeight() + kReviewLineGap + 2 * (reviewLineHeight(TextStyle::caption) + kReviewLineGap);
}

}  // namespace

DataReviewRowDelegate::DataReviewRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

int DataReviewRowDelegate::rowHeight() {
    // Under the buttons come 12 pixels, the 1 pixel divider and 12 more. The last row keeps this
    // space although it paints no divider.
    return reviewButtonsTop() + PaintedButton::size(reviewAcceptText(), true).height() + 2 * kReviewDividerGap + 1;
}

QRect DataReviewRowDelegate::acceptRect(const QRect& row) {
    return {QPoint(row.left(), row.top() + reviewButtonsTop()), PaintedButton::size(reviewAcceptText(), true)};
}

QRect DataReviewRowDelegate::rejectRect(const QRect& row) {
    const QRect accept = acceptRect(row);
    // QRect::right() is left + width - 1, so the 1 reaches the real edge and the 6 is the gap: an
    // accept button at 0 that is 80 wide has right() 79, and reject starts at 86.
    return {QPoint(accept.right() + 1 + 6, accept.top()), PaintedButton::size(reviewRejectText(), true)};
}

QSize DataReviewRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight()};
}

void DataReviewRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const bool dark = option.widget != nullptr ? OrvaneTheme::isDark(option.widget) : true;
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The title line: the fact on the left, where it came from on the right.
    const QFont caption = OrvaneTheme::font(TextStyle::caption);
    const auto source = static_cast<FactSource>(index.data(DataReviewListModel::sourceRole).toInt());
    const BadgeStyle style = sourceBadgeStyle(source);
    const QString badgeText = toQString(style.title);
    const QSize badge = OrvaneBadge::naturalSize(caption, badgeText, true);
    const int titleHeight = reviewTitleLineHeight();
    const QRectF badgeRect(row.right() + 1 - badge.width(), row.top() + (titleHeight - badge.height()) / 2.0,
                           badge.width(), badge.height());
    OrvaneBadge::paintCapsule(*painter, badgeRect, caption, badgeText, style.tint, toQString(style.symbol), dark);

    const QFont titleFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    const QFontMetricsF titleMetrics(titleFont);
    // The title may run up to 6 pixels before the badge; the floor of 20 keeps the width positive
    // when a wide badge fills a narrow row.
    const double textWidth = std::max(20.0, badgeRect.left() - 6 - row.left());
    painter->setFont(titleFont);
    painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    painter->drawText(QRectF(row.left(), row.top(), textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));

    // The proposed value and when it was seen, as captions.
    const QFontMetricsF captionMetrics(caption);
    const int captionHeight = reviewLineHeight(TextStyle::caption);
    painter->setFont(caption);
    painter->setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    double y = row.top() + titleHeight + kReviewLineGap;
    // The roles stand in their order on screen. The steps of y add up to the same sum as
    // reviewButtonsTop(), so a change here must be made there too.
    for (const int role : {int(DataReviewListModel::valueRole), int(DataReviewListModel::dateRole)}) {
        painter->drawText(QRectF(row.left(), y, row.width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          captionMetrics.elidedText(index.data(role).toString(), Qt::ElideRight, row.width()));
        y += captionHeight + kReviewLineGap;
    }

    const QRect accept = acceptRect(row);
    const QRect reject = rejectRect(row);
    const auto hovered = [&](const QRect& button) { return pointer_ && button.contains(*pointer_); };
    PaintedButton::paint(*painter, accept, OrvaneButtonRole::primary, reviewAcceptText(), dark, hovered(accept));
    PaintedButton::paint(*painter, reject, OrvaneButtonRole::quiet, reviewRejectText(), dark, hovered(reject));

    // A divider between rows, none after the last.
    if (!index.data(DataReviewListModel::lastRowRole).toBool()) {
        // bottom() is the row's last pixel line, so going up 12 leaves exactly the 12 pixels below
        // the divider that rowHeight() reserves.
        painter->fillRect(QRect(row.left(), row.bottom() - kReviewDividerGap, row.width(), 1),
                          OrvaneTheme::color(ColorToken::borderDim, dark, 0.7));
    }
    painter->restore();
}

bool DataReviewRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    // The event position and option.rect share the viewport's coordinates, so they compare without
    // any mapping.
    const QPoint at = mouse->position().toPoint();
    if (acceptRect(option.rect).contains(at)) {
        Q_EMIT acceptRequested(index.row());
        return true;
    }
    if (rejectRect(option.rect).contains(at)) {
        Q_EMIT rejectRequested(index.row());
        return true;
    }
    return false;
}

}  // namespace orvane
