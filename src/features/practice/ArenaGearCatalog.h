#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The avatar's stand-in gear: one shape per worn slot (a weapon's shape by
// the kind of weapon its name says it is) in one material per look of item
// ("rune", "dragon", "leather", ...). The arena-assets tool writes a model
// "gear-<shape>-<material>" for every pair; the composer picks the pair of a
// worn item. Header only: the tool shares it without linking the features.
namespace orvane::ArenaGearCatalog {

struct Material {
    std::string_view name;
    std::array<std::uint8_t, 3> colour;  // the main colour; the tool shades and trims it
};

// The plain look last: what an item whose name says nothing else gets.
inline constexpr std::array<Material, 15> materials{{
    {"bronze", {150, 98, 52}},    {"iron", {108, 108, 114}},   {"steel", {160, 162, 172}},
    {"black", {46, 46, 52}},      {"white", {220, 220, 226}},  {"mithril", {68, 80, 140}},
    {"adamant", {62, 120, 78}},   {"rune", {72, 158, 188}},    {"dragon", {170, 32, 30}},
    {"gold", {214, 172, 62}},     {"crystal", {170, 222, 232}}, {"obsidian", {48, 36, 44}},
    {"leather", {118, 80, 48}},   {"cloth", {52, 72, 150}},    {"plain", {128, 114, 96}},
}};

inline constexpr std::array<std::string_view, 8> armourShapes{"helm",  "body",   "legs",   "shield",
                                                              "cape",  "gloves", "boots",  "neck"};
inline constexpr std::array<std::string_view, 12> weaponShapes{"sword",  "dagger",  "two-handed", "axe",
                                                               "blunt",  "whip",    "polearm",    "claws",
                                                               "staff",  "bow",     "crossbow",   "thrown"};

namespace detail {

inline std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

inline bool mentions(const std::string& name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

// The word lists of a table own their words: an initializer list kept in a
// pair would point at an array gone once the pair is made.
inline bool mentions(const std::string& name, const std::vector<std::string_view>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace detail

// The look an item's name gives it. Hides and robes are checked before the
// metals, so "dragonhide" is leather and "black robe" cloth.
inline std::string_view materialOf(std::string_view itemName) {
    const std::string name = detail::lowered(itemName);
    using detail::mentions;
    if (mentions(name, {"d'hide", "dragonhide", "leather", "snakeskin", "hide", "carapace", "spined"})) {
        return "leather";
    }
    if (mentions(name, {"robe", "mystic", "ahrim", "ancestral", "infinity", "wizard", "virtus", "skirt", "hood",
                        "blue moon", "eclipse", "lunar"})) {
        return "cloth";
    }
    if (mentions(name, {"fire cape", "infernal", "tzhaar", "toktz", "obsidian", "tzkal"})) {
        return "obsidian";
    }
    const std::pair<std::vector<std::string_view>, std::string_view> metals[] = {
        {{"crystal", "bowfa", "blade of saeldor"}, "crystal"},
        {{"dragon", "zenyte", "anguish", "torture", "occult"}, "dragon"},
        {{"rune", "runite"}, "rune"},
        {{"adamant", "addy"}, "adamant"},
        {{"mithril"}, "mithril"},
        {{"black"}, "black"},
        {{"white", "armadyl", "justiciar", "elysian", "saradomin"}, "white"},
        {{"gold", "gilded", "3rd age", "bandos", "glory", "fury"}, "gold"},
        {{"steel"}, "steel"},
        {{"iron"}, "iron"},
        {{"bronze"}, "bronze"},
    };
    for (const auto& [words, material] : metals) {
        if (mentions(name, words)) {
            return material;
        }
    }
    return "plain";
}

// The shape of a weapon by what its name says it is; a sword when it says nothing.
inline std::string_view weaponShapeOf(std::string_view itemName) {
    const std::string name = detail::lowered(itemName);
    using detail::mentions;
    const std::pair<std::vector<std::string_view>, std::string_view> kinds[] = {
        {{"crossbow", "ballista", "hunters' sunlight", "karil"}, "crossbow"},
        {{"chinchompa", "dart", "knife", "javelin", "thrownaxe", "blowpipe", "toktz-xil-ul"}, "thrown"},
        {{"bow", "bowfa"}, "bow"},
        {{"staff", "wand", "trident", "sceptre", "shadow", "sanguinesti", "toktz-mej-tal"}, "staff"},
        {{"scythe", "halberd", "spear", "hasta", "lance", "zamorakian"}, "polearm"},
        {{"whip", "tentacle"}, "whip"},
        {{"claws"}, "claws"},
        {{"maul", "hammer", "mace", "flail", "bludgeon", "club", "tzhaar-ket-om", "obsidian maul"}, "blunt"},
        {{"godsword", "2h", "greatsword", "saradomin sword", "blade of tumeken"}, "two-handed"},
        {{"battleaxe", "axe", "hatchet"}, "axe"},
        {{"dagger", "keris"}, "dagger"},
    };
    for (const auto& [words, shape] : kinds) {
        if (mentions(name, words)) {
            return shape;
        }
    }
    return "sword";
}

// "gear-<shape>-<material>".
inline std::string modelName(std::string_view shape, std::string_view material) {
    return "gear-" + std::string(shape) + "-" + std::string(material);
}

}  // namespace orvane::ArenaGearCatalog
