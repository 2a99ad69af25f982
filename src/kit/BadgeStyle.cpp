/*
 * Translates four kinds of state into the symbol, title and tint of a badge, one switch for each
 * kind. The accessible names take their titles from the same switches, so a changed title reaches
 * the spoken label too. Symbols and titles are views of string literals, so a returned style stays
 * valid for as long as the program runs.
 */
#include "kit/BadgeStyle.h"

namespace orvane {

BadgeStyle sourceBadgeStyle(FactSource source) {
    // There is no default label, here or in the switches below, so a compiler that checks enum
    // switches can point out a newly added enumerator.
    switch (source) {
        case FactSource::publicData:
            return {"globe", "Public", ColorToken::borderBronze};
        case FactSource::synced:
            return {"arrow.triangle.2.circlepath", "Synced", ColorToken::accentMoss};
        case FactSource::inferred:
            return {"circle.dotted", "Inferred", ColorToken::accentAmber};
        case FactSource::manual:
            return {"pencil", "Manual", ColorToken::accentClay};
        case FactSource::unknown:
            return {"questionmark.circle", "Unknown", ColorToken::textSecondary};
    }
    // Reached only by a value outside the listed cases, such as a cast integer; it looks the same
    // as unknown.
    return {"questionmark.circle", "Unknown", ColorToken::textSecondary};
}

BadgeStyle freshnessBadgeStyle(FreshnessState state) {
    switch (state) {
        case FreshnessState::bundled:
            return {"shippingbox", "Bundled", ColorToken::borderBronze};
        case FreshnessState::cached:
            return {"internaldrive", "Cached", ColorToken::accentMoss};
        case FreshnessState::stale:
            // Stale shares its symbol with Due, as Failed does with Warning and Stuck with Paused;
            // title and tint tell them apart.
            return {"clock.badge.exclamationmark", "Stale", ColorToken::accentClay};
        case FreshnessState::refreshing:
            return {"arrow.clockwise", "Refreshing", ColorToken::accentAmber};
        case FreshnessState::failed:
            return {"exclamationmark.triangle", "Failed", ColorToken::accentWine};
    }
    // This enum has no unknown state, so an unlisted value takes the look of bundled, which is
    // also the default state in Freshness.
    return {"shippingbox", "Bundled", ColorToken::borderBronze};
}

BadgeStyle stateBadgeStyle(OrvaneState state) {
    switch (state) {
        case OrvaneState::complete:
            return {"checkmark.circle.fill", "Complete", ColorToken::accentMoss};
        case OrvaneState::empty:
            return {"tray", "Empty", ColorToken::textSecondary};
        case OrvaneState::due:
            return {"clock.badge.exclamationmark", "Due", ColorToken::accentAmber};
        case OrvaneState::ready:
            return {"checkmark.seal.fill", "Ready", ColorToken::accentMoss};
        case OrvaneState::paused:
            return {"pause.circle", "Paused", ColorToken::borderBronze};
        case OrvaneState::warning:
            return {"exclamationmark.triangle", "Warning", ColorToken::accentClay};
        case OrvaneState::error:
            return {"xmark.octagon", "Error", ColorToken::accentWine};
        case OrvaneState::locked:
            return {"lock", "Locked", ColorToken::textSecondary};
        case OrvaneState::unknown:
            return {"questionmark.circle", "Unknown", ColorToken::textSecondary};
    }
    return {"questionmark.circle", "Unknown", ColorToken::textSecondary};
}

BadgeStyle progressConfidenceBadgeStyle(ProgressConfidenceState state) {
    switch (state) {
        case ProgressConfidenceState::improving:
            return {"arrow.up.right", "Improving", ColorToken::accentMoss};
        case ProgressConfidenceState::stuck:
            return {"pause.circle", "Stuck", ColorToken::accentClay};
        case ProgressConfidenceState::drifting:
            return {"wind", "Drifting", ColorToken::accentWine};
    }
    // Again without an unknown state, an unlisted value takes the style of the first case.
    return {"arrow.up.right", "Improving", ColorToken::accentMoss};
}

std::string sourceBadgeAccessibleName(FactSource source) {
    // The title is a string_view and is copied into a std::string so it can be joined; synced
    // gives "Source: Synced".
    return "Source: " + std::string(sourceBadgeStyle(source).title);
}

std::string freshnessBadgeAccessibleName(FreshnessState state) {
    return "Freshness: " + std::string(freshnessBadgeStyle(state).title);
}

}  // namespace orvane
