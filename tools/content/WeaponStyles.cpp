/*
 * Maps a weapon category to its combat options and writes them as a JSON array. The table is built
 * once, on the first lookup, and is then shared read-only by later calls. A lookup lowers the
 * category's ASCII letters, finds the entry and copies its styles out in table order; a category
 * that is not in the table gives no value rather than an empty array.
 */
#include "WeaponStyles.h"

#include <map>
#include <vector>

#include "foundation/Json.h"

namespace orvane::contentbuild {

namespace {

// Holds plain pointers to string literals, which live as long as the program, so copying a Style
// between lists copies three pointers and no text.
struct Style {
    const char* name;
    const char* type;
    const char* stance;
};

using Styles = std::vector<Style>;

// The game's weapon types: each category's combat options in the order of its
// combat tab.
const std::map<std::string, Styles>& stylesByCategory() {
    // Shared by the bow, crossbow and thrown entries. It must be declared before the table,
    // because the table's initializer copies it.
    static const Styles ranged = {
        {"Accurate", "ranged", "accurate"}, {"Rapid", "ranged", "rapid"}, {"Longrange", "ranged", "longrange"}};
    // Static storage lets the lambda below use this list without capturing it.
    static const Styles autocast = {{"Spell", "magic", "autocast"}, {"Spell (defensive)", "magic", "defensive_autocast"}};
    // Takes the melee list by value, so it can append to its own copy and hand that back. The
    // spells land after the melee options: a staff with three melee styles ends up with five
    // entries, the last two being the autocast ones.
    static const auto withSpells = [](Styles melee) {
        melee.insert(melee.end(), autocast.begin(), autocast.end());
        return melee;
    };
    // Keys must be in lower case, since the lookup lowers the category first and a key with a
    // capital would never match. The order inside each list is the order of the JSON output, and
    // repeated styles are kept, as in the powered staff's two equal "Accurate" entries.
    static const std::map<std::string, Styles> table = {
        {"unarmed", {{"Punch", "crush", "accurate"}, {"Kick", "crush", "aggressive"}, {"Block", "crush", "defensive"}}},
        {"blunt", {{"Pound", "crush", "accurate"}, {"Pummel", "crush", "aggressive"}, {"Block", "crush", "defensive"}}},
        {"bludgeon", {{"Pound", "crush", "aggressive"}, {"Pummel", "crush", "aggressive"}, {"Smash", "crush", "aggressive"}}},
        {"flail", {{"Pound", "crush", "accurate"}, {"Pummel", "crush", "aggressive"}, {"Block", "crush", "defensive"}}},
        {"bulwark", {{"Pummel", "crush", "accurate"}}},
        {"spiked",
         {{"Pound", "crush", "accurate"}, {"Pummel", "crush", "aggressive"}, {"Spike", "stab", "controlled"},
          {"Block", "crush", "defensive"}}},
        {"stab sword",
         {{"Stab", "stab", "accurate"}, {"Lunge", "stab", "aggressive"}, {"Slash", "slash", "aggressive"},
          {"Block", "stab", "defensive"}}},
        {"slash sword",
         {{"Chop", "slash", "accurate"}, {"Slash", "slash", "aggressive"}, {"Lunge", "stab", "controlled"},
          {"Block", "slash", "defensive"}}},
        {"claw",
         {{"Chop", "slash", "accurate"}, {"Slash", "slash", "aggressive"}, {"Lunge", "stab", "controlled"},
          {"Block", "slash", "defensive"}}},
        {"2h sword",
         {{"Chop", "slash", "accurate"}, {"Slash", "slash", "aggressive"}, {"Smash", "crush", "aggressive"},
          {"Block", "slash", "defensive"}}},
        {"axe",
         {{"Chop", "slash", "accurate"}, {"Hack", "slash", "aggressive"}, {"Smash", "crush", "aggressive"},
          {"Block", "slash", "defensive"}}},
        {"pickaxe",
         {{"Spike", "stab", "accurate"}, {"Impale", "stab", "aggressive"}, {"Smash", "crush", "aggressive"},
          {"Block", "stab", "defensive"}}},
        {"scythe",
         {{"Reap", "slash", "accurate"}, {"Chop", "slash", "aggressive"}, {"Jab", "crush", "aggressive"},
          {"Block", "slash", "defensive"}}},
        {"partisan",
         {{"Stab", "stab", "accurate"}, {"Lunge", "stab", "aggressive"}, {"Pound", "crush", "aggressive"},
          {"Block", "stab", "defensive"}}},
        {"spear",
         {{"Lunge", "stab", "controlled"}, {"Swipe", "slash", "controlled"}, {"Pound", "crush", "controlled"},
          {"Block", "stab", "defensive"}}},
        {"banner",
         {{"Lunge", "stab", "accurate"}, {"Swipe", "slash", "aggressive"}, {"Pound", "crush", "controlled"},
          {"Block", "stab", "defensive"}}},
        {"polearm", {{"Jab", "stab", "controlled"}, {"Swipe", "slash", "aggressive"}, {"Fend", "stab", "defensive"}}},
        {"whip", {{"Flick", "slash", "accurate"}, {"Lash", "slash", "controlled"}, {"Deflect", "slash", "defensive"}}},
        {"polestaff", {{"Bash", "crush", "accurate"}, {"Pound", "crush", "aggressive"}, {"Block", "crush", "defensive"}}},
        {"staff",
         withSpells({{"Bash", "crush", "accurate"}, {"Pound", "crush", "aggressive"}, {"Focus", "crush", "defensive"}})},
        {"bladed staff",
         withSpells({{"Jab", "stab", "accurate"}, {"Swipe", "slash", "aggressive"}, {"Fend", "crush", "defensive"}})},
        {"powered staff",
         {{"Accurate", "magic", "accurate"}, {"Accurate", "magic", "accurate"}, {"Longrange", "magic", "longrange"}}},
        {"bow", ranged},
        {"crossbow", ranged},
        {"thrown", ranged},
        {"chinchompas",
         {{"Short fuse", "ranged", "accurate"}, {"Medium fuse", "ranged", "rapid"},
          {"Long fuse", "ranged", "longrange"}}},
        {"salamander",
         {{"Scorch", "slash", "aggressive"}, {"Flare", "ranged", "accurate"}, {"Blaze", "magic", "defensive_autocast"}}},
    };
    // The reference stays valid between calls because the table is static, so iterators found in
    // one call can be compared with the end of another.
    return table;
}

// Changes only the bytes A to Z, independent of the locale, and leaves digits, spaces and other
// bytes as they are: "2H Sword" becomes "2h sword". Spaces are not trimmed, so a category with a
// trailing space finds nothing.
std::string lowerCategory(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> weaponAttackStylesJSON(const std::string& category) {
    const auto found = stylesByCategory().find(lowerCategory(category));
    if (found == stylesByCategory().end()) {
        return std::nullopt;
    }
    // Starting from an explicit array makes a category with an empty list come out as [] and not
    // as null.
    Json styles = Json::array();
    for (const auto& style : found->second) {
        // Each inner pair begins with a string, so the braces build an object with three members,
        // not a nested array. "Bulwark" gives an array of one such object: Pummel, crush,
        // accurate.
        styles.push_back({{"name", style.name}, {"type", style.type}, {"stance", style.stance}});
    }
    return styles.dump();
}

}  // namespace orvane::contentbuild
