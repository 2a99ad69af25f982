#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// The style of an attack or hit.
enum class JadAttackStyle { magic, ranged, melee };

std::string_view rawValue(JadAttackStyle style);
std::optional<JadAttackStyle> jadAttackStyleFromRaw(std::string_view raw);

}  // namespace orvane
