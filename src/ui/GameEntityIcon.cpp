/*
 * Decodes the artwork bytes once, in the constructor, and paints from the kept image afterwards. A
 * null image stands for both absent and undecodable bytes, and it alone picks between artwork and
 * placeholder at paint time. The static paint does all the drawing and takes its image and theme
 * as arguments, so paintEvent only passes in the widget's own.
 */
#include "ui/GameEntityIcon.h"

#include <QPainter>

#include <cmath>

#include "kit/ArtworkMetrics.h"
#include "ui/CutCornerPath.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

constexpr double iconCut = 4;
constexpr double imagePadding = 4;

std::optional<std::string> toStd(const std::optional<QString>& text) {
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

}  // namespace

GameEntityIcon::GameEntityIcon(const std::optional<QByteArray>& imageData, const QString& name,
                               const std::optional<QString>& attribution, const std::optional<QString>& sourceUrl,
                               double size, QWidget* parent)
    : QWidget(parent),
      attributionDescription_(
          QString::fromStdString(orvane::attributionDescription(toStd(attribution), toStd(sourceUrl)))) {
    if (imageData) {
        image_ = QImage::fromData(*imageData);
    }
    // A fractional size rounds up, so 40.5 gives a 41 pixel square rather than a cropped one.
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
    setAccessibleName(name);
    setAccessibleDescription(attributionDescription_);
    setToolTip(attributionDescription_);
}

void GameEntityIcon::paint(QPainter& painter, const QRectF& square, const QImage& image, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is centred on this edge, so half a unit in keeps its full width inside the
    // square.
    const QRectF plate = square.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(cutCornerPath(plate, iconCut), OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
    if (image.isNull()) {
        MissingContentIcon::paint(painter, square, QStringLiteral("shippingbox"), dark);
    } else {
        // Pixel art keeps its hard edges.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRectF box = square.adjusted(imagePadding, imagePadding, -imagePadding, -imagePadding);
        // Scaled to the largest size that fits with its proportions kept, then centred: in a 40
        // square the box is 32 by 32, so a 16 by 8 image becomes 32 by 16 and starts at (4, 12).
        const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    // Stroked last so neither the artwork nor the placeholder covers the frame.
    strokeCutCorner(painter, plate, iconCut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    painter.restore();
}

void GameEntityIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), image_, OrvaneTheme::isDark(this));
}

}  // namespace orvane
