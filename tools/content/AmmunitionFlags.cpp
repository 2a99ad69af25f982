/*
 * Tells which ammunition a weapon fires and which kind an ammunition item is, as text flags such
 * as "fires_arrows:6" and "arrow_tier:5". Weapons are looked up by item id in fixed tables,
 * ammunition by words in its name. Both sides number their tiers on the same scale, so a change to
 * one table has to be matched in the other. An item gets at most one flag, and one that is not
 * recognised gets none.
 */
#include "AmmunitionFlags.h"

#include <map>
#include <string_view>

namespace orvane::contentbuild {

namespace {

// Case-sensitive, like the tier tables, so names have to arrive in lower case.
bool mentions(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The highest arrow tier each bow fires: 1 bronze and iron, 2 steel, 3 mithril,
// 4 adamant, 5 rune and ice, 6 amethyst and broad, 7 dragon.
const std::map<std::int64_t, int>& bowTiers() {
    // Built on the first call and shared afterwards. A bow missing here gets no flag at all, not a
    // lowest tier.
    static const std::map<std::int64_t, int> tiers = {
        {841, 1},   {839, 1},   {11708, 1}, {23357, 1}, {843, 2},   {845, 2},   {4236, 2},
        {849, 3},   {847, 3},   {10280, 3}, {853, 4},   {851, 4},   {857, 5},   {855, 5},
        {10282, 5}, {861, 6},   {12788, 6}, {859, 6},   {10284, 6}, {6724, 6},  {28794, 6},
        {11235, 7}, {12765, 7}, {12766, 7}, {12767, 7}, {12768, 7}, {27853, 7}, {29611, 7},
        {12424, 7}, {27610, 7}, {27612, 7}, {20997, 7}, {29591, 7}, {33245, 7}};
    return tiers;
}

// The highest bolt tier each crossbow fires: 1 bronze and opal, 2 blurite and
// jade, 3 iron, pearl and silver, 4 steel and topaz, 5 mithril, sapphire and
// emerald, 6 adamant, ruby and diamond, 7 runite, broad, amethyst broad,
// dragonstone and onyx, 8 dragon bolts of every tip.
const std::map<std::int64_t, int>& crossbowTiers() {
    static const std::map<std::int64_t, int> tiers = {
        {837, 1},   {767, 1},   {9174, 1},  {9176, 2},  {8880, 2},  {9177, 3},  {9179, 4},  {9181, 5},
        {9183, 6},  {9185, 7},  {21902, 8}, {21012, 8}, {25916, 8}, {25918, 8}, {11785, 8}, {26374, 8},
        {33251, 8}};
    return tiers;
}

// For a name without a space, find gives npos and substr returns the whole name.
std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

int arrowTier(const std::string& name) {
    static const std::map<std::string, int> tiers = {
        {"bronze", 1}, {"iron", 1},  {"bullet", 1},   {"field", 1}, {"blunt", 1},
        {"barbed", 1}, {"steel", 2}, {"mithril", 3},  {"adamant", 4}, {"rune", 5},
        {"ice", 5},    {"amethyst", 6}, {"broad", 6}, {"dragon", 7}};
    // Only the first word counts: "rune arrow" gives 5. 0 stands for an unknown word, and
    // ammunitionFlags then adds no flag.
    const auto found = tiers.find(firstWord(name));
    return found == tiers.end() ? 0 : found->second;
}

int boltTier(const std::string& name) {
    // Has to come before the first-word lookup: "ruby dragon bolts" would otherwise count as ruby,
    // 6, and not 8. "dragonstone bolts" does not contain this text and gets its 7 from the table.
    if (mentions(name, "dragon bolts")) {
        return 8;
    }
    static const std::map<std::string, int> tiers = {
        {"bronze", 1},  {"opal", 1},     {"blurite", 2}, {"jade", 2},    {"iron", 3},       {"pearl", 3},
        {"silver", 3},  {"steel", 4},    {"topaz", 4},   {"mithril", 5}, {"sapphire", 5},   {"emerald", 5},
        {"adamant", 6}, {"ruby", 6},     {"diamond", 6}, {"runite", 7},  {"broad", 7},      {"amethyst", 7},
        {"dragonstone", 7}, {"onyx", 7}};
    const auto found = tiers.find(firstWord(name));
    return found == tiers.end() ? 0 : found->second;
}

}  // namespace

// The slot decides which rules apply: "weapon" goes by id alone, "ammo" by name alone, and any
// other slot gives an empty list.
std::vector<std::string> ammunitionFlags(std::int64_t id, const std::string& name, const std::string& slot) {
    if (slot == "weapon") {
        if (const auto bow = bowTiers().find(id); bow != bowTiers().end()) {
            return {"fires_arrows:" + std::to_string(bow->second)};
        }
        if (const auto crossbow = crossbowTiers().find(id); crossbow != crossbowTiers().end()) {
            return {"fires_bolts:" + std::to_string(crossbow->second)};
        }
        // Javelins have no tiers, so these weapons and the "javelin" flag below carry no number.
        if (id == 19478 || id == 19481) {
            return {"fires_javelins"};
        }
        return {};
    }
    if (slot != "ammo") {
        return {};
    }
    if (mentions(name, "bolt rack")) {
        return {};
    }
    // Needs the plural; a name with only "bolt" in it falls through to the tests below.
    if (mentions(name, "bolts")) {
        const int tier = boltTier(name);
        return tier > 0 ? std::vector<std::string>{"bolt_tier:" + std::to_string(tier)} : std::vector<std::string>{};
    }
    if (mentions(name, "javelin")) {
        return {"javelin"};
    }
    // The two excluded words keep such arrows without a flag even if their first word is in the
    // tier table.
    if (mentions(name, "arrow") && !mentions(name, "ogre") && !mentions(name, "training")) {
        const int tier = arrowTier(name);
        return tier > 0 ? std::vector<std::string>{"arrow_tier:" + std::to_string(tier)} : std::vector<std::string>{};
    }
    return {};
}

}  // namespace orvane::contentbuild
