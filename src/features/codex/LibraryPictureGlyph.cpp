/*
 * Chooses the name of the symbol that stands for an item or a boss. An item is judged by its worn
 * slot first, then by words found in its name; a boss is judged by its slug alone. Both work as a
 * chain in which the first match wins and a general symbol closes the list, so the order of the
 * tests is part of the result. The lookup tables are function-local statics, built on the first
 * call that reaches them and only read afterwards.
 */
#include "features/codex/LibraryPictureGlyph.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// The lambda takes an `unsigned char` because `std::tolower` is undefined for negative values
// other than EOF, which the bytes of non-ASCII text become where `char` is signed.
std::string glyphLowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Finds a word anywhere in the name, even inside a longer one: "pie" also matches "piece". The
// comparison is exact, so the name must be lowered beforehand and the words written in lower case.
bool glyphMentions(const std::string& name, const std::vector<std::string_view>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace

std::string LibraryPictureGlyph::forItem(std::string_view itemName, std::optional<DpsEquipmentSlot> wornSlot) {
    // A known slot settles the symbol without looking at the name, so a weapon gets the weapon
    // symbol whatever words it contains. Only an item without a slot is meant to reach the word
    // table.
    if (wornSlot) {
        switch (*wornSlot) {
            case DpsEquipmentSlot::head:
                return "brain.head.profile";
            case DpsEquipmentSlot::cape:
            case DpsEquipmentSlot::body:
            case DpsEquipmentSlot::legs:
                return "tshirt";
            case DpsEquipmentSlot::shield:
                return "shield.fill";
            case DpsEquipmentSlot::weapon:
                return "figure.fencing";
            case DpsEquipmentSlot::gloves:
                return "hand.raised.fill";
            case DpsEquipmentSlot::boots:
                return "shoeprints.fill";
            case DpsEquipmentSlot::amulet:
            case DpsEquipmentSlot::ring:
                return "circle.circle";
            case DpsEquipmentSlot::ammo:
                return "scope";
        }
    }
    // Lowered once here for both the word table and the " rune" test below.
    const std::string name = glyphLowered(itemName);
    // Vectors, made once: a braced list inside a pair outlives its words only
    // until the pair is made, and an optimised build then reads freed memory.
    static const std::pair<std::vector<std::string_view>, const char*> kinds[] = {
        {{"potion", "brew", "restore", "(4)", "(3)", "(2)", "(1)", "vial", "elixir", "mix"}, "flask"},
        {{"coins", "platinum token", "trading sticks", "tokkul"}, "dollarsign.circle"},
        {{"clue scroll", "casket", "scroll", "book", "page", "tome", "journal", "notes"}, "scroll"},
        {{"seed", "sapling", "herb", "grimy", "weed", "leaf", "flower", "berries", "mushroom"}, "leaf"},
        {{"bones", "ashes", "hide", "fur", "feather", "claw", "egg"}, "pawprint"},
        {{"sapphire", "emerald", "ruby", "diamond", "dragonstone", "onyx", "zenyte", "opal", "jade", "topaz",
          "gem"},
         "diamond"},
        {{" ore", "ore)", " bar", "coal", "nugget", "rock", "clay"}, "mountain.2"},
        {{"logs", "plank", "bark", "branch"}, "tree"},
        {{"essence", "talisman", "tiara"}, "wand.and.stars"},
        {{"shark", "lobster", "karambwan", "anglerfish", "manta", "trout", "salmon", "tuna", "swordfish", "pie",
          "cake", "pizza", "potato", "stew", "bread", "meat", "chicken", "fish", "wine", "beer", "cheese"},
         "fork.knife"},
    };
    // Rows are tried from top to bottom. "Mushroom potato" stops at the leaf row through
    // "mushroom" and never reaches "potato" in the food row, so moving a row can change symbols.
    // The leading space in " bar" matters too: "Iron bar" matches, "Crowbar" doesn't.
    for (const auto& [words, glyph] : kinds) {
        if (glyphMentions(name, words)) {
            return glyph;
        }
    }
    // Tested at the end of the name only: "Fire rune" matches, while "Rune platebody" without a
    // slot falls through to the box.
    if (name.ends_with(" rune")) {
        return "wand.and.stars";
    }
    return "shippingbox";
}

std::string LibraryPictureGlyph::forBoss(const GameBoss& boss) {
    // These sets hold whole slugs, compared exactly and with case, so a variant such as
    // "theatre-of-blood-hm" needs its own entry. No slug is in two sets now; one added to a second
    // set would take the symbol of whichever is tested first.
    static const std::set<std::string, std::less<>> raids{
        "chambers-of-xeric", "chambers-of-xeric-cm",     "theatre-of-blood", "theatre-of-blood-hm",
        "tombs-of-amascut",  "tombs-of-amascut-expert-mode", "the-gauntlet",     "the-corrupted-gauntlet"};
    static const std::set<std::string, std::less<>> wilderness{
        "artio",   "callisto",  "calvarion",           "chaos-elemental", "chaos-fanatic",         "crazy-archaeologist",
        "scorpia", "spindel",   "venenatis",           "vetion",          "deranged-archaeologist", "king-black-dragon"};
    static const std::set<std::string, std::less<>> fire{"tztok-jad", "tzkal-zuk", "sol-heredit", "vorkath",
                                                         "wintertodt", "yama", "the-royal-titans"};
    static const std::set<std::string, std::less<>> water{"zulrah", "kraken", "the-leviathan", "tempoross",
                                                          "dagannoth-prime", "dagannoth-rex", "dagannoth-supreme"};
    static const std::set<std::string, std::less<>> godWars{"general-graardor", "kreearra", "commander-zilyana",
                                                            "kril-tsutsaroth", "nex"};
    if (raids.contains(boss.slug)) {
        return "building.castle";
    }
    if (wilderness.contains(boss.slug)) {
        return "xmark.octagon";
    }
    if (fire.contains(boss.slug)) {
        return "flame";
    }
    if (water.contains(boss.slug)) {
        return "drop";
    }
    if (godWars.contains(boss.slug)) {
        return "shield.fill";
    }
    // The suffix covers any slug ending in "-chests", so such bosses need no entry in a set;
    // "mimic" has to match whole.
    if (boss.slug.ends_with("-chests") || boss.slug == "mimic") {
        return "shippingbox";
    }
    // A slug that none of the tests above knows, a newly added boss for example, still gets a
    // symbol.
    return "pawprint";
}

}  // namespace orvane
