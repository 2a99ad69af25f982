/*
 * Builds the icon font from the application's current font, with the size given in pixels, not
 * points.
 */
#include "screens/plans/RoutineIconFont.h"

#include <QApplication>

namespace orvane {

QFont routineIconFont(int pixelSize) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Color Emoji"), QApplication::font().family()});
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace orvane
