/*
 * Paints a short caption, centred on a plate with cut corners, at a fixed size worked out from the
 * text.
 */
#include "screens/money/MoneyIntensityBadge.h"

#include <QFontMetrics>
#include <QPainter>

#include "records/money/MoneyMethodDerivedValues.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

// The label's length is passed along with its data, so the conversion does not depend on a
// terminating null.
MoneyIntensityBadge::MoneyIntensityBadge(MoneyMethodIntensity intensity, QWidget* parent)
    : QWidget(parent), text_(QString::fromUtf8(label(intensity).data(), static_cast<int>(label(intensity).size()))) {
    setObjectName(QStringLiteral("money-intensity-badge"));
    setAccessibleName(text_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MoneyIntensityBadge::sizeHint() const {
    const QFontMetrics metrics(OrvaneTheme::font(TextStyle::caption));
    // Adds 8 pixels left and right and 4 above and below: text 20 wide and 14 high gives 36 by 22.
    return {metrics.horizontalAdvance(text_) + 16, metrics.height() + 8};
}

void MoneyIntensityBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    painter.fillPath(cutCornerPath(QRectF(rect()), 3), OrvaneTheme::color(ColorToken::bgInset, dark));
    // Must stay the font that sizeHint measures, or the text no longer fits its plate.
    painter.setFont(OrvaneTheme::font(TextStyle::caption));
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace orvane
