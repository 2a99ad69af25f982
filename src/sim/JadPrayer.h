#pragma once

#include <optional>
#include <string_view>

#include "sim/JadAttackStyle.h"

namespace orvane {

// The protection overhead: off, Protect from Magic or Protect from Missiles.
enum class JadPrayer { none, magic, ranged };

std::string_view rawValue(JadPrayer prayer);
std::optional<JadPrayer> jadPrayerFromRaw(std::string_view raw);

// An overhead protects against the style with the same raw value.
bool protectsAgainst(JadPrayer prayer, JadAttackStyle style);

}  // namespace orvane
