#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/dps/GameSpell.h"

namespace orvane {

// The chosen spell as the engine sees it.
struct SpellChoice {
    std::string slug;
    std::string name;
    std::optional<std::int64_t> baseMaxHit;
    std::string spellbook = {};  // "standard", "ancient", ... as the content pack names it
    std::optional<std::string> element = std::nullopt;

    friend bool operator==(const SpellChoice&, const SpellChoice&) = default;
};

inline SpellChoice asSpellChoice(const GameSpell& spell) {
    return {spell.slug, spell.name, spell.baseMaxHit, spell.spellbook, spell.element};
}

}  // namespace orvane
