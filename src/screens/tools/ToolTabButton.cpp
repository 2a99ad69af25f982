/*
 * Draws one tab of a tab bar and answers clicks on it. The title is fixed from the section at
 * construction, and its measured width sets the size the layout works with. Painting and hit
 * testing both build on the same corner cut, so the clickable area follows the visible plate. The
 * selected state is only stored and drawn here; a click does not change it, so the owner has to
 * call setSelected.
 */
#include "screens/tools/ToolTabButton.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

constexpr double tabCut = 5;
constexpr int tabMinimumWidth = 80;
constexpr int tabMinimumHeight = 32;
constexpr double textPadding = 4;
constexpr double smallestScale = 0.72;

}  // namespace

ToolTabButton::ToolTabButton(ToolsSection section, QWidget* parent) : QAbstractButton(parent), section_(section) {
    const QString raw = toQString(toString(section));
    setText(toQString(toolsSectionTitle(section)));
    setObjectName(QStringLiteral("tools-section-") + raw);
    setAccessibleName(text());
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ToolTabButton::setSelected(bool selected) {
    // Repainting and the accessible description are touched only on a real change, so an owner may
    // call this on every tab for each selection.
    if (selected_ != selected) {
        selected_ = selected;
        setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
        update();
    }
}

QSize ToolTabButton::sizeHint() const {
    const QFontMetricsF metrics(OrvaneTheme::font(TextStyle::bodyEmphasis));
    // Rounded up so a fractional advance never loses its last pixel. A title 90.3 wide gives 98.3
    // with padding on both sides, so 99; one 40 wide gives 48 and is lifted to the minimum of 80.
    const int textWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 2 * textPadding));
    return {std::max(tabMinimumWidth, textWidth), tabMinimumHeight};
}

// A tab keeps its whole title: when the row is too narrow it scrolls instead.
QSize ToolTabButton::minimumSizeHint() const { return sizeHint(); }

bool ToolTabButton::hitButton(const QPoint& pos) const {
    // Tests the centre of the pixel rather than its top left corner, so pixel (0, 0) is checked as
    // (0.5, 0.5) and falls in the cut.
    return cutCornerPath(QRectF(rect()), tabCut).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void ToolTabButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    // Inset by half the 1.5 wide outer stroke, which would otherwise be clipped at the widget's
    // edge.
    const QRectF plate = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    if (selected_) {
        painter.fillPath(cutCornerPath(plate, tabCut), OrvaneTheme::color(ColorToken::bgSelection, dark));
        strokeCutCorner(painter, plate, tabCut, 0, OrvaneTheme::color(ColorToken::borderBronze, dark), 1.5);
        strokeCutCorner(painter, plate, tabCut, 1.5, OrvaneTheme::color(ColorToken::borderInner, dark, 0.5), 0.6);
    }
    QFont font = OrvaneTheme::font(TextStyle::bodyEmphasis);
    const double available = width() - 2 * textPadding;
    const double natural = QFontMetricsF(font).horizontalAdvance(text());
    // Shrinks down to 72 % before the title is cut.
    if (natural > available && natural > 0) {
        // At width 80 there is room for 72: a title 90 wide scales by 0.8, so 15 px becomes 12.
        // One 120 wide would need 0.6, is held at 0.72 and gets 10 px after rounding down. The
        // font must be sized in pixels, as pixelSize() is -1 for one sized in points.
        font.setPixelSize(
            std::max(1, static_cast<int>(std::floor(font.pixelSize() * std::max(smallestScale, available / natural)))));
    }
    painter.setFont(font);
    painter.setPen(OrvaneTheme::color(selected_ ? ColorToken::textPrimary : ColorToken::textSecondary, dark));
    const QRectF textRect = QRectF(rect()).adjusted(textPadding, 0, -textPadding, 0);
    // Measured again with the shrunk font, so the ellipsis appears only if the title is still too
    // wide.
    painter.drawText(textRect, Qt::AlignCenter,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, textRect.width()));
}

}  // namespace orvane
