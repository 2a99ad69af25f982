/*
 * Paints a square emblem in layers and wraps it in a button of fixed size. The drawing lives in
 * the static paintCrest, which needs only a painter, a square and the scheme, so other code can
 * draw the same crest without a button. The profile's name changes just the tool tip and the
 * accessible name, never the picture.
 */
#include "app/ProfileCrestButton.h"

#include <QPaintDevice>
#include <QPainter>

#include "features/shell/ProfileDisplayName.h"
#include "ui/ArtworkCatalogue.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/ShadowCache.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// Shares of the square's side: a 30 point crest has a cut of 7.2 and an icon 23.4 wide.
constexpr double cutRatio = 0.24;
constexpr double iconRatio = 0.78;
// Room for the outer edge and the drop shadow around the square.
constexpr int margin = 3;

}  // namespace

ProfileCrestButton::ProfileCrestButton(double size, QWidget* parent) : QAbstractButton(parent), size_(size) {
    // size_ is already set by the initialiser list, which sizeHint depends on.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setProfileDisplayName(QString::fromLatin1(ProfileDisplayName::fallback));
}

void ProfileCrestButton::setProfileDisplayName(const QString& displayName) {
    const QString help = toQString(ProfileDisplayName::crestHelpText(displayName.toStdString()));
    setToolTip(help);
    setAccessibleName(help);
}

QSize ProfileCrestButton::sizeHint() const {
    // Rounds up before adding the margin on both sides: 30 gives 36, and 30.5 gives 37.
    const int side = static_cast<int>(std::ceil(size_)) + 2 * margin;
    return {side, side};
}

QRectF ProfileCrestButton::crestRect() const { return QRectF(QPointF(margin, margin), QSizeF(size_, size_)); }

void ProfileCrestButton::paintCrest(QPainter& painter, const QRectF& square, bool dark) {
    const double cut = square.width() * cutRatio;
    const double iconSide = square.width() * iconRatio;
    // The saved state gives callers their render hints back after the call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ShadowCache::paint(painter, square, cut, OrvaneTheme::color(ColorToken::shadow, dark, 0.24), 2, 1);
    painter.fillPath(cutCornerPath(square, cut), OrvaneTheme::color(ColorToken::bgHeader, dark));

    const QRectF icon(square.center() - QPointF(iconSide / 2, iconSide / 2), QSizeF(iconSide, iconSide));
    const QImage artwork =
        ArtworkCatalogue::render(QStringLiteral("NavProfile"), icon.size(), painter.device()->devicePixelRatioF());
    if (artwork.isNull()) {
        // The symbol fills about four fifths of its em box; size it so the drawn circle spans the icon side.
        SymbolGlyphs::paint(painter, icon, "person.crop.circle", OrvaneTheme::color(ColorToken::textSecondary, dark),
                            iconSide * 1.1);
    } else {
        painter.drawImage(icon, artwork);
    }

    // Later strokes cover earlier ones, so the shadow edge has to come before the bronze line. All
    // three follow the artwork, which would otherwise paint over them.
    strokeCutCorner(painter, square, cut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 3);
    strokeCutCorner(painter, square, cut, 0, OrvaneTheme::color(ColorToken::borderBronze, dark), 1);
    strokeCutCorner(painter, square, cut, 1.5, OrvaneTheme::color(ColorToken::borderInner, dark, 0.64), 0.6);
    painter.restore();
}

void ProfileCrestButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The plain button look: a dimmed press, nothing on hover.
    painter.setOpacity(isDown() ? 0.7 : 1.0);
    // paintCrest sets no opacity of its own, so the value set just before dims the whole pressed
    // crest.
    paintCrest(painter, crestRect(), OrvaneTheme::isDark(this));
}

}  // namespace orvane
