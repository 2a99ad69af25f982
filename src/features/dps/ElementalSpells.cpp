/*
 * Works out an elemental spell's base max hit from the caster's level. The tier comes from the
 * last word of the name and picks a row of the table; the level, or the element, then picks a step
 * in it. Spells without an element or such a name keep their own max hit.
 */
#include "features/dps/ElementalSpells.h"

#include <array>
#include <string_view>

#include "features/dps/DpsModifierSupport.h"

namespace orvane::ElementalSpells {

namespace {

struct Step {
    std::int64_t level;
    std::int64_t maxHit;
};

// Per tier, wind then water, earth and fire: the level each element needs and its max.
constexpr std::array<std::array<Step, 4>, 5> kTiers{{
    {{{1, 2}, {5, 4}, {9, 6}, {13, 8}}},
    {{{17, 9}, {23, 10}, {29, 11}, {35, 12}}},
    {{{41, 13}, {47, 14}, {53, 15}, {59, 16}}},
    {{{62, 17}, {65, 18}, {70, 19}, {75, 20}}},
    {{{81, 21}, {85, 22}, {90, 23}, {95, 24}}},
}};

// Positions match the rows of kTiers, so both must keep the same order.
constexpr std::array<std::string_view, 5> kTierWords{" strike", " bolt", " blast", " wave", " surge"};

// Wind gives 0, and so does an unknown text.
int elementIndex(const std::string& element) {
    if (element == "water") {
        return 1;
    }
    if (element == "earth") {
        return 2;
    }
    if (element == "fire") {
        return 3;
    }
    return 0;
}

}  // namespace

std::optional<int> tier(const SpellChoice& spell) {
    if (!spell.element) {
        return std::nullopt;
    }
    const std::string name = DpsModifierSupport::lowercased(spell.name);
    for (std::size_t i = 0; i < kTierWords.size(); ++i) {
        if (name.ends_with(kTierWords[i])) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::int64_t baseMaxHit(const SpellChoice& spell, std::int64_t boostedMagic) {
    const std::int64_t own = spell.baseMaxHit.value_or(0);
    const auto spellTier = tier(spell);
    if (!spellTier) {
        return own;
    }
    // The first step is the floor, used even below its level. Steps rise in level, so the last one
    // reached wins: earth blast at 50 passes 41 and 47 and gives 14.
    std::int64_t best = kTiers[static_cast<std::size_t>(*spellTier)][0].maxHit;
    for (const Step& step : kTiers[static_cast<std::size_t>(*spellTier)]) {
        if (boostedMagic >= step.level) {
            best = step.maxHit;
        }
    }
    return best;
}

bool castBelowOwnLevel(const SpellChoice& spell, std::int64_t boostedMagic) {
    const auto spellTier = tier(spell);
    if (!spellTier) {
        return false;
    }
    // A tier is found only when the element is set, so it can be read here without a check.
    const Step own = kTiers[static_cast<std::size_t>(*spellTier)][static_cast<std::size_t>(elementIndex(*spell.element))];
    return boostedMagic < own.level;
}

}  // namespace orvane::ElementalSpells
