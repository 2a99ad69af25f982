/*
 * Builds the drill screen's wording, tint and energy figure from the arguments alone. No state is
 * kept, so the functions can be called in any order, and each returned string owns its text.
 */
#include "features/practice/DrillScreenTexts.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// Folds only A to Z and leaves other bytes as they are, so multi-byte UTF-8 characters pass
// through intact.
std::string drillScreenLowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lowered;
}

}  // namespace

bool DrillScreenTexts::isClientRuntime(std::string_view slug) { return slug == clientRuntimeSlug; }

ColorToken DrillScreenTexts::verificationTint(std::string_view verification) {
    const std::string lowered = drillScreenLowered(verification);
    const bool verified = lowered.find("verified") != std::string::npos;
    const bool pending = lowered.find("pending") != std::string::npos;
    // "pending" outranks "verified": "Verified, recheck pending" gives amber.
    return verified && !pending ? ColorToken::accentMoss : ColorToken::accentAmber;
}

std::string DrillScreenTexts::durationText(std::int64_t elapsedMilliseconds) {
    return "Duration " + std::to_string(elapsedMilliseconds) + " ms";
}

std::optional<std::string> DrillScreenTexts::drainNote(std::size_t otherPrayersLit) {
    if (otherPrayersLit == 0) {
        return std::nullopt;
    }
    return std::to_string(otherPrayersLit) + " other prayer(s) lit — they have no effect on this " +
           "drill and do not drain: only the protection overheads are simulated.";
}

std::string DrillScreenTexts::notSavedText(std::string_view reason) {
    return "Session not saved: " + std::string(reason);
}

// Floors rather than rounds, so the orb never shows more than is left: 9950 is 99.5 per cent and
// reads 99.
std::int64_t DrillScreenTexts::runEnergyPercent(std::int64_t runEnergy) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(runEnergy) / 10000.0 * 100.0));
}

}  // namespace orvane
