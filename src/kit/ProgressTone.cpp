/*
 * Picks a progress bar's colour from its tone and limits its fraction to 0 through 1; the two
 * functions are independent.
 */
#include "kit/ProgressTone.h"

#include <cmath>

namespace orvane {

ColorToken progressToneColor(OrvaneProgressTone tone) {
    switch (tone) {
        case OrvaneProgressTone::primary:
            return ColorToken::accentAmber;
        case OrvaneProgressTone::positive:
            return ColorToken::accentMoss;
        case OrvaneProgressTone::warning:
            return ColorToken::accentClay;
        case OrvaneProgressTone::destructive:
            return ColorToken::accentWine;
        case OrvaneProgressTone::neutral:
            return ColorToken::borderBronze;
    }
    return ColorToken::accentAmber;
}

double clampedProgressFraction(double value) {
    // NaN would slip through both comparisons, so it is caught first; positive infinity also gives
    // 0, not 1.
    if (!std::isfinite(value) || value <= 0) {
        return 0;
    }
    return value > 1 ? 1 : value;
}

}  // namespace orvane
