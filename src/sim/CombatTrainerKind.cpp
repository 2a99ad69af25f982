/*
 * Converts trainer kinds to and from their raw names and prefixed slugs. Both reverse look-ups end
 * in rawValue, so its switch is the one place where names are spelled.
 */
#include "sim/CombatTrainerKind.h"

namespace orvane {

namespace {

constexpr std::string_view legacyPrefix = "legacy-";

}  // namespace

std::string_view rawValue(CombatTrainerKind kind) {
    switch (kind) {
        case CombatTrainerKind::jad:
            return "jad";
        case CombatTrainerKind::sol:
            return "sol";
        case CombatTrainerKind::flick:
            return "flick";
    }
    // Reached only by a value outside the enumeration.
    return "jad";
}

std::optional<CombatTrainerKind> combatTrainerKindFromRaw(std::string_view raw) {
    for (auto kind : allCombatTrainerKinds) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string legacyScenarioSlug(CombatTrainerKind kind) {
    return std::string(legacyPrefix) + std::string(rawValue(kind));
}

std::optional<CombatTrainerKind> combatTrainerKindFromLegacySlug(std::string_view slug) {
    if (!slug.starts_with(legacyPrefix)) {
        return std::nullopt;
    }
    // "legacy-sol" leaves "sol", which matches; "legacy-" alone leaves nothing and yields no kind.
    return combatTrainerKindFromRaw(slug.substr(legacyPrefix.size()));
}

}  // namespace orvane
