/*
 * Ties the kinds of clue step to their text forms through one table, used by clueStepKind for
 * reading and by rawValue for writing.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class ClueStepKind { anagram, cryptic, coordinate, emote };

template <>
struct EnumText<ClueStepKind> {
    // A new kind needs a row here and a larger array size.
    static constexpr std::array<std::pair<ClueStepKind, std::string_view>, 4> values{{
        {ClueStepKind::anagram, "anagram"},
        {ClueStepKind::cryptic, "cryptic"},
        {ClueStepKind::coordinate, "coordinate"},
        {ClueStepKind::emote, "emote"},
    }};
};

inline std::optional<ClueStepKind> clueStepKind(std::string_view raw) { return fromString<ClueStepKind>(raw); }
inline std::string_view rawValue(ClueStepKind kind) { return toString(kind); }

}  // namespace orvane
