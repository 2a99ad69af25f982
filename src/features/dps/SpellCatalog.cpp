/*
 * Converts spell rows into engine choices through asSpellChoice, either the whole list or the one
 * row that a linear search finds. Each result copies its strings, so it stays valid after the rows
 * are gone.
 */
#include "features/dps/SpellCatalog.h"

#include <algorithm>

namespace orvane::SpellCatalog {

std::vector<SpellChoice> choices(const std::vector<GameSpell>& spells) {
    std::vector<SpellChoice> result;
    result.reserve(spells.size());
    std::transform(spells.begin(), spells.end(), std::back_inserter(result), asSpellChoice);
    return result;
}

std::optional<SpellChoice> choice(std::string_view slug, const std::vector<GameSpell>& spells) {
    const auto found =
        std::find_if(spells.begin(), spells.end(), [slug](const GameSpell& spell) { return spell.slug == slug; });
    if (found == spells.end()) {
        return std::nullopt;
    }
    return asSpellChoice(*found);
}

}  // namespace orvane::SpellCatalog
