#include "features/codex/DryStreakInsight.h"

#include <fmt/format.h>

#include <cmath>

namespace orvane {

// fmt formats without the user's locale, so the decimal point is always ".".
std::optional<std::string> DryStreakInsight::overRateLine() const {
    if (!overRateMultiplier || *overRateMultiplier <= 1.05) {
        return std::nullopt;
    }
    return fmt::format("{:.1f}\u00D7 over rate", *overRateMultiplier);
}

std::string DryStreakInsight::dryPlayerLine() const {
    return fmt::format("{}% of players would be this dry",
                       static_cast<std::int64_t>(std::round(dryPlayerFraction * 100.0)));
}

}  // namespace orvane
