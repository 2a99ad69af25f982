/*
 * Lays out and paints short texts in pixel fonts, keeping glyphs on whole positions. A font is
 * built for the requested scale, the content is broken into lines, and the lines are placed as one
 * block around a centre point. Solid text is drawn straight onto the painter, while fading text
 * goes through a temporary image that is blended once.
 */
#include "arena/ArenaText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include "foundation/ResourceLocator.h"

namespace orvane {

void ArenaText::registerBundledFonts() {
    static std::once_flag once;
    // The flag is spent even when the folder is missing, so fonts that appear later are not picked
    // up.
    std::call_once(once, [] {
        const auto folder = ResourceLocator::find("ArenaAssets/fonts");
        if (!folder) {
            return;
        }
        std::error_code error;
        // A folder that cannot be opened gives an empty loop here rather than an exception.
        for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
            if (entry.path().extension() == ".ttf") {
                QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string()));
            }
        }
    });
}

int ArenaText::scale(int environmentScale) const {
    const int given = explicitScale.value_or(environmentScale);
    // Zero and negative scales become 1, so the pixel size never drops below 16 and the shadow
    // offset never below 1.
    return given > 0 ? given : 1;
}

QFont ArenaText::qfont(int environmentScale) const {
    // Must come before the font is used, or Qt would not find the bundled family and would
    // substitute another.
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

QStringList ArenaText::lines(double maxWidth, int environmentScale) const {
    const QFontMetricsF metrics(qfont(environmentScale));
    // Content that fits is returned untouched, repeated spaces included; the wrapping below
    // collapses them. The default infinite width in paint therefore gives a single line.
    if (content.isEmpty() || metrics.horizontalAdvance(content) <= maxWidth) {
        return content.isEmpty() ? QStringList() : QStringList{content};
    }
    QStringList result;
    QString line;
    for (const QString& word : content.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is taken without measuring, which is how an overlong word gets
        // its own line. If "one two" fits but "one two three" does not, "one two" is stored and
        // "three" starts the next line.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= maxWidth) {
            line = longer;
            continue;
        }
        result << line;
        line = word;
    }
    if (!line.isEmpty()) {
        result << line;
    }
    return result;
}

void ArenaText::paint(QPainter& painter, QPointF centre, int environmentScale, double opacity, double maxWidth) const {
    if (content.isEmpty() || opacity <= 0.0) {
        return;
    }
    const QFont shown = qfont(environmentScale);
    const QFontMetricsF metrics(shown);
    const int offset = shadowOffset(environmentScale);
    const QStringList shownLines = lines(maxWidth, environmentScale);
    // Content made only of spaces and wider than the limit splits into no words, hence no lines.
    if (shownLines.isEmpty()) {
        return;
    }
    double widest = 0.0;
    for (const QString& line : shownLines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const double lineStep = std::round(metrics.lineSpacing());
    // Whole pixels, so each font pixel lands on one block of the screen.
    const double left = std::round(centre.x() - widest / 2.0);
    // Centres the whole block, not the first line. With ascent 24, descent 8, step 32, two lines
    // and centre y 100, the first baseline is 100 + 8 - 16 = 92 and the second 124, so the block
    // runs from 68 to 132.
    const double firstBaseline = std::round(centre.y() + (metrics.ascent() - metrics.descent()) / 2.0 -
                                            lineStep * static_cast<double>(shownLines.size() - 1) / 2.0);
    // Each line centred under the widest, on whole pixels too.
    const auto drawBoth = [&](QPainter& target, QPointF origin) {
        target.setRenderHint(QPainter::TextAntialiasing, false);
        target.setRenderHint(QPainter::Antialiasing, false);
        target.setFont(shown);
        for (qsizetype i = 0; i < shownLines.size(); ++i) {
            const QString& line = shownLines[i];
            const QPointF at(origin.x() + std::round((widest - metrics.horizontalAdvance(line)) / 2.0),
                             origin.y() + lineStep * static_cast<double>(i));
            // The shadow goes first so that the coloured glyphs cover it where they overlap.
            target.setPen(Qt::black);
            target.drawText(at + QPointF(offset, offset), line);
            target.setPen(qcolor(color));
            target.drawText(at, line);
        }
    };
    if (opacity >= 1.0) {
        // drawBoth changes the hints, font and pen, so the caller's painter state is saved around
        // it.
        painter.save();
        drawBoth(painter, {left, firstBaseline});
        painter.restore();
        return;
    }
    // Fading text fades as one layer: the shadow must not show through the glyphs.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const double blockHeight = metrics.height() + lineStep * static_cast<double>(shownLines.size() - 1);
    // Room for the shadow on the right and bottom, plus a margin of one on each side.
    const QSizeF layerSize(std::ceil(widest) + offset + 2, std::ceil(blockHeight) + offset + 2);
    // Allocated in device pixels so the text stays sharp: at ratio 2, a 50 × 20 layer holds 100 ×
    // 40 pixels.
    QImage layer((layerSize * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the layer is drawn as an image.
        QPainter layerPainter(&layer);
        drawBoth(layerPainter, {1.0, 1.0 + metrics.ascent()});
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    // Undoes the margin and ascent used inside the layer, so the glyphs land exactly where the
    // solid path puts them.
    painter.drawImage(QPointF(left - 1.0, firstBaseline - metrics.ascent() - 1.0), layer);
    painter.restore();
}

}  // namespace orvane
