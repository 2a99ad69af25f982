/*
 * Maps readiness factor kinds to their raw text and back through one shared table, so both
 * directions agree.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class BossReadinessFactorKind { skill, unlock, ladderKC, item };

// A new kind needs a row here and a larger array size. "ladder_kc" differs from its enumerator's
// spelling, so the texts cannot be derived from the names.
inline constexpr std::array<RawValue<BossReadinessFactorKind>, 4> bossReadinessFactorKindRawValues{{
    {BossReadinessFactorKind::skill, "skill"},
    {BossReadinessFactorKind::unlock, "unlock"},
    {BossReadinessFactorKind::ladderKC, "ladder_kc"},
    {BossReadinessFactorKind::item, "item"},
}};

inline std::optional<BossReadinessFactorKind> bossReadinessFactorKind(std::string_view raw) {
    return fromRawValue(bossReadinessFactorKindRawValues, raw);
}
inline std::string_view rawValue(BossReadinessFactorKind kind) {
    return toRawValue(bossReadinessFactorKindRawValues, kind);
}

}  // namespace orvane
