// Items, the tradeable catalogue, equipment stats and the GE tax rules.
#include "ContentNames.h"
#include "ItemFlags.h"
#include "PackTables.h"
#include "WeaponStyles.h"
#include "foundation/Json.h"

namespace orvane::contentbuild {

namespace {

// A plain character pointer, so the joins in buildItemTables turn one operand into std::string
// first; two raw literals cannot be added.
constexpr const char* wikiLicence = "CC BY-NC-SA 3.0 (Old School RuneScape Wiki)";

// A wiki page of its own in parentheses ("Shark (Last Man Standing)") marks a
// variant; "#4_dose" only points into the item's page.
bool isVariantPage(const std::string& wikiURL) {
    // The text is cut at the first '#' before the parenthesis is looked for, so
    // "Shark_(Last_Man_Standing)" is a variant while "Potion#(4_dose)" is not. Without a '#', find
    // returns npos and substr keeps the whole address.
    return wikiURL.substr(0, wikiURL.find('#')).find('(') != std::string::npos;
}

// Slugs are the lookup key of guide item lists, so each names one row: the
// item of the plain page with the lowest id keeps the name's slug, variants of
// the same name get their id appended.
std::map<std::int64_t, std::string> uniqueItemSlugs(const Json& rows) {
    // Pairs compare the variant flag first and false sorts before true, so a plain page beats any
    // variant whatever their ids; the id only decides between two pages of the same sort.
    std::map<std::string, std::pair<bool, std::int64_t>> owner;  // slug -> (variant, id)
    std::map<std::int64_t, std::string> slugs;
    for (const Json& row : rows) {
        const auto wiki = text(row, "wiki_url");
        const auto name = text(row, "name");
        if (!wiki || !name) {
            continue;
        }
        const std::int64_t id = *integer(row, "id");
        // A slug given by the data wins over one derived from the name, and both kinds compete for
        // ownership in the same map.
        const std::string itemSlug = text(row, "slug").value_or(slug(*name));
        slugs[id] = itemSlug;
        const std::pair<bool, std::int64_t> rank{isVariantPage(*wiki), id};
        // try_emplace leaves an existing owner in place, and a later row replaces it only with a
        // smaller rank. The winner therefore does not depend on the order of the rows.
        const auto [found, added] = owner.try_emplace(itemSlug, rank);
        if (!added && rank < found->second) {
            found->second = rank;
        }
    }
    // Suffixes wait until every row has been ranked, because a later row can still take a slug
    // over. With plain page 385 and variant 20390 both at "shark", 385 keeps "shark" and 20390
    // becomes "shark-20390".
    for (auto& [id, itemSlug] : slugs) {
        if (owner.at(itemSlug).second != id) {
            itemSlug += "-" + std::to_string(id);
        }
    }
    return slugs;
}

// Slugs are settled over the whole list before the first insert, since one row's slug depends on
// all the others.
void buildItems(PackBuilder& pack, const Json& merged) {
    const auto slugs = uniqueItemSlugs(merged.at("rows"));
    for (const Json& row : merged.at("rows")) {
        const auto wiki = text(row, "wiki_url");
        const auto name = text(row, "name");
        // This must skip the same rows as uniqueItemSlugs: slugs.at throws for an id that was
        // passed over there.
        if (!wiki || !name) {
            continue;
        }
        // A missing high-alchemy value or buy limit is stored as null, so unknown stays distinct
        // from zero, while a missing members flag counts as 0.
        pack.insert("item", {{"id", *integer(row, "id")},
                             {"name", *name},
                             {"slug", slugs.at(*integer(row, "id"))},
                             {"members", std::int64_t{flag(row, "members", false) ? 1 : 0}},
                             {"highalch", orNull(integer(row, "highalch"))},
                             {"buy_limit", orNull(integer(row, "buy_limit"))},
                             {"wiki_url", *wiki},
                             {"icon", nullptr}});
    }
}

// Serves both the downloaded mapping and the authored core items, so the two must use the same
// keys: "limit" and "icon" here, not the column names. The id and name are required; the other
// fields may be absent. fetchedAt is stored as given, either a date or the word "authored".
void insertCatalogEntry(PackBuilder& pack, const Json& entry, const std::string& fetchedAt) {
    const std::int64_t id = *integer(entry, "id");
    const std::string name = *text(entry, "name");
    pack.insert("item_catalog", {{"item_id", id},
                                 {"name", name},
                                 {"members", std::int64_t{flag(entry, "members", false) ? 1 : 0}},
                                 {"buy_limit", orNull(integer(entry, "limit"))},
                                 {"value", orNull(integer(entry, "value"))},
                                 {"highalch", orNull(integer(entry, "highalch"))},
                                 {"icon_name", orNull(text(entry, "icon"))},
                                 {"fetched_at", fetchedAt}});
    // The id is passed as search terms as well as key, so an item can be found by typing its
    // number.
    pack.addSearchEntry("item_catalog", std::to_string(id), name, std::to_string(id));
}

// Translates the equipment data's slot names into the pack's own, for example "neck" to "amulet".
// A slot that is not listed passes through unchanged, so "weapon" stays "weapon", which the tests
// in buildItemStats rely on.
std::string slotName(const std::string& slot) {
    static const std::map<std::string, std::string> renamed = {
        {"feet", "boots"}, {"neck", "amulet"}, {"hands", "gloves"}};
    const auto found = renamed.find(slot);
    return found == renamed.end() ? slot : found->second;
}

void buildItemStats(PackBuilder& pack, const Json& equipment) {
    for (const Json& row : equipment) {
        const std::string name = *text(row, "name");
        // The version is kept apart from the name because the flags and the wiki address are
        // derived from the bare name. Only the stored name joins them: "Name" with version
        // "Charged" becomes "Name (Charged)".
        const std::string version = text(row, "version").value_or("");
        const std::string slot = slotName(*text(row, "slot"));
        // The three bonus groups are required, and at throws when one is missing; a single bonus
        // inside a group may be absent and is then stored as null.
        const Json& attack = row.at("offensive");
        const Json& defence = row.at("defensive");
        const Json& other = row.at("bonuses");
        const auto speed = integer(row, "speed");
        // The flags are derived from the pack's slot name, so slotName has to run first. An
        // ordinary item gives an empty list, stored as "[]" rather than null.
        const Json flags = itemFlags({*integer(row, "id"), name, slot, text(row, "category").value_or("")});
        // Speed and attack styles are filled for the weapon slot only, and a speed of zero or less
        // becomes null. Magic damage differs from the other bonuses in that a missing value counts
        // as 0; a source value of 50 is stored as 5.0.
        pack.insert("item_stats",
                    {{"item_id", *integer(row, "id")},
                     {"name", version.empty() ? name : name + " (" + version + ")"},
                     {"slot", slot},
                     {"astab", orNull(integer(attack, "stab"))},
                     {"aslash", orNull(integer(attack, "slash"))},
                     {"acrush", orNull(integer(attack, "crush"))},
                     {"amagic", orNull(integer(attack, "magic"))},
                     {"arange", orNull(integer(attack, "ranged"))},
                     {"dstab", orNull(integer(defence, "stab"))},
                     {"dslash", orNull(integer(defence, "slash"))},
                     {"dcrush", orNull(integer(defence, "crush"))},
                     {"dmagic", orNull(integer(defence, "magic"))},
                     {"drange", orNull(integer(defence, "ranged"))},
                     {"str", orNull(integer(other, "str"))},
                     {"rstr", orNull(integer(other, "ranged_str"))},
                     // The source keeps magic damage in tenths of a percent.
                     {"mdmg_pct", number(other, "magic_str").value_or(0) / 10.0},
                     {"prayer", orNull(integer(other, "prayer"))},
                     {"speed_ticks", slot == "weapon" && speed && *speed > 0 ? Value(*speed) : Value(nullptr)},
                     {"attack_styles_json",
                      slot == "weapon" ? orNull(weaponAttackStylesJSON(text(row, "category").value_or("")))
                                       : Value(nullptr)},
                     {"flags_json", flags.dump()},
                     {"spell_max_hit", nullptr},
                     {"unverified", std::int64_t{0}},
                     {"source_revision", nullptr},
                     {"source_url", wikiURL(name)}});
    }
}

void buildTax(PackBuilder& pack, const Json& rules) {
    const auto rate = *number(rules, "rate");
    const auto cap = *integer(rules, "cap_per_item_gp");
    // Tax per item is floor(price x rate), so prices below 1 / rate pay nothing.
    const auto floorGP = static_cast<std::int64_t>(1.0 / rate + 0.5);
    pack.insert("ge_tax", {{"id", std::int64_t{1}},
                           {"rate", rate},
                           {"cap_gp", cap},
                           {"floor_gp", floorGP},
                           {"wiki_url", wikiURL("Grand Exchange")},
                           // The wiki page revision the exemption list was checked against.
                           {"source_revision", *integer(rules, "source_revision")}});
    // The set drops item ids listed twice, so each exempt item gets one row, and the rows go in by
    // ascending id.
    std::set<std::int64_t> exempt;
    for (const Json& item : rules.at("exempt_items")) {
        exempt.insert(*integer(item, "item_id"));
    }
    for (const auto id : exempt) {
        pack.insert("ge_tax_exempt_item", {{"item_id", id}});
    }
}

}  // namespace

// Each public dataset is optional: when its file does not load, its rows and its attribution are
// both left out. The authored items come last so that public rows take precedence over them.
void buildItemTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content) {
    if (const auto merged = data.load("item/item_merged.json")) {
        buildItems(pack, *merged);
        // This attribution is also a signal. MoneyMethodContentRules checks io items against the
        // item table only when a row for "item" is present, so it must be written only along with
        // the full list.
        pack.attribute("item", "OSRS Wiki infobox_item bucket, OSRS Wiki Real-time Prices mapping, osrsreboxed-db",
                       wikiLicence + std::string("; GPL-3.0 (osrsreboxed-db)"), "2026-06-17",
                       "High-alchemy values of items released after 2023-04 may be missing.");
    }
    if (const auto mapping = data.load("item_catalog/wiki_prices_mapping.json")) {
        for (const Json& entry : *mapping) {
            insertCatalogEntry(pack, entry, "2026-06-21");
        }
        pack.attribute("item_catalog", "OSRS Wiki Real-time Prices API /mapping", wikiLicence, "2026-06-21", "");
    }
    if (const auto equipment = data.load("item_stats/equipment.json")) {
        buildItemStats(pack, *equipment);
        pack.attribute("item_stats", "weirdgloop/osrs-dps-calc equipment data, generated from the OSRS Wiki",
                       "GPL-3.0; " + std::string(wikiLicence), "2026-07-22", "");
    }
    if (const auto rules = data.load("ge_tax/ge_tax_rules.json")) {
        buildTax(pack, *rules);
        pack.attribute("ge_tax",
                       "cbrewitt/flipping-copilot ProfitCalculator constants; exemptions checked against the OSRS "
                       "Wiki Grand Exchange page",
                       "BSD-2-Clause; " + std::string(wikiLicence), "2026-07-22", "");
    }
    // Items the application names by id must exist even in a pack built without public data.
    const Json core = content.load("core-content.json");
    // Runs with or without public data, and also fills in a named item whose merged row was
    // skipped for lack of a name or wiki address.
    for (const Json& item : core.at("items")) {
        // An item already loaded from public data keeps its richer row; the authored one would
        // have no alchemy value or buy limit.
        if (!pack.exists("item", "id", *integer(item, "id"))) {
            pack.insert("item", {{"id", *integer(item, "id")},
                                 {"name", *text(item, "name")},
                                 {"slug", slug(*text(item, "name"))},
                                 {"members", std::int64_t{flag(item, "members", false) ? 1 : 0}},
                                 {"highalch", nullptr},
                                 {"buy_limit", nullptr},
                                 {"wiki_url", wikiURL(*text(item, "name"))},
                                 {"icon", nullptr}});
        }
        // Tested apart from the item table, because an id can be present in one of the two tables
        // and absent from the other.
        if (!pack.exists("item_catalog", "item_id", *integer(item, "id"))) {
            insertCatalogEntry(pack, item, "authored");
        }
    }
}

}  // namespace orvane::contentbuild
