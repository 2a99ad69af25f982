#pragma once

#include <string>

#include "kit/ColorToken.h"

namespace orvane {

// What a timer row of the Plans page shows on its right: the time left, cut
// to whole seconds, or "Ready" once nothing is left.
class TimerCountdown {
public:
    struct Display {
        std::string text;
        ColorToken color = ColorToken::accentMoss;
        bool isReady = false;

        friend bool operator==(const Display&, const Display&) = default;
    };

    // "%02d:%02d" under an hour, "%dh %02dm" from an hour on; the fraction is
    // dropped (never rounded up) and a negative count reads as 0.
    static std::string text(double remainingSeconds);
    // "Ready" in accentAmber at 0 or less, otherwise the text in accentMoss.
    static Display display(double remainingSeconds);
};

}  // namespace orvane
