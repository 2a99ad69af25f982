/*
 * Picks the tile's look from the cue, then puts the Jad's number in front when the drill has
 * several attackers. everyLabel() gets its texts from make() itself, so the labels used for sizing
 * cannot drift from those shown.
 */
#include "features/practice/JadCueTile.h"

namespace orvane {

JadCueTile JadCueTile::make(std::optional<JadAttackStyle> cue, std::int64_t index, JadDrillMode mode) {
    JadCueTile tile{"hourglass", ColorToken::textSecondary, "Waiting"};
    if (cue == JadAttackStyle::magic) {
        tile = {"hands.sparkles.fill", ColorToken::accentWine, "Hands up · Magic"};
    } else if (cue == JadAttackStyle::ranged) {
        tile = {"figure.strengthtraining.traditional", ColorToken::accentMoss, "Stomp · Ranged"};
    } else if (cue == JadAttackStyle::melee) {
        tile = {"figure.boxing", ColorToken::accentAmber, "Melee"};
    }
    if (attackerCount(mode) >= 2) {
        // The index counts from 0: index 1 with a magic cue reads "Jad 2 · Hands up · Magic".
        tile.label = "Jad " + std::to_string(index + 1) + " · " + tile.label;
    }
    return tile;
}

std::vector<std::string> JadCueTile::everyLabel(std::int64_t index, JadDrillMode mode) {
    std::vector<std::string> labels;
    for (const auto cue : {std::optional<JadAttackStyle>{}, std::optional(JadAttackStyle::magic),
                           std::optional(JadAttackStyle::ranged), std::optional(JadAttackStyle::melee)}) {
        labels.push_back(make(cue, index, mode).label);
    }
    return labels;
}

}  // namespace orvane
