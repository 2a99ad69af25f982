#pragma once

#include "features/sessions/ShareCardAppearance.h"
#include "kit/ColorToken.h"

namespace orvane {

// The card's fixed colours per appearance; they are not theme tokens, so a
// card looks the same whatever scheme the desktop uses.
struct ShareCardColors {
    SrgbColor backgroundStart;
    SrgbColor backgroundEnd;
    SrgbColor outline;
    SrgbColor primaryText;
    SrgbColor secondaryText;
    SrgbColor accent;

    static ShareCardColors forAppearance(ShareCardAppearance appearance);
};

}  // namespace orvane
