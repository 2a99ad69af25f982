#include "ItemFlags.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

namespace orvane::contentbuild {

namespace {

std::string lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Names (lower-cased, without the version) and the flags every version of the item carries.
struct NamedFlags {
    std::string_view name;
    std::vector<std::string_view> flags;
};

const std::vector<NamedFlags>& namedFlags() {
    static const std::vector<NamedFlags> table = {
        {"salve amulet", {"salve"}},
        {"salve amulet (e)", {"salve_e"}},
        {"salve amulet(i)", {"salve_i"}},
        {"salve amulet(ei)", {"salve_ei"}},
        {"void melee helm", {"void_piece:melee"}},
        {"void ranger helm", {"void_piece:range"}},
        {"void mage helm", {"void_piece:magic"}},
        {"void knight top", {"void_top"}},
        {"void knight robe", {"void_robe"}},
        {"void knight gloves", {"void_gloves"}},
        {"elite void top", {"void_top", "void_elite"}},
        {"elite void robe", {"void_robe", "void_elite"}},
        {"dragon hunter lance", {"dragonbane_lance"}},
        {"dragon hunter crossbow", {"dragonbane_crossbow"}},
        {"arclight", {"arclight", "demonbane"}},
        {"emberlight", {"emberlight", "demonbane"}},
        {"silverlight", {"demonbane"}},
        {"darklight", {"demonbane"}},
        {"bone claws", {"demonbane"}},
        {"burning claws", {"demonbane"}},
        {"scorching bow", {"demonbane"}},
        {"abyssal whip", {"abyssal_weapon"}},
        {"frozen abyssal whip", {"abyssal_weapon"}},
        {"volcanic abyssal whip", {"abyssal_weapon"}},
        {"abyssal tentacle", {"abyssal_weapon"}},
        {"abyssal dagger", {"abyssal_weapon"}},
        {"abyssal bludgeon", {"abyssal_weapon"}},
        {"obsidian helmet", {"set_obsidian"}},
        {"obsidian platebody", {"set_obsidian"}},
        {"obsidian platelegs", {"set_obsidian"}},
        {"tzhaar-ket-om", {"obsidian_weapon", "obsidian_melee_weapon"}},
        {"tzhaar-ket-em", {"obsidian_weapon", "obsidian_melee_weapon"}},
        {"toktz-xil-ak", {"obsidian_weapon", "obsidian_melee_weapon"}},
        {"toktz-xil-ek", {"obsidian_weapon", "obsidian_melee_weapon"}},
        {"toktz-mej-tal", {"obsidian_weapon", "obsidian_melee_weapon"}},
        {"berserker necklace", {"berserker_necklace"}},
        {"twisted bow", {"tbow"}},
        {"osmumten's fang", {"fang"}},
        {"scythe of vitur", {"scythe"}},
        {"holy scythe of vitur", {"scythe"}},
        {"sanguine scythe of vitur", {"scythe"}},
        {"keris", {"keris"}},
        {"keris partisan", {"keris"}},
        {"keris partisan of corruption", {"keris"}},
        {"keris partisan of the sun", {"keris"}},
        {"keris partisan of breaching", {"keris", "keris_breaching"}},
        {"keris partisan of amascut", {"keris", "keris_amascut"}},
        {"bow of faerdhinen", {"crystal_bow"}},
        {"crystal bow", {"crystal_bow"}},
        {"crystal helm", {"crystal_helm"}},
        {"crystal legs", {"crystal_legs"}},
        {"crystal body", {"crystal_body"}},
        {"trident of the seas", {"powered_staff", "trident_seas"}},
        {"trident of the swamp", {"powered_staff", "trident_swamp"}},
        {"sanguinesti staff", {"powered_staff", "sanguinesti"}},
        {"holy sanguinesti staff", {"powered_staff", "sanguinesti"}},
        {"tumeken's shadow", {"powered_staff", "shadow"}},
        {"harmonised nightmare staff", {"harmonised_staff"}},
        {"twinflame staff", {"twinflame_staff"}},
        {"blue moon spear", {"blue_moon_spear"}},
    };
    return table;
}

}  // namespace

std::vector<std::string> itemFlags(const ItemFlagSource& item) {
    std::string name = lowered(item.name);
    // Ornament kits ("(or)") change the look, not what the item is.
    if (name.size() > 5 && name.ends_with(" (or)")) {
        name.resize(name.size() - 5);
    }
    std::set<std::string> flags;
    for (const auto& entry : namedFlags()) {
        if (entry.name == name) {
            flags.insert(entry.flags.begin(), entry.flags.end());
        }
    }
    // Every slayer helmet colour and the black mask, plain or imbued.
    const bool imbued = contains(name, "(i)");
    if (contains(name, "slayer helmet")) {
        flags.insert(imbued ? "slayer_helm_i" : "slayer_helm");
    } else if (startsWith(name, "black mask")) {
        flags.insert(imbued ? "black_mask_i" : "black_mask");
    }
    if (contains(name, "blowpipe")) {
        flags.insert("blowpipe");
    }
    // The weapon's category decides which ranged defence of the target counts
    // and which targets its attacks reach.
    const std::string category = lowered(item.category);
    if (item.slot == "weapon") {
        if (category == "thrown") {
            flags.insert("ranged_light");
        } else if (category == "crossbow") {
            flags.insert({"ranged_heavy", "uses_bolts"});
        } else if (category == "chinchompas") {
            flags.insert("ranged_heavy");
        } else if (category == "salamander") {
            flags.insert({"ranged_mixed", "salamander"});
        } else if (category == "bow") {
            flags.insert("uses_arrows");
        } else if (category == "polearm") {
            flags.insert("polearm");
        } else if (category == "spear") {
            flags.insert("spear");
        }
    }
    if (item.slot == "ammo") {
        if (contains(name, "bolts")) {
            flags.insert("ammo_bolt");
        } else if (contains(name, "arrow")) {
            flags.insert("ammo_arrow");
        } else if (contains(name, " dart")) {
            flags.insert("ammo_dart");
        }
    }
    return {flags.begin(), flags.end()};
}

std::vector<std::string> monsterAttributes(const MonsterAttributeSource& monster) {
    std::set<std::string> attributes(monster.attributes.begin(), monster.attributes.end());
    const auto id = monster.id;
    const std::string name = lowered(monster.name);
    if (id == 319) {
        attributes.insert("corporeal_beast");
    }
    if (id >= 2042 && id <= 2044) {
        attributes.insert("zulrah");
    }
    if (id == 492 || id == 493 || id == 494 || id == 496) {
        attributes.insert("kraken");
    }
    if (id >= 13599 && id <= 13606) {
        attributes.insert("tormented_demon");
    }
    if (name == "vespula") {
        attributes.insert("vespula");
    }
    static const std::set<std::string> tombs = {"akkha",
                                                "akkha's shadow",
                                                "ba-ba",
                                                "kephri",
                                                "zebak",
                                                "tumeken's warden",
                                                "elidinis' warden",
                                                "baboon",
                                                "baboon brawler",
                                                "baboon mage",
                                                "baboon shaman",
                                                "baboon thrall",
                                                "baboon thrower",
                                                "cursed baboon",
                                                "volatile baboon",
                                                "agile scarab",
                                                "arcane scarab",
                                                "soldier scarab",
                                                "spitting scarab",
                                                "crocodile (tombs of amascut)",
                                                "egg (tombs of amascut)",
                                                "obelisk (tombs of amascut)",
                                                "scarab (tombs of amascut)",
                                                "scarab swarm (tombs of amascut)"};
    if (tombs.contains(name)) {
        attributes.insert("tombs_of_amascut");
    }
    return {attributes.begin(), attributes.end()};
}

}  // namespace orvane::contentbuild
