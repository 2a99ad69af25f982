/*
 * Draws a candidate as a button with an icon, a name with its marks and a line of stat changes,
 * and works out its own height. textWidth and nameLineHeight are the shared measures:
 * heightForWidth, the tooltip areas and paintEvent build on them, so a change to the layout has to
 * keep all three in agreement. Heights are cached by width, because layouts ask for them
 * repeatedly, and a font or style change clears the cache.
 */
#include "screens/dps/GearSlotPickerRow.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/GameEntityIcon.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainToolTip.h"

namespace orvane {
namespace {

// The icon and the two margins set the lowest row height: 34 + 2 * 4 = 42.
constexpr int kIconSide = 34;
constexpr int kVerticalMargin = 4;
constexpr int kIconGap = 12;
constexpr int kLineGap = 4;
constexpr int kMarkGap = 8;
// The list's width inside the picker before it is laid out: the popup less
// its margins and the scroll bar.
constexpr int kNominalRowWidth = 360 - 2 * 16 - 12;

const QString& ownedText() {
    static const QString text = QStringLiteral("Owned");
    return text;
}

const QString& equippedText() {
    static const QString text = QStringLiteral("Equipped");
    return text;
}

// Measuring and painting both take their fonts from these helpers, so the sizes match what is
// drawn.
QFont nameFont() { return OrvaneTheme::font(TextStyle::bodyEmphasis); }
QFont captionFont() { return OrvaneTheme::font(TextStyle::caption); }
QFont deltaFont() { return OrvaneTheme::digitsFont(TextStyle::caption); }

}  // namespace

GearSlotPickerRow::GearSlotPickerRow(Content content, QWidget* parent)
    : QAbstractButton(parent), content_(std::move(content)) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The stat line may wrap, so the layout has to ask for the height at a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Painting uses content_ directly; this sets the button's text property alone.
    setText(content_.name);
    setAccessibleName(content_.name);
    QStringList description;
    if (content_.isOwned) {
        description << ownedText();
    }
    if (content_.isEquipped) {
        description << equippedText();
    }
    // The marks are painted and not child widgets, so the description carries them as text, for
    // example "Owned, Equipped, " and then the stat changes.
    description << content_.statDelta;
    setAccessibleDescription(description.join(QStringLiteral(", ")));
}

// A row 316 px wide leaves 316 - 34 - 12 = 270 for text. The floor of 1 keeps the width positive
// in a very narrow row.
int GearSlotPickerRow::textWidth(int rowWidth) const { return std::max(1, rowWidth - kIconSide - kIconGap); }

// The tallest of the name and the marks present, so a badge higher than the name isn't cut off.
int GearSlotPickerRow::nameLineHeight() const {
    int height = QFontMetrics(nameFont()).height();
    if (content_.isOwned) {
        height = std::max(height, OrvaneBadge::naturalSize(captionFont(), ownedText(), false).height());
    }
    if (content_.isEquipped) {
        height = std::max(height, QFontMetrics(captionFont()).height());
    }
    return height;
}

int GearSlotPickerRow::heightForWidth(int width) const {
    for (const auto& [cachedWidth, height] : heightForWidthCache_) {
        if (cachedWidth == width) {
            return height;
        }
    }
    const QFontMetrics metrics(deltaFont());
    // The unwrapped width doesn't depend on the row's width, so it is measured once and kept until
    // the font changes.
    if (!deltaAdvance_) {
        deltaAdvance_ = metrics.horizontalAdvance(content_.statDelta);
    }
    // Text that fits takes one line without the costlier wrapping; otherwise the very tall
    // rectangle lets it wrap to any number of lines.
    const int deltaHeight =
        *deltaAdvance_ <= textWidth(width)
            ? metrics.height()
            : metrics.boundingRect(QRect(0, 0, textWidth(width), 100000), Qt::TextWordWrap, content_.statDelta).height();
    const int textHeight = nameLineHeight() + kLineGap + deltaHeight;
    // With a name line of 20 and a stat line of 16 the text needs 40 and the row 48; text lower
    // than the icon gives 42.
    const int height = 2 * kVerticalMargin + std::max(kIconSide, textHeight);
    // Holds four widths at most; the one added first makes room.
    if (heightForWidthCache_.size() == 4) {
        heightForWidthCache_.erase(heightForWidthCache_.begin());
    }
    heightForWidthCache_.emplace_back(width, height);
    return height;
}

QSize GearSlotPickerRow::sizeHint() const {
    // A widget never sized reports a default width that says nothing about the list, so the
    // nominal width stands in until a real size is set.
    const int width = this->width() > 0 && testAttribute(Qt::WA_Resized) ? this->width() : kNominalRowWidth;
    return {kNominalRowWidth, heightForWidth(width)};
}

QSize GearSlotPickerRow::minimumSizeHint() const { return {kIconSide + kIconGap + 40, sizeHint().height()}; }

// Over the placeholder the tip says why there is no picture, over a cut
// name it gives the whole name; elsewhere the row has none.
bool GearSlotPickerRow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The same rectangle as in paintEvent, so the tip belongs to the name as drawn.
        const QRect nameLine(kIconSide + kIconGap, kVerticalMargin, textWidth(width()), nameLineHeight());
        if (content_.icon.isNull() && !content_.placeholderLabel.isEmpty() &&
            QRect(0, kVerticalMargin, kIconSide, kIconSide).contains(help->pos())) {
            PlainToolTip::show(help->globalPos(), content_.placeholderLabel, this);
        } else if (nameLine.contains(help->pos()) && shownName() != content_.name) {
            PlainToolTip::show(help->globalPos(), content_.name, this);
        } else {
            // Hides a tip left over from another part of the row. The event still counts as
            // handled, so the base class shows none.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QAbstractButton::event(event);
}

void GearSlotPickerRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        deltaAdvance_.reset();
        heightForWidthCache_.clear();
        // Makes the parent layout ask again, since it may hold a height from the old font.
        updateGeometry();
    }
    QAbstractButton::changeEvent(event);
}

// The name as drawn: cut to leave room for the marks beside it.
QString GearSlotPickerRow::shownName() const {
    const QFont captions = captionFont();
    int marksWidth = 0;
    if (content_.isOwned) {
        marksWidth += kMarkGap + OrvaneBadge::naturalSize(captions, ownedText(), false).width();
    }
    if (content_.isEquipped) {
        marksWidth += kMarkGap + QFontMetrics(captions).horizontalAdvance(equippedText());
    }
    // With 270 for text, a badge of 50 and a mark of 55, each after a gap of 8, leave 149 for the
    // name. Marks wider than the line leave 0, not a negative width.
    return QFontMetrics(nameFont()).elidedText(content_.name, Qt::ElideRight,
                                               std::max(0, textWidth(width()) - marksWidth));
}

void GearSlotPickerRow::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    // Keyboard focus gets the same background as the mouse, so the current row shows either way.
    if (underMouse() || hasFocus()) {
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::bgInset, dark));
    }

    const QRectF iconSquare(0, kVerticalMargin, kIconSide, kIconSide);
    if (content_.icon.isNull()) {
        MissingContentIcon::paint(painter, iconSquare, content_.placeholderGlyph, dark);
    } else {
        GameEntityIcon::paint(painter, iconSquare, content_.icon, dark);
    }

    const int left = kIconSide + kIconGap;
    const int available = textWidth(width());
    const int lineHeight = nameLineHeight();
    const QFont captions = captionFont();
    const QSize ownedSize = OrvaneBadge::naturalSize(captions, ownedText(), false);
    const int equippedWidth = QFontMetrics(captions).horizontalAdvance(equippedText());

    const QFont names = nameFont();
    const QFontMetrics nameMetrics(names);
    const QString name = shownName();
    painter.setFont(names);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    const QRect nameLine(left, kVerticalMargin, available, lineHeight);
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);

    // Starts at the end of the shortened name, so the marks follow it closely and aren't aligned
    // to the right edge.
    int x = left + nameMetrics.horizontalAdvance(name);
    if (content_.isOwned) {
        x += kMarkGap;
        // Dividing by 2.0 keeps the half pixel: a line of 21 and a badge of 16 give an offset of
        // 2.5.
        const QRectF badge(x, kVerticalMargin + (lineHeight - ownedSize.height()) / 2.0, ownedSize.width(),
                           ownedSize.height());
        OrvaneBadge::paintCapsule(painter, badge, captions, ownedText(), ColorToken::accentMoss, {}, dark);
        x += ownedSize.width();
    }
    if (content_.isEquipped) {
        x += kMarkGap;
        painter.setFont(captions);
        painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
        painter.drawText(QRect(x, kVerticalMargin, equippedWidth + 1, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         equippedText());
    }

    painter.setFont(deltaFont());
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    // The same sum as in heightForWidth, so a row given that height has room for the whole wrapped
    // text.
    const int deltaTop = kVerticalMargin + lineHeight + kLineGap;
    painter.drawText(QRect(left, deltaTop, available, height() - deltaTop), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     content_.statDelta);
}

}  // namespace orvane
