/*
 * Draws and sizes list rows that are either headings or check boxes with an optional note below,
 * and toggles the boxes, without a widget for each row. Model roles decide what a row is. height()
 * reserves the space that paint() fills, so a change to the spacing in one needs the same change
 * in the other. Wrapped notes depend on the width given to setWidth(), which has to be set before
 * rows are measured.
 */
#include "screens/settings/AssumedUnlockRowDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "screens/settings/AssumedUnlocksListModel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

using UnlockRows = AssumedUnlocksListModel;

bool unlockRowIsHeading(const QModelIndex& index) { return index.data(UnlockRows::headingRole).toBool(); }

// A divider needs a gap, its 1 pixel line and another gap above the heading text. With a gap of 10
// that would be 21 pixels.
int unlockHeadingTop(const QModelIndex& index) {
    const bool divider = index.data(UnlockRows::dividerAboveRole).toBool();
    return divider ? 2 * AssumedUnlockRowDelegate::gap + 1 : 0;
}

}  // namespace

AssumedUnlockRowDelegate::AssumedUnlockRowDelegate(QWidget* view) : QStyledItemDelegate(view), view_(view) {}

// Cached note heights hold for one width only, so a real change drops them and an equal width
// keeps them. The width should match the rows the view paints, or notes are measured at one wrap
// and drawn at another.
void AssumedUnlockRowDelegate::setWidth(int width) {
    if (width != width_) {
        width_ = width;
        noteHeights_.clear();
    }
}

int AssumedUnlockRowDelegate::boxHeight() const {
    // A negative value marks the height as not measured yet.
    if (boxHeight_ < 0) {
        // Measured as a check box measures its own label.
        QStyleOptionButton box;
        box.initFrom(view_);
        box.fontMetrics = QFontMetrics(OrvaneTheme::font(TextStyle::body));
        box.text = QStringLiteral("Ag");
        const QSize text =
            view_->style()->itemTextRect(box.fontMetrics, QRect(), Qt::TextShowMnemonic, false, box.text).size();
        // Only the height is used, so the sample text stands for any one-line label.
        boxHeight_ = view_->style()->sizeFromContents(QStyle::CT_CheckBox, &box, text, view_).height();
    }
    return boxHeight_;
}

int AssumedUnlockRowDelegate::noteIndent() const {
    // Past the box's indicator, as a check box's icon size reaches.
    return view_->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, view_) + 10;
}

int AssumedUnlockRowDelegate::noteHeight(const QString& note) const {
    // Keyed by the text itself, so rows with the same note share one measurement.
    const auto found = noteHeights_.constFind(note);
    if (found != noteHeights_.constEnd()) {
        return *found;
    }
    const QFontMetrics metrics(OrvaneTheme::font(TextStyle::caption));
    // Keeps the wrap width at 1 or more, even before a width is set or when the indent exceeds it.
    const int width = std::max(1, width_ - noteIndent());
    // The rectangle is about a million pixels tall, so only the width limits the wrapping.
    const int height = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, note).height();
    noteHeights_.insert(note, height);
    return height;
}

int AssumedUnlockRowDelegate::height(const QModelIndex& index) const {
    if (unlockRowIsHeading(index)) {
        return unlockHeadingTop(index) + QFontMetrics(OrvaneTheme::font(TextStyle::bodyEmphasis)).height();
    }
    // The test is whether the role gives a value, not whether the text is empty: an empty string
    // still adds noteGap.
    const QVariant note = index.data(UnlockRows::noteRole);
    return gap + boxHeight() + (note.isValid() ? noteGap + noteHeight(note.toString()) : 0);
}

QSize AssumedUnlockRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    return {width_, height(index)};
}

// Shared by paint() and clickRect(), so the area that reacts to a click is worked out from the
// same box that is drawn.
QStyleOptionButton AssumedUnlockRowDelegate::boxOption(const QRect& row, const QModelIndex& index) const {
    QStyleOptionButton box;
    box.initFrom(view_);
    // initFrom() copies the focus and hover of the whole view. Left in, they would show on every
    // row; paint() adds back those of the row itself.
    box.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    box.fontMetrics = QFontMetrics(OrvaneTheme::font(TextStyle::body));
    box.rect = QRect(row.left(), row.top() + gap, row.width(), boxHeight());
    const bool editable = (index.flags() & Qt::ItemIsUserCheckable) != 0;
    box.state.setFlag(QStyle::State_Enabled, editable);
    const bool owned = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    box.state |= owned ? QStyle::State_On : QStyle::State_Off;
    const QStyle* style = view_->style();
    // Finds the width left for the name: a 400 pixel row with an 18 pixel indicator and 6 pixel
    // spacing leaves 400 - 24 - 4 = 372. Eliding comes before "&" is doubled, so the extra
    // characters are not measured and a cut cannot split a pair.
    const int label = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, view_) +
                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &box, view_);
    // The name verbatim: a check box would take "&" for a shortcut mark.
    box.text = box.fontMetrics
                   .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                               std::max(0, row.width() - label - 4))
                   .replace(QLatin1Char('&'), QStringLiteral("&&"));
    return box;
}

// The style works from the box's rectangle, which ends above the note.
QRect AssumedUnlockRowDelegate::clickRect(const QRect& row, const QModelIndex& index) const {
    const QStyleOptionButton box = boxOption(row, index);
    return view_->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &box, view_);
}

void AssumedUnlockRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const bool dark = OrvaneTheme::isDark(view_);
    const QRect row = option.rect;
    painter->save();
    if (unlockRowIsHeading(index)) {
        if (index.data(UnlockRows::dividerAboveRole).toBool()) {
            // The line sits one gap below the row's top, inside the space unlockHeadingTop()
            // reserves.
            painter->fillRect(QRect(row.left(), row.top() + gap, row.width(), 1),
                              OrvaneTheme::color(ColorToken::borderDim, dark, 0.7));
        }
        const QFont font = OrvaneTheme::font(TextStyle::bodyEmphasis);
        const QFontMetrics metrics(font);
        const QRect text(row.left(), row.top() + unlockHeadingTop(index), row.width(), metrics.height());
        painter->setFont(font);
        painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, row.width()));
        // Headings leave early, so this path needs its own restore to balance the save above.
        painter->restore();
        return;
    }
    QStyleOptionButton box = boxOption(row, index);
    // The view's hover and keyboard focus as the check box showed its own.
    box.state |= option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
    painter->setFont(OrvaneTheme::font(TextStyle::body));
    view_->style()->drawControl(QStyle::CE_CheckBox, &box, painter, view_);
    const QVariant note = index.data(UnlockRows::noteRole);
    if (note.isValid()) {
        const int indent = noteIndent();
        const QString text = note.toString();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a box at 10 with
        // height 20 has bottom 29, and the note starts at 30 + noteGap.
        const QRect area(row.left() + indent, box.rect.bottom() + 1 + noteGap, row.width() - indent,
                         noteHeight(text));
        painter->setFont(OrvaneTheme::font(TextStyle::caption));
        painter->setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    painter->restore();
}

bool AssumedUnlockRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Rows the model does not mark as checkable ignore both mouse and keys.
    if ((index.flags() & Qt::ItemIsUserCheckable) == 0) {
        return false;
    }
    bool toggles = false;
    // The release toggles, not the press, and only with the left button over the box's click area.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        toggles = mouse->button() == Qt::LeftButton &&
                  clickRect(option.rect, index).contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggles = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    if (!toggles) {
        return false;
    }
    const bool owned = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Any state other than Checked becomes Checked. The model's answer is returned, so a refused
    // change counts as unhandled.
    return model->setData(index, owned ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace orvane
