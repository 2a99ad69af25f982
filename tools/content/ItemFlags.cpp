/*
 * Derives the flag strings of items and the attribute strings of monsters from their names, ids,
 * slots and categories. Both entry points work alike: they lower-case the name, collect strings
 * from fixed tables and from direct tests into a set, and return the set as a list. Nothing is
 * removed once added, so the tests may overlap and the result is sorted and free of duplicates.
 * The tables are built on first use and not changed afterwards.
 */
#include "ItemFlags.h"

#include "AmmunitionFlags.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace orvane::contentbuild {

namespace {

// Works byte by byte; the cast to unsigned char is needed because std::tolower is undefined for
// negative values.
std::string lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal and does
// not throw.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Names (lower-cased, without the version) and the flags every version of the item carries.
struct NamedFlags {
    // Compared for equality with the whole name, so it must be in lower case and match the data's
    // spacing: "salve amulet (e)" has a space before the bracket, "salve amulet(i)" has none.
    std::string_view name;
    // Views of string literals, which live as long as the program; a view of a temporary string
    // would dangle in the static table.
    std::vector<std::string_view> flags;
};

// A name matches its own row only, so a variant repeats the flags of its family: "keris partisan
// of breaching" lists "keris" as well as "keris_breaching". A name may also have several rows, as
// "twinflame staff" does, and then gets the flags of them all.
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
        {"silverlight", {"silverlight", "demonbane"}},
        {"darklight", {"silverlight", "demonbane"}},
        {"bone claws", {"demonbane"}},
        {"burning claws", {"burning_claws", "demonbane"}},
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
        {"inquisitor's great helm", {"inquisitor_helm"}},
        {"inquisitor's hauberk", {"inquisitor_body"}},
        {"inquisitor's plateskirt", {"inquisitor_legs"}},
        {"inquisitor's mace", {"inquisitor_mace"}},
        {"virtus mask", {"virtus"}},
        {"virtus robe top", {"virtus"}},
        {"virtus robe bottom", {"virtus"}},
        {"echo virtus mask", {"virtus"}},
        {"echo virtus robe top", {"virtus"}},
        {"echo virtus robe bottom", {"virtus"}},
        {"smoke battlestaff", {"smoke_staff"}},
        {"mystic smoke staff", {"smoke_staff"}},
        {"twinflame staff", {"smoke_staff"}},
        {"craw's bow", {"fires_no_ammo"}},
        {"webweaver bow", {"fires_no_ammo"}},
    };
    return table;
}

// Both ends are included: 11778 to 11780 gives three ids. A first above last gives an empty set.
std::set<std::int64_t> idRange(std::int64_t first, std::int64_t last) {
    std::set<std::int64_t> ids;
    for (std::int64_t id = first; id <= last; ++id) {
        ids.insert(id);
    }
    return ids;
}

// Lets a table row mix ranges with single ids; an id found in several parts is kept once.
std::set<std::int64_t> unionOf(std::initializer_list<std::set<std::int64_t>> parts) {
    std::set<std::int64_t> ids;
    for (const auto& part : parts) {
        ids.insert(part.begin(), part.end());
    }
    return ids;
}

// Target identities by NPC id; Challenge Mode and other ids outside the data
// are listed so a later data file keeps them.
const std::vector<std::pair<std::string, std::set<std::int64_t>>>& attributesById() {
    // An id may stand in several rows and takes the attribute of each. 7584, for one, gets
    // "magic_defence_from_defence", "ice_demon" and "demonbane_vulnerability:115". Where an
    // attribute has a colon, the part after it is its value, and the whole string is stored as
    // one.
    static const std::vector<std::pair<std::string, std::set<std::int64_t>>> table = {
        // The raid's own bosses and their parts; other creatures met in it count as outside.
        {"tombs_of_amascut",
         unionOf({idRange(11789, 11799), idRange(11778, 11780), {11719, 11721, 11724, 11725, 11726},
                 {11730, 11732, 11733}, idRange(11750, 11758), idRange(11761, 11764)})},
        {"melee_immune", {494, 7706, 7708, 12214, 12215, 7533}},
        {"ranged_immune", {7540, 7543, 7544, 7545, 7851, 7887, 7568, 2463, 2464, 2137}},
        {"magic_immune", {7851, 7887, 2463, 2464, 2137}},
        {"magic_fifth", {7540, 7543, 7544, 7545}},
        {"magic_third", {7568}},
        {"verzik_phase_1", {8369, 8370, 8371, 10830, 10831, 10832, 10847, 10848, 10849}},
        {"magic_defence_from_defence",
         unionOf({idRange(8369, 8374), idRange(10830, 10835), idRange(10847, 10852), {7584, 7585},
                 idRange(8917, 8920), {11709, 11712, 9118}})},
        {"olm_head", {7551, 7554}},
        {"olm_left_claw", {7552, 7555}},
        {"olm_right_claw", {7550, 7553}},
        {"ice_demon", {7584, 7585}},
        {"demonbane_vulnerability:70", {12191, 12195}},
        {"demonbane_vulnerability:120", {14176}},
        {"demonbane_vulnerability:200", {14179}},
        {"demonbane_vulnerability:115", {7584, 7585}},
    };
    return table;
}

}  // namespace

// Collects the flags in independent steps: exact name, parts of the name, ammunition, id, then
// slot and category. An item that meets no test gets an empty list.
std::vector<std::string> itemFlags(const ItemFlagSource& item) {
    std::string name = lowered(item.name);
    // Ornament kits ("(or)") change the look, not what the item is.
    if (name.size() > 5 && name.ends_with(" (or)")) {
        // The suffix is five characters with its space, so "abyssal whip (or)" becomes "abyssal
        // whip" and finds its table row. This must come before the lookup, which needs the exact
        // name. The size test above keeps a name that is nothing but the suffix from becoming
        // empty.
        name.resize(name.size() - 5);
    }
    std::set<std::string> flags;
    // Runs through the whole table with no early exit, because a name can have more than one row.
    for (const auto& entry : namedFlags()) {
        if (entry.name == name) {
            flags.insert(entry.flags.begin(), entry.flags.end());
        }
    }
    // Every slayer helmet colour and the black mask, plain or imbued.
    const bool imbued = contains(name, "(i)");
    // A search anywhere in the name catches the coloured helmets, whose colour comes first. The
    // imbued flag replaces the plain one, so "red slayer helmet (i)" gets "slayer_helm_i" and not
    // "slayer_helm" too.
    if (contains(name, "slayer helmet")) {
        flags.insert(imbued ? "slayer_helm_i" : "slayer_helm");
    } else if (startsWith(name, "black mask")) {
        flags.insert(imbued ? "black_mask_i" : "black_mask");
    }
    if (contains(name, "blowpipe")) {
        flags.insert("blowpipe");
    }
    // Tests the start of the name, so names with a suffix after these words match as well, unlike
    // in the exact table lookup.
    if (startsWith(name, "crystal bow") || startsWith(name, "bow of faerdhinen")) {
        flags.insert("fires_no_ammo");
    }
    // Gets the name already lower-cased and without the ornament suffix, not the item's original
    // spelling.
    for (const auto& flag : ammunitionFlags(item.id, name, item.slot)) {
        flags.insert(flag);
    }
    // Only the charged tomes boost their element's spells.
    static const std::map<std::int64_t, std::string> chargedTomes = {
        {20714, "tome_fire"}, {25574, "tome_water"}, {30064, "tome_earth"}};
    if (const auto tome = chargedTomes.find(item.id); tome != chargedTomes.end()) {
        flags.insert(tome->second);
    }
    // The weapon's category decides which ranged defence of the target counts
    // and which targets its attacks reach.
    const std::string category = lowered(item.category);
    // The slot is compared as it stands, while the category was lower-cased first. At most one
    // branch applies, and a category not listed here adds nothing.
    if (item.slot == "weapon") {
        if (category == "thrown") {
            flags.insert({"ranged_light", "fires_no_ammo"});
        } else if (category == "crossbow") {
            flags.insert({"ranged_heavy", "uses_bolts"});
        } else if (category == "chinchompas") {
            flags.insert({"ranged_heavy", "chinchompa", "fires_no_ammo"});
        } else if (category == "salamander") {
            flags.insert({"ranged_mixed", "salamander"});
        } else if (category == "bow") {
            // Added for the category alone, so a bow flagged "fires_no_ammo" by its name, such as
            // "craw's bow", carries both flags.
            flags.insert("uses_arrows");
        } else if (category == "polearm") {
            flags.insert("polearm");
        } else if (category == "spear") {
            flags.insert("spear");
        }
    }
    // An ammo item gets at most one of these kinds, with bolts tested before arrows.
    if (item.slot == "ammo") {
        if (contains(name, "bolts")) {
            flags.insert("ammo_bolt");
        } else if (contains(name, "arrow")) {
            // The singular also finds the plural, so "arrow" covers both "rune arrow" and "rune
            // arrows".
            flags.insert("ammo_arrow");
        } else if (contains(name, " dart")) {
            // The leading space requires a word that begins with "dart" after another word, as in
            // "rune dart".
            flags.insert("ammo_dart");
        }
    }
    // Copies the set in its own order, so the same item gives the same list whichever test added a
    // flag first.
    return {flags.begin(), flags.end()};
}

// Starts from the attributes the source already has and only adds to them, so an attribute found
// again here is not doubled.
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
    // 495 is not among these ids, so the test lists them and does not use a range.
    if (id == 492 || id == 493 || id == 494 || id == 496) {
        attributes.insert("kraken");
    }
    if (id >= 13599 && id <= 13606) {
        attributes.insert("tormented_demon");
    }
    // Matched by the whole lower-cased name, so the id plays no part.
    if (name == "vespula") {
        attributes.insert("vespula");
    }
    // Goes through all rows, since an id can be in several: 8369 gets both "verzik_phase_1" and
    // "magic_defence_from_defence".
    for (const auto& [attribute, ids] : attributesById()) {
        if (ids.contains(id)) {
            attributes.insert(attribute);
        }
    }
    // Duke Sucellus takes less from demonbane in every version, whatever its id.
    if (name == "duke sucellus") {
        // Ids 12191 and 12195 get this same string from the table; the set keeps one copy. A
        // changed value has to be changed in both places, or such a monster would carry two.
        attributes.insert("demonbane_vulnerability:70");
    }
    return {attributes.begin(), attributes.end()};
}

}  // namespace orvane::contentbuild
