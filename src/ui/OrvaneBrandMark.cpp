/*
 * Presets the shared artwork icon with the brand's image, name and fallback symbol, plus a
 * size-dependent shadow.
 */
#include "ui/OrvaneBrandMark.h"

namespace orvane {

OrvaneBrandMark::OrvaneBrandMark(double size, QWidget* parent)
    : ContentObjectIcon(QStringLiteral("BrandWaystone"), QStringLiteral("Orvane RS"), size,
                        QStringLiteral("cube.transparent"), parent) {
    setShadow(brandMarkShadow(size));
}

}  // namespace orvane
