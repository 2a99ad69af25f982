#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The three classic trainers, whose results are filed under reserved scenario slugs.
enum class CombatTrainerKind { jad, sol, flick };

inline constexpr std::array<CombatTrainerKind, 3> allCombatTrainerKinds{CombatTrainerKind::jad, CombatTrainerKind::sol,
                                                                        CombatTrainerKind::flick};

std::string_view rawValue(CombatTrainerKind kind);
std::optional<CombatTrainerKind> combatTrainerKindFromRaw(std::string_view raw);
// "legacy-" followed by the raw value.
std::string legacyScenarioSlug(CombatTrainerKind kind);
// The kind whose legacy slug this is, matched exactly; absent otherwise.
std::optional<CombatTrainerKind> combatTrainerKindFromLegacySlug(std::string_view slug);

}  // namespace orvane
