/*
 * Pairs two kinds with their text spellings in an EnumText table and wraps the shared fromString
 * and toString conversions in functions typed for this enum.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class MoneyMethodDetailKind { io, band };

template <>
struct EnumText<MoneyMethodDetailKind> {
    // The array size is written out, so a new enumerator needs both another pair and a larger
    // count.
    static constexpr std::array<std::pair<MoneyMethodDetailKind, std::string_view>, 2> values{{
        {MoneyMethodDetailKind::io, "io"},
        {MoneyMethodDetailKind::band, "band"},
    }};
};

inline std::optional<MoneyMethodDetailKind> moneyMethodDetailKind(std::string_view raw) {
    return fromString<MoneyMethodDetailKind>(raw);
}
inline std::string_view rawValue(MoneyMethodDetailKind kind) { return toString(kind); }

}  // namespace orvane
