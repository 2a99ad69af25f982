/*
 * Draws the attempt history as cards and chooses between one-line and two-line rows for the whole
 * list. fitToRows measures the rows through RowParts, wantsStacking compares the widest parts with
 * the viewport, and the answer in stacked_ sets the row height that the delegate reads back when
 * it sizes and paints. Painting uses RowParts too, so measured and drawn widths agree. A model
 * reset runs this whole chain, a resize just the comparison. A click is turned into an attempt id
 * and passed to onChoose.
 */
#include "screens/attempts/AttemptHistoryList.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "kit/BadgeStyle.h"
#include "kit/PanelSurfaceAppearance.h"
#include "screens/attempts/AttemptHistoryListModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// The insets lie between a card's edge and its content. kRowInsetY is also the gap between the two
// lines of a stacked row, so paint and currentRowHeight must both use it.
constexpr double kRowInsetX = 14;
constexpr double kRowInsetY = 6;
constexpr double kGap = 12;
constexpr double kStartTimeSlack = 8;

// The widths one row's parts need, measured in the fonts they are painted in.
struct RowParts {
    QString title;
    QString started;
    QString outcome;
    QString wave;
    ColorToken outcomeColor;
    BadgeStyle badge;

    // Enums travel through the model as ints and are cast back here, so these casts have to match
    // what AttemptHistoryListModel::data stores under the same roles.
    explicit RowParts(const QModelIndex& index)
        : title(index.data(Qt::DisplayRole).toString()),
          started(index.data(AttemptHistoryListModel::startedRole).toString()),
          outcome(index.data(AttemptHistoryListModel::outcomeRole).toString()),
          wave(index.data(AttemptHistoryListModel::waveRole).toString()),
          outcomeColor(static_cast<ColorToken>(index.data(AttemptHistoryListModel::outcomeColorRole).toInt())),
          badge(sourceBadgeStyle(static_cast<FactSource>(index.data(AttemptHistoryListModel::sourceRole).toInt()))) {}

    static QFont titleFont() { return OrvaneTheme::font(TextStyle::bodyEmphasis); }
    static QFont captionFont() { return OrvaneTheme::font(TextStyle::caption); }
    static QFont waveFont() { return OrvaneTheme::digitsFont(TextStyle::secondary); }

    // The floor lines up the columns: outcomes measuring 40 and 65 both take 72, so the waves
    // beside them end at the same x. A longer text widens its own row instead of being cut.
    double outcomeWidth() const { return std::max(72.0, QFontMetricsF(captionFont()).horizontalAdvance(outcome)); }
    double waveWidth() const { return std::max(64.0, QFontMetricsF(waveFont()).horizontalAdvance(wave)); }
    // Text, 8 of padding at either end, a square glyph as wide as the font is high, and 4 between
    // glyph and text. With a text of 50 and a font height of 14 this gives 50 + 16 + 14 + 4 = 84.
    // paintTrailing places the parts with the same 8 and 4, so change them together.
    double badgeWidth() const {
        const QFontMetricsF metrics(captionFont());
        return metrics.horizontalAdvance(toQString(badge.title)) + 16 + metrics.height() + 4;
    }
    static double badgeHeight() { return QFontMetricsF(captionFont()).height() + 8; }
    // Badge, wave and outcome with the gaps between them.
    double trailingWidth() const { return badgeWidth() + kGap + waveWidth() + kGap + outcomeWidth(); }
    // Title and start time stand one above the other, so the wider of the two decides.
    double textWidth() const {
        return std::max(QFontMetricsF(titleFont()).horizontalAdvance(title),
                        QFontMetricsF(captionFont()).horizontalAdvance(started));
    }
};

// Paints one history row as an interactive card, the selected one raised.
// Beside its badge, wave and outcome when the row is wide enough for all of
// them; otherwise the title and time take the whole width and those go on a
// line of their own below, so neither is cut short.
class AttemptHistoryRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height depends on the list's layout, not on the row, so it is asked of the list. In any
    // other widget the one-line height is used, just as paint then draws unstacked.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const auto* list = qobject_cast<const AttemptHistoryList*>(option.widget);
        return {option.rect.width(), list != nullptr ? list->currentRowHeight() : AttemptHistoryList::rowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QWidget*>(option.widget);
        const auto* list = qobject_cast<const AttemptHistoryList*>(option.widget);
        const bool stacked = list != nullptr && list->isStacked();
        // The window carries the scheme; the view's own palette is the item view's.
        const bool dark = view != nullptr ? OrvaneTheme::isDark(view->window()) : true;
        // The view uses one painter for many rows; without save and restore the pen, brush and
        // font set here would carry over to the next one.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF plate = QRectF(option.rect).marginsRemoved(QMarginsF(SurfacePainter::surfaceMargins()));
        const bool hovering = (option.state & QStyle::State_MouseOver) != 0;
        // Selection is read from the model's role because the view's own selection mode is
        // NoSelection.
        const PanelSurfaceState state{OrvaneSurfaceRole::standard,
                                      index.data(AttemptHistoryListModel::selectedRole).toBool(), true, hovering};
        SurfacePainter::paintPanel(*painter, plate, state, cardCornerCut, true, dark, hovering ? 1.0 : 0.0);

        const RowParts parts(index);
        const QRectF content = plate.adjusted(kRowInsetX, kRowInsetY, -kRowInsetX, -kRowInsetY);
        const double badgeRowHeight = RowParts::badgeHeight();
        // When stacked, the bottom of the content goes to the badge line. With a badge height of
        // 22 the text block loses 22 + 6 = 28, about what currentRowHeight adds, so the title
        // keeps the room it has in a one-line row.
        const QRectF textBlock = stacked ? content.adjusted(0, 0, 0, -(badgeRowHeight + kRowInsetY)) : content;
        const QRectF trailingRow =
            stacked ? QRectF(content.left(), content.bottom() - badgeRowHeight, content.width(), badgeRowHeight)
                    : content;
        // On one line the trailing parts are painted first, because the left edge they return is
        // where the title must end. When stacked, the title may run to the content's right edge
        // and that return value is not needed.
        const double textRight = stacked ? content.right() : paintTrailing(*painter, parts, trailingRow, dark);
        if (stacked) {
            paintTrailing(*painter, parts, trailingRow, dark);
        }
        paintTitleBlock(*painter, parts, QRectF(textBlock.left(), textBlock.top(),
                                                std::max(0.0, textRight - textBlock.left()), textBlock.height()),
                        dark);
        painter->restore();
    }

private:
    // Outcome, then wave, then the badge, right to left within `row`; gives
    // the left edge they leave free.
    static double paintTrailing(QPainter& painter, const RowParts& parts, const QRectF& row, bool dark) {
        // `right` moves left as parts are placed. From 500, an outcome of 72 leaves 500 - 72 - 12
        // = 416, a wave of 64 leaves 340, and a badge of 84 covers 256 to 340, so 244 is returned.
        double right = row.right();
        const QFont captionFont = RowParts::captionFont();
        const double outcomeWidth = parts.outcomeWidth();
        painter.setFont(captionFont);
        painter.setPen(OrvaneTheme::color(parts.outcomeColor, dark));
        painter.drawText(QRectF(right - outcomeWidth, row.top(), outcomeWidth, row.height()),
                         Qt::AlignVCenter | Qt::AlignRight, parts.outcome);
        right -= outcomeWidth + kGap;

        const double waveWidth = parts.waveWidth();
        painter.setFont(RowParts::waveFont());
        painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        painter.drawText(QRectF(right - waveWidth, row.top(), waveWidth, row.height()),
                         Qt::AlignVCenter | Qt::AlignRight, parts.wave);
        right -= waveWidth + kGap;

        const QString badgeText = toQString(parts.badge.title);
        const double glyph = QFontMetricsF(captionFont).height();
        const double badgeWidth = parts.badgeWidth();
        const double badgeHeight = RowParts::badgeHeight();
        const QRectF capsule(right - badgeWidth, row.center().y() - badgeHeight / 2, badgeWidth, badgeHeight);
        painter.setPen(QPen(OrvaneTheme::color(parts.badge.tint, dark, 0.66), 1));
        painter.setBrush(OrvaneTheme::color(parts.badge.tint, dark, 0.18));
        // A radius of half the height makes the ends full half circles.
        painter.drawRoundedRect(capsule, badgeHeight / 2, badgeHeight / 2);
        const QColor ink = OrvaneTheme::color(ColorToken::textPrimary, dark);
        SymbolGlyphs::paint(painter, QRectF(capsule.left() + 8, capsule.top(), glyph, capsule.height()),
                            parts.badge.symbol, ink, glyph);
        painter.setPen(ink);
        painter.setFont(captionFont);
        painter.drawText(QRectF(capsule.left() + 8 + glyph + 4, capsule.top(), capsule.width(), capsule.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, badgeText);
        return capsule.left() - kGap;
    }

    // The encounter over the start time, centred in `block`.
    static void paintTitleBlock(QPainter& painter, const RowParts& parts, const QRectF& block, bool dark) {
        const QFontMetricsF titleMetrics(RowParts::titleFont());
        const QFontMetricsF captionMetrics(RowParts::captionFont());
        const double width = block.width();
        const double blockHeight = titleMetrics.height() + 2 + captionMetrics.height();
        // Centres the two lines as one group: heights of 18 and 14 with 2 between make 34, so
        // around a centre of 30 the title starts at 13. Text wider than the block is shortened
        // with an ellipsis.
        const double top = block.center().y() - blockHeight / 2;
        painter.setFont(RowParts::titleFont());
        painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        painter.drawText(QRectF(block.left(), top, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(parts.title, Qt::ElideRight, width));
        painter.setFont(RowParts::captionFont());
        painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
        painter.drawText(QRectF(block.left(), top + titleMetrics.height() + 2, width, captionMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, captionMetrics.elidedText(parts.started, Qt::ElideRight, width));
    }
};

}  // namespace

// The model is kept by reference and not owned, so it must outlive the list.
AttemptHistoryList::AttemptHistoryList(AttemptHistoryListModel& model, QWidget* parent)
    : QListView(parent), model_(model) {
    setObjectName(QStringLiteral("attempt-history"));
    setModel(&model_);
    setItemDelegate(new AttemptHistoryRowDelegate(this));
    // Lets the view ask one row for its size and use it for the rest, which is valid because
    // stacking applies to the whole list at once.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // onChoose is looked up at the time of the click, so it may be assigned after construction;
    // while it is empty, clicks do nothing.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (onChoose) {
            onChoose(index.data(AttemptHistoryListModel::idRole).toString().toStdString());
        }
    });
    // Connected after setModel, so the view has handled the reset itself before the rows are
    // measured. Selection changes arrive as dataChanged and need no new fit.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { fitToRows(); });
    fitToRows();
}

// The order matters: wantsStacking needs the fresh measurements, and currentRowHeight needs the
// new stacked_. Ten one-line rows give a height of 600.
void AttemptHistoryList::fitToRows() {
    measureRows();
    stacked_ = wantsStacking(viewport()->width());
    setFixedHeight(model_.rowCount() * currentRowHeight());
    updateGeometry();
}

void AttemptHistoryList::measureRows() {
    // A long history repeats a few encounters, waves, outcomes and badges, so
    // only the first row of each such kind is measured. Start times share one
    // format; the slack covers the ones whose digits run wider.
    widestText_ = 0;
    widestTrailing_ = 0;
    QSet<QString> seen;
    const int rows = model_.rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model_.index(row);
        // The separator keeps the fields apart, so that "ab" with "c" and "a" with "bc" give
        // different keys. Any further text that affects a row's width has to join this key, or
        // rows that differ only in it would go unmeasured.
        const QString key = index.data(Qt::DisplayRole).toString() + QChar(0x1f) +
                            index.data(AttemptHistoryListModel::outcomeRole).toString() + QChar(0x1f) +
                            index.data(AttemptHistoryListModel::sourceTitleRole).toString() + QChar(0x1f) +
                            index.data(AttemptHistoryListModel::waveRole).toString();
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        const RowParts parts(index);
        // The two maxima are independent and may come from different rows. Stacking is thus
        // decided for the worst pairing, which holds for each real row too.
        widestText_ = std::max(widestText_, parts.textWidth() + kStartTimeSlack);
        widestTrailing_ = std::max(widestTrailing_, parts.trailingWidth());
    }
}

// Tells whether the widest text and the widest trailing group fail to fit side by side. A list
// without rows stays on one line.
bool AttemptHistoryList::wantsStacking(int width) const {
    if (model_.rowCount() == 0) {
        return false;
    }
    const QMargins plate = SurfacePainter::surfaceMargins();
    // Mirrors the plate and content rectangles in paint. For a viewport of 500 and plate margins
    // of, say, 4 on either side, content is 500 - 8 - 28 = 464. A trailing group of 244 and the
    // gap leave 208, so a text of 220 stacks and one of 200 does not.
    const double content = width - plate.left() - plate.right() - 2 * kRowInsetX;
    return content - widestTrailing_ - kGap < widestText_;
}

int AttemptHistoryList::currentRowHeight() const {
    if (!stacked_) {
        return rowHeight;
    }
    // Rounded up so that a fractional font height never costs a pixel: 21.5 + 6 = 27.5 becomes 28,
    // and the row 88.
    return rowHeight + static_cast<int>(std::ceil(RowParts::badgeHeight() + kRowInsetY));
}

// The measured widths do not depend on the view's width, so they are reused and just the
// comparison is repeated.
void AttemptHistoryList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    const bool stacked = wantsStacking(viewport()->width());
    if (stacked != stacked_) {
        // Stored before the height changes, since setFixedHeight can bring on another resize; that
        // one then finds the same answer and stops.
        stacked_ = stacked;
        setFixedHeight(model_.rowCount() * currentRowHeight());
        // Uniform rows keep the first row's size: it is asked again.
        scheduleDelayedItemsLayout();
    }
}

QSize AttemptHistoryList::sizeHint() const { return {300, model_.rowCount() * currentRowHeight()}; }

// Asks for the same full height as sizeHint, so a layout has no reason to squeeze the list and
// hide rows that it could not scroll to.
QSize AttemptHistoryList::minimumSizeHint() const { return {200, model_.rowCount() * currentRowHeight()}; }

void AttemptHistoryList::wheelEvent(QWheelEvent* event) {
    // The page scrolls; the list never does on its own.
    event->ignore();
}

}  // namespace orvane
