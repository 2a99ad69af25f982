#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "features/dps/SpellChoice.h"
#include "records/dps/GameSpell.h"

namespace orvane {

// Turns the content pack's spell rows into engine choices.
namespace SpellCatalog {

// One choice per row, same order; rows without a base maximum hit included.
std::vector<SpellChoice> choices(const std::vector<GameSpell>& spells);
// The first row whose slug matches exactly, or nothing.
std::optional<SpellChoice> choice(std::string_view slug, const std::vector<GameSpell>& spells);

}  // namespace SpellCatalog

}  // namespace orvane
