#pragma once

#include <optional>
#include <string>

namespace orvane::contentbuild {

// The attack styles a weapon of the equipment data's `category` offers, as a
// JSON array of {"name", "type", "stance"}; absent for a category the game
// data names no styles for.
std::optional<std::string> weaponAttackStylesJSON(const std::string& category);

}  // namespace orvane::contentbuild
