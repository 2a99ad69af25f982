/*
 * Lays out and paints the rows of a session's timeline: icon, wrapped title and detail, an
 * optional "Share" pill and the time. textsOf keeps each row's texts and, for one width, its
 * columns and title height; both rowHeight and paintRow work from these, so measured and painted
 * rows agree. paint draws the divider directly and takes the rest of the row from a picture that
 * paintRow fills. The pill is only painted, so editorEvent finds clicks on it by working out its
 * rectangle again with shareRect.
 */
#include "screens/sessions/SessionTimelineDelegate.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "kit/TodaySoftIconKind.h"
#include "screens/sessions/SessionTimelineListModel.h"
#include "ui/ArtworkCatalogue.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/RowFollowingCache.h"
#include "ui/RowPictureCache.h"
#include "ui/ShadowCache.h"

namespace orvane {

namespace {

// These sizes serve measuring, painting and hit testing alike, so a change here moves all three
// together.
constexpr int kTimelineIconSize = 32;
constexpr int kTimelineSpacing = 12;
constexpr int kTimelineRowGap = 6;
constexpr int kTimelineLineInset = 2;
constexpr int kTimelineTextGap = 1;
constexpr int kTimelineSharePadding = 10;
constexpr int kTimelineShareHeight = 24;
// The divider's opacity over borderDim, as the app's row dividers.
constexpr double kTimelineDividerOpacity = 0.7;

// The room the icon's shadow needs beyond its square, rounded up to whole pixels. A radius of 3
// with an offset of 1.5 would give 5.
int timelineIconRoom() {
    const auto shadow = todaySoftIconShadow(kTimelineIconSize);
    return static_cast<int>(std::ceil(shadow.radius + shadow.offsetY));
}

// The room is added on both sides, so with a room of 5 the icon takes 32 + 10 = 42.
int timelineIconSide() { return kTimelineIconSize + 2 * timelineIconRoom(); }

// Grey-antialiased, as the rows' kept pictures are.
QFont timelineTitleFont() { return RowPictureCache::withoutSubpixelText(OrvaneTheme::font(TextStyle::body)); }
QFont timelineDetailFont() { return RowPictureCache::withoutSubpixelText(OrvaneTheme::font(TextStyle::caption)); }
QFont timelineTimeFont() {
    return RowPictureCache::withoutSubpixelText(OrvaneTheme::tabularFiguresFont(TextStyle::caption));
}

int timelineShareWidth() {
    return QFontMetrics(timelineDetailFont()).horizontalAdvance(QStringLiteral("Share")) + 2 * kTimelineSharePadding;
}

// An empty text still counts as one line, so a row without a detail keeps that line's height. The
// box is far taller than any row, so only its width limits the wrapping, and a width below 1 is
// raised to 1.
int timelineWrappedHeight(const QFont& font, int width, const QString& text) {
    if (text.isEmpty()) {
        return QFontMetrics(font).height();
    }
    return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, text).height();
}

}  // namespace

// The view is the parent, and so owns the delegate, and it is also kept for its viewport's width,
// its theme and the picture budget.
SessionTimelineDelegate::SessionTimelineDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}

// This comes to 13 for each row but the first, which has no divider above it.
int SessionTimelineDelegate::topInset(const QModelIndex& index) {
    // Between two rows: a gap, the divider and a gap.
    return index.row() == 0 ? 0 : 2 * kTimelineRowGap + 1;
}

// Places the time at the right edge, the pill to its left and the text in what remains. Only the
// left and right edges of the rectangle matter, not its height.
SessionTimelineDelegate::Columns SessionTimelineDelegate::columns(const QRect& rowRect,
                                                                    const QModelIndex& index) const {
    const int timeWidth = QFontMetrics(timelineTimeFont()).horizontalAdvance(index.data(SessionTimelineListModel::timeRole).toString());
    const bool share = index.data(SessionTimelineListModel::hasShareRole).toBool();
    Columns c{};
    c.textLeft = rowRect.left() + timelineIconSide() + kTimelineSpacing;
    // QRect's right() is left + width - 1, hence the + 1. In a row 400 wide at 0, a time 50 wide
    // starts at 350.
    c.timeLeft = rowRect.right() + 1 - timeWidth;
    c.shareLeft = share ? c.timeLeft - kTimelineSpacing - timelineShareWidth() : c.timeLeft;
    // With that time at 350, no pill and an icon side of 42, the text starts at 54 and is 350 - 12
    // - 8 - 54 = 276 wide. In a narrow row it stays at 40, so wrapping still has a usable width.
    c.textWidth = std::max(40, (share ? c.shareLeft : c.timeLeft) - kTimelineSpacing - 8 - c.textLeft);
    return c;
}

// The height is kept on the model's row together with the width it was measured for, and a new
// width measures it again. The divider's inset is added outside the kept value, because a row that
// moves down from the top gains those 13 pixels without any change to its own content.
int SessionTimelineDelegate::rowHeight(const QModelIndex& index, int width) const {
    const auto* model = qobject_cast<const SessionTimelineListModel*>(index.model());
    const auto* row = model != nullptr ? &model->row(index.row()) : nullptr;
    if (row != nullptr && row->measured.width == width) {
        return topInset(index) + row->measured.height;
    }
    // Measured with the texts the row is painted from, so its title is shaped once for both.
    const RowTexts& painted = textsOf(index, QRect(0, 0, width, 10));
    const int texts = painted.titleHeight + kTimelineTextGap +
                      timelineWrappedHeight(timelineDetailFont(), painted.columns.textWidth, painted.detail);
    // The tallest of icon, texts and pill decides. With an icon side of 42 and texts 33 high the
    // row is 4 + 42 = 46, or 59 with the divider's inset.
    const int height = 2 * kTimelineLineInset + std::max({timelineIconSide(), texts, kTimelineShareHeight});
    if (row != nullptr) {
        row->measured = {width, height};
    }
    return topInset(index) + height;
}

QSize SessionTimelineDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The viewport's width is used because the wrapping, and so the height, depends on it.
    const int width = view_->viewport()->width();
    return {width, rowHeight(index, width)};
}

// Must give the same place as the pill in paintRow. There the rectangle already starts below the
// divider, while here the inset has to be added. Rows without a share get an empty rectangle,
// which contains no point.
QRect SessionTimelineDelegate::shareRect(const QRect& rowRect, const QModelIndex& index) const {
    if (!index.data(SessionTimelineListModel::hasShareRole).toBool()) {
        return {};
    }
    const auto c = columns(rowRect, index);
    return {c.shareLeft, rowRect.top() + topInset(index) + kTimelineLineInset, timelineShareWidth(), kTimelineShareHeight};
}

// Fills an entry in two steps: the texts once, and the columns and title height again whenever the
// row's width differs. A resize therefore wraps the title again without reading the model's texts
// anew.
const SessionTimelineDelegate::RowTexts& SessionTimelineDelegate::textsOf(const QModelIndex& index,
                                                                            const QRect& rowRect) const {
    if (rowTexts_.follow(index.model(), this)) {
        pictures_.clear();
    }
    RowTexts* found = rowTexts_.find(index.row());
    if (found == nullptr) {
        RowTexts texts;
        texts.title = index.data(Qt::DisplayRole).toString();
        texts.detail = index.data(SessionTimelineListModel::detailRole).toString();
        texts.time = index.data(SessionTimelineListModel::timeRole).toString();
        texts.hasShare = index.data(SessionTimelineListModel::hasShareRole).toBool();
        texts.icon = index.data(SessionTimelineListModel::iconRole).toInt();
        // The pointer goes to the kept entry and not to the local, so the measurements below are
        // stored with it.
        found = &rowTexts_.put(index.row(), std::move(texts));
    }
    RowTexts& texts = *found;
    if (texts.width != rowRect.width()) {
        // Measured as if the row began at 0, so the columns stay valid wherever the row is drawn;
        // paintRow adds the real left edge.
        texts.columns = columns(QRect(0, 0, rowRect.width(), rowRect.height()), index);
        texts.titleHeight = timelineWrappedHeight(timelineTitleFont(), texts.columns.textWidth, texts.title);
        texts.width = rowRect.width();
    }
    return texts;
}

void SessionTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const bool dark = OrvaneTheme::isDark(view_);
    // The texts of a timeline shown again are neither read nor shaped again,
    // and a row already painted is laid from its picture, wherever it now sits.
    const RowTexts& texts = textsOf(index, option.rect);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const int inset = topInset(index);
    if (inset > 0) {
        painter->fillRect(QRect(option.rect.left(), option.rect.top() + kTimelineRowGap, option.rect.width(), 1),
                          OrvaneTheme::color(ColorToken::borderDim, dark, kTimelineDividerOpacity));
    }
    // The picture holds the row below its divider, so the row a new event
    // pushes off the top, and so gains a divider, is laid from it too.
    pictures_.setBudget(RowPictureCache::budgetFor(*view_->viewport()));
    const QChar separator(0x1f);
    // Each varying input of paintRow's look belongs in this key: texts, icon, pill, focus and
    // theme. The row number is left out, so a row that moves can keep its picture.
    const QString key = texts.title + separator + texts.detail + separator + texts.time + separator +
                        QString::number(texts.icon) + separator + QLatin1Char(texts.hasShare ? 's' : '-') +
                        QLatin1Char(focused ? 'k' : '-') + QLatin1Char(dark ? 'd' : 'l');
    pictures_.paint(*painter, option.rect.adjusted(0, inset, 0, 0), key, [&](QPainter& onto, const QRect& rect) {
        paintRow(onto, rect, texts, focused, dark);
    });
}

// The rectangle excludes the divider and may lie in a picture instead of the view, so places are
// taken from it and the pixel ratio from the painter's own device.
void SessionTimelineDelegate::paintRow(QPainter& painter, const QRect& rect, const RowTexts& texts, bool focused,
                                       bool dark) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int top = rect.top() + kTimelineLineInset;

    // The faceted icon, its artwork rendered once for the whole timeline.
    const auto kind = static_cast<TodaySoftIconKind>(texts.icon);
    const QString asset = toQString(todaySoftIconAssetName(kind));
    const QRectF square(rect.left() + timelineIconRoom(), top + timelineIconRoom(), kTimelineIconSize, kTimelineIconSize);
    const QImage artwork = ArtworkCatalogue::render(asset, square.size(), painter.device()->devicePixelRatioF());
    // Without artwork a fallback symbol fills the same square, with no shadow, and the row's
    // layout does not change.
    if (artwork.isNull()) {
        MissingContentIcon::paint(painter, square, toQString(todaySoftIconFallbackSymbol(kind)), dark);
    } else {
        const auto shadow = todaySoftIconShadow(kTimelineIconSize);
        ShadowCache::paintImageShadow(painter, QStringLiteral("artwork:") + asset, artwork, square,
                                      OrvaneTheme::color(ColorToken::shadow, dark, shadow.opacity), shadow.radius,
                                      shadow.offsetY);
        painter.drawImage(square, artwork);
    }

    // Measured at the row's own place: only the left edge moves the columns.
    Columns c = texts.columns;
    c.textLeft += rect.left();
    c.timeLeft += rect.left();
    c.shareLeft += rect.left();
    const int titleHeight = texts.titleHeight;
    painter.setFont(timelineTitleFont());
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    laidOut_.draw(painter, QRect(c.textLeft, top, c.textWidth, titleHeight), Qt::TextWordWrap | Qt::AlignLeft,
                  texts.title);
    painter.setFont(timelineDetailFont());
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    // The height given here reaches past the row's end, which does no harm to the layout because
    // the text starts at the top; the room it needs was measured in rowHeight.
    laidOut_.draw(painter, QRect(c.textLeft, top + titleHeight + kTimelineTextGap, c.textWidth, rect.bottom() - top),
                  Qt::TextWordWrap | Qt::AlignLeft, texts.detail);

    if (texts.hasShare) {
        const QRect pill(c.shareLeft, rect.top() + kTimelineLineInset, timelineShareWidth(),
                         kTimelineShareHeight);
        QPainterPath outline;
        // Half a pixel inwards puts the 1 wide pen on pixel centres, so the outline stays sharp
        // and inside the pill.
        outline.addRoundedRect(QRectF(pill).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderDim, dark), 1));
        painter.setBrush(OrvaneTheme::color(ColorToken::textPrimary, dark, 0.04));
        painter.drawPath(outline);
        painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        laidOut_.draw(painter, pill, Qt::AlignCenter, QStringLiteral("Share"));
    }
    painter.setFont(timelineTimeFont());
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    laidOut_.draw(painter,
                  QRect(c.timeLeft, top, rect.right() + 1 - c.timeLeft, QFontMetrics(timelineTimeFont()).height()),
                  Qt::AlignRight | Qt::AlignTop, texts.time);
    if (focused) {
        // The row the keys act on, while the timeline has the focus.
        QPainterPath ring;
        // The pen is 2 wide and reaches 1 to each side of its path, so an inset of 1 keeps the
        // ring within the row's picture.
        ring.addRoundedRect(QRectF(rect.adjusted(1, 1, -1, -1)), 6, 6);
        painter.setPen(QPen(OrvaneTheme::color(ColorToken::accentAmber, dark), 2));
        // The pill's fill may still be set, and it would tint the whole row.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ring);
    }
    painter.restore();
}

// Acts on the release of the left button over the pill, and returns true so the view takes the
// event as handled. Other events return false and are left to the view. The rectangle tested is
// the full row with its divider, as shareRect expects.
bool SessionTimelineDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && shareRect(option.rect, index).contains(mouse->position().toPoint())) {
        Q_EMIT shareRequested(index.row());
        return true;
    }
    return false;
}

}  // namespace orvane
