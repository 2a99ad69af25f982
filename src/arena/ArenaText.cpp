#include "arena/ArenaText.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <QFontDatabase>
#include <QFontMetricsF>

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
    // Whole pixels, so each font pixel lands on one block of the screen.
    const double left = std::round(centre.x() - metrics.horizontalAdvance(content) / 2.0);
    const double baseline = std::round(centre.y() + (metrics.ascent() - metrics.descent()) / 2.0);
    const int offset = shadowOffset(environmentScale);
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(shown);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(left + offset, baseline + offset), content);
    painter.setPen(qcolor(color));
    painter.drawText(QPointF(left, baseline), content);
    painter.restore();
}

}  // namespace orvane
