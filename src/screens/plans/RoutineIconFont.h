#pragma once

#include <QFont>

namespace orvane {

// The font of routine and template icons: the colour emoji font first, so a
// symbol that also has a plain glyph elsewhere (U+2611 with U+FE0F) is drawn
// as the emoji it asks to be, then the application font for anything else.
QFont routineIconFont(int pixelSize);

}  // namespace orvane
