/*
 * Ties each kind of readiness factor to its stored text through one table, used by
 * bossReadinessFactorKind for parsing and by rawValue for writing.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class BossReadinessFactorKind { skill, unlock, ladderKC, item };

template <>
struct EnumText<BossReadinessFactorKind> {
    // The text can differ from the enumerator: ladderKC is stored as "ladder_kc". A new kind needs
    // a row here and a larger array size.
    static constexpr std::array<std::pair<BossReadinessFactorKind, std::string_view>, 4> values{{
        {BossReadinessFactorKind::skill, "skill"},
        {BossReadinessFactorKind::unlock, "unlock"},
        {BossReadinessFactorKind::ladderKC, "ladder_kc"},
        {BossReadinessFactorKind::item, "item"},
    }};
};

inline std::optional<BossReadinessFactorKind> bossReadinessFactorKind(std::string_view raw) {
    return fromString<BossReadinessFactorKind>(raw);
}
inline std::string_view rawValue(BossReadinessFactorKind kind) { return toString(kind); }

}  // namespace orvane
