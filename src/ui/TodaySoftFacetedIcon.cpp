/*
 * Turns one icon kind into the asset name, spoken label and fallback symbol its base icon takes,
 * then adds a shadow scaled from the size.
 */
#include "ui/TodaySoftFacetedIcon.h"

#include "ui/QtText.h"

namespace orvane {

TodaySoftFacetedIcon::TodaySoftFacetedIcon(TodaySoftIconKind kind, double size, QWidget* parent)
    : ContentObjectIcon(toQString(todaySoftIconAssetName(kind)), toQString(todaySoftIconAccessibilityLabel(kind)), size,
                        toQString(todaySoftIconFallbackSymbol(kind)), parent),
      kind_(kind) {
    setShadow(todaySoftIconShadow(size));
}

}  // namespace orvane
