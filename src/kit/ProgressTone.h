#pragma once

#include "kit/ColorToken.h"

namespace orvane {

enum class OrvaneProgressTone { primary, positive, warning, destructive, neutral };

ColorToken progressToneColor(OrvaneProgressTone tone);

// The fraction a progress bar shows: non-finite values and values at or
// below 0 give 0, values above 1 give 1.
double clampedProgressFraction(double value);

}  // namespace orvane
