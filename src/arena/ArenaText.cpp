#include "arena/ArenaText.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include "foundation/ResourceLocator.h"

namespace orvane {

void ArenaText::registerBundledFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        const auto folder = ResourceLocator::find("ArenaAssets/fonts");
        if (!folder) {
            return;
        }
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
            if (entry.path().extension() == ".ttf") {
                QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string()));
            }
        }
    });
}

int ArenaText::scale(int environmentScale) const {
    const int given = explicitScale.value_or(environmentScale);
    return given > 0 ? given : 1;
}

QFont ArenaText::qfont(int environmentScale) const {
    registerBundledFonts();
    const std::string_view family = familyName(font);
    QFont made(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    made.setPixelSize(pixelSize(environmentScale));
    made.setStyleStrategy(QFont::NoAntialias);
    made.setHintingPreference(QFont::PreferNoHinting);
    made.setKerning(false);
    return made;
}

QColor ArenaText::qcolor(ArenaTextColor color) {
    const auto [red, green, blue] = rgb(color);
    return QColor(red, green, blue);
}

void ArenaText::paint(QPainter& painter, QPointF centre, int environmentScale, double opacity) const {
    if (content.isEmpty() || opacity <= 0.0) {
        return;
    }
    const QFont shown = qfont(environmentScale);
    const QFontMetricsF metrics(shown);
    const int offset = shadowOffset(environmentScale);
    // Whole pixels, so each font pixel lands on one block of the screen.
    const double width = metrics.horizontalAdvance(content);
    const double left = std::round(centre.x() - width / 2.0);
    const double baseline = std::round(centre.y() + (metrics.ascent() - metrics.descent()) / 2.0);
    const auto drawBoth = [&](QPainter& target, QPointF origin) {
        target.setRenderHint(QPainter::TextAntialiasing, false);
        target.setRenderHint(QPainter::Antialiasing, false);
        target.setFont(shown);
        target.setPen(Qt::black);
        target.drawText(origin + QPointF(offset, offset), content);
        target.setPen(qcolor(color));
        target.drawText(origin, content);
    };
    if (opacity >= 1.0) {
        painter.save();
        drawBoth(painter, {left, baseline});
        painter.restore();
        return;
    }
    // Fading text fades as one layer: the shadow must not show through the glyphs.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QSizeF layerSize(std::ceil(width) + offset + 2, std::ceil(metrics.height()) + offset + 2);
    QImage layer((layerSize * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        drawBoth(layerPainter, {1.0, 1.0 + metrics.ascent()});
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(QPointF(left - 1.0, baseline - metrics.ascent() - 1.0), layer);
    painter.restore();
}

}  // namespace orvane
