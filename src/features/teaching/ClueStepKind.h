/*
 * Ties the kinds of clue step to their raw texts through one table, read by the lookups in both
 * directions.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class ClueStepKind { anagram, cryptic, coordinate, emote };

// A new kind needs its own row here and a larger array size.
inline constexpr std::array<RawValue<ClueStepKind>, 4> clueStepKindRawValues{{
    {ClueStepKind::anagram, "anagram"},
    {ClueStepKind::cryptic, "cryptic"},
    {ClueStepKind::coordinate, "coordinate"},
    {ClueStepKind::emote, "emote"},
}};

inline std::optional<ClueStepKind> clueStepKind(std::string_view raw) { return fromRawValue(clueStepKindRawValues, raw); }
inline std::string_view rawValue(ClueStepKind kind) { return toRawValue(clueStepKindRawValues, kind); }

}  // namespace orvane
