#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/dps/SpellChoice.h"

namespace orvane {

// The strike, bolt, blast, wave and surge spells of the four elements.
namespace ElementalSpells {

// The spell's tier (0 strike … 4 surge) when it is an elemental spell.
std::optional<int> tier(const SpellChoice& spell);

// The base max hit of a cast: for an elemental spell, the highest element of its
// tier the caster's boosted magic level reaches (water surge at 95 deals fire
// surge's 24), even below the spell's own level; else the spell's own max.
std::int64_t baseMaxHit(const SpellChoice& spell, std::int64_t boostedMagic);

// True when the tier table, not the spell's own max, set a base for a caster
// below the spell's own level (a cast the game would refuse).
bool castBelowOwnLevel(const SpellChoice& spell, std::int64_t boostedMagic);

}  // namespace ElementalSpells

}  // namespace orvane
