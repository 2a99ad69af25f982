// Bosses, monster stats, combat achievements, drops and spells.
#include <cmath>

#include "ContentNames.h"
#include "ItemFlags.h"
#include "PackTables.h"
#include "foundation/Json.h"

namespace orvane::contentbuild {

namespace {

// Fills the boss, monster, combat achievement, drop and spell tables from public game data.
// buildBosses has to run first: besides writing the boss rows it returns the BossIndex, through
// which monsters, tasks and drops turn a written name into a boss slug. The public files are
// optional, and each is credited only when it was loaded, so the attributions match what the pack
// holds. The authored core-content.json is read in either case, which gives even a pack without
// public data its core bosses. Stats missing from a source row are stored as NULL, not as 0.
constexpr const char* wikiLicence = "CC BY-NC-SA 3.0 (Old School RuneScape Wiki)";

// Finds the boss slug a monster, drop source or task names.
class BossIndex {
public:
    // emplace keeps the first entry for a key, so a name that is already known continues to point
    // at its first boss when it is added again.
    void add(const std::string& bossSlug, const std::string& name) { slugs_.emplace(slug(name), bossSlug); }

    // Looks a name up by its slug, first translated through the alias list and then tried with and
    // without a leading "the-". Returns nothing for a name that is no boss, which callers treat as
    // a normal result.
    std::optional<std::string> find(const std::string& name) const {
        // Keys and values are both in slug form. The values must equal the slugs under which the
        // raids are indexed, or the lookup that follows finds nothing.
        static const std::map<std::string, std::string> aliases = {
            {"theatre-of-blood-hard-mode", "theatre-of-blood-hm"},
            {"chambers-of-xeric-challenge-mode", "chambers-of-xeric-cm"},
        };
        std::string key = slug(name);
        if (const auto alias = aliases.find(key); alias != aliases.end()) {
            key = alias->second;
        }
        // The exact key goes first, so a boss indexed with its article wins over one without.
        // "the-nightmare" is tried as it stands and then as "nightmare", the prefix being four
        // characters long. A key without the prefix is simply tried twice. It does not work the
        // other way round: "nightmare" does not find an entry stored as "the-nightmare".
        for (const auto& candidate : {key, key.starts_with("the-") ? key.substr(4) : key}) {
            if (const auto found = slugs_.find(candidate); found != slugs_.end()) {
                return found->second;
            }
        }
        return std::nullopt;
    }

private:
    // Maps the slug of a name to a boss slug; several names may lead to the same boss.
    std::map<std::string, std::string> slugs_;
};

// Takes the joined rows first and the authored core bosses second. Since addBoss keeps the first
// row for a slug, a boss in both lists retains the combat level and hitpoints that only the joined
// data has.
BossIndex buildBosses(PackBuilder& pack, const std::optional<Json>& join, const Json& core) {
    BossIndex index;
    const auto addBoss = [&](const std::string& name, const Value& activity, const Value& level, const Value& hp,
                             const std::string& wiki) {
        const std::string bossSlug = slug(name);
        // Leaves before the search entry and the index as well, so a repeated boss is not listed
        // twice in the search.
        if (pack.exists("boss", "slug", bossSlug)) {
            return;
        }
        pack.insert("boss", {{"slug", bossSlug},
                             {"name", name},
                             {"hiscore_activity_name", activity},
                             {"combat_level", level},
                             {"hitpoints", hp},
                             {"wiki_url", wiki},
                             {"icon", nullptr}});
        // The name again as a search term ranks bosses above items that merely share a word.
        pack.addSearchEntry("boss", bossSlug, name, name);
        index.add(bossSlug, name);
    };
    if (join) {
        for (const Json& row : join->at("rows")) {
            const auto monster = text(row, "monster_match_name");
            const auto hiscores = text(row, "hiscores_name");
            // The slug, the index entry and the fallback wiki link all derive from the name
            // bossName returns, not from the raw name of the row.
            const std::string name = bossName(*text(row, "name"), {monster, hiscores});
            addBoss(name, orNull(hiscores), orNull(integer(row, "combat_level")), orNull(integer(row, "hitpoints")),
                    text(row, "wiki_url").value_or(wikiURL(name)));
            // Adds the monster's name as a second way to the same boss, for sources that use that
            // name rather than the boss's. slug(name) is the value addBoss has just used, so both
            // names give one slug.
            if (monster) {
                index.add(slug(name), *monster);
            }
        }
    }
    // Core bosses have no combat level or hitpoints here, so they only fill the gaps the joined
    // data left.
    for (const Json& boss : core.at("bosses")) {
        const std::string name = *text(boss, "name");
        addBoss(name, orNull(text(boss, "hiscore_activity_name")), nullptr, nullptr, wikiURL(name));
    }
    return index;
}

// The data file's attributes with the target identities the DPS rules key on.
Value attributesJSON(const Json& row) {
    // A row without the key gives NULL, while one with an empty list still goes through
    // monsterAttributes, because its id and name can matter even then.
    if (!row.contains("attributes")) {
        return nullptr;
    }
    const auto attributes = monsterAttributes(
        {*integer(row, "id"), *text(row, "name"), row.at("attributes").get<std::vector<std::string>>()});
    return Json(attributes).dump();
}

// A weakness counts when it names a spell element with a severity above 0.
std::optional<std::string> weaknessElement(const Json& row) {
    // The value may be something other than an object, null for instance, so its type is tested
    // before its fields are read.
    const auto found = row.find("weakness");
    if (found == row.end() || !found->is_object()) {
        return std::nullopt;
    }
    const auto element = text(*found, "element");
    const auto severity = integer(*found, "severity");
    // An element "fire" with severity 40 gives "fire"; with severity 0, or with none at all, it
    // gives nothing. The element "none" is refused whatever its severity.
    if (!element || !severity || *severity <= 0 || *element == "none") {
        return std::nullopt;
    }
    return element;
}

std::optional<std::int64_t> weaknessSeverity(const Json& row) {
    // Asks weaknessElement first, so the element and severity columns are either both filled or
    // both NULL. A result from it also proves that "weakness" exists, which makes the `at` here
    // sure to succeed.
    return weaknessElement(row) ? integer(row.at("weakness"), "severity") : std::nullopt;
}

// Writes one row for each version of a monster. The three groups skills, defensive and offensive
// must be present in a row, but single stats inside them may be missing.
void buildMonsters(PackBuilder& pack, const Json& monsters, const BossIndex& bosses) {
    for (const Json& row : monsters) {
        const std::string name = *text(row, "name");
        const std::string version = text(row, "version").value_or("");
        // A version becomes part of the key, so the forms of one monster get separate rows:
        // "Vorkath" with the version "Post-quest" is keyed by the slug of "Vorkath Post-quest".
        // uniqueKey deals with rows that still come out the same. A missing version and an empty
        // one are treated alike.
        const std::string key = pack.uniqueKey("monster_stats", slug(version.empty() ? name : name + " " + version));
        const Json& skills = row.at("skills");
        const Json& defence = row.at("defensive");
        // The boss is looked up by the name without the version, so all forms of a boss share its
        // slug. slayer_monster has three states: 1, 0, and NULL when the source does not say.
        pack.insert("monster_stats",
                    {{"slug", key},
                     {"name", name},
                     {"variant", version.empty() ? Value(nullptr) : Value(version)},
                     {"boss_slug", orNull(bosses.find(name))},
                     {"hitpoints", orNull(integer(skills, "hp"))},
                     {"defence_level", orNull(integer(skills, "def"))},
                     {"magic_level", orNull(integer(skills, "magic"))},
                     {"dstab", orNull(integer(defence, "stab"))},
                     {"dslash", orNull(integer(defence, "slash"))},
                     {"dcrush", orNull(integer(defence, "crush"))},
                     {"dmagic", orNull(integer(defence, "magic"))},
                     {"drange", orNull(integer(defence, "standard"))},
                     {"drange_light", orNull(integer(defence, "light"))},
                     {"drange_heavy", orNull(integer(defence, "heavy"))},
                     {"amagic", orNull(integer(row.at("offensive"), "magic"))},
                     {"slayer_monster", row.contains("is_slayer_monster")
                                            ? Value(std::int64_t{flag(row, "is_slayer_monster", false)})
                                            : Value(nullptr)},
                     {"size", orNull(integer(row, "size"))},
                     {"attributes_json", attributesJSON(row)},
                     {"flat_armour", orNull(integer(defence, "flat_armour"))},
                     {"weakness_element", orNull(weaknessElement(row))},
                     {"weakness_severity", orNull(weaknessSeverity(row))},
                     {"defence_reduction_caps_json", nullptr},
                     {"unverified", std::int64_t{0}},
                     {"source_revision", nullptr},
                     {"source_url", wikiURL(name)}});
    }
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, and a plain char can be
        // negative for bytes outside ASCII, hence the detour through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A task without a monster, or with one that is no boss, is kept with a NULL boss. Drops are
// handled differently and are left out in that case.
void buildCombatAchievements(PackBuilder& pack, const Json& tasks, const BossIndex& bosses) {
    for (const Json& row : tasks.at("records")) {
        const std::string id = std::to_string(*integer(row, "id"));
        const std::string name = *text(row, "name");
        const auto monster = text(row, "monster");
        pack.insert("ca_task", {{"id", id},
                                {"name", name},
                                {"boss_slug", orNull(monster ? bosses.find(*monster) : std::nullopt)},
                                {"tier", lowerCase(*text(row, "tier"))},
                                {"type", orNull(text(row, "type"))},
                                {"description", text(row, "task").value_or("")},
                                {"points", *integer(row, "points")}});
        // A name without any character that survives in a slug gets no entry in the name map, but
        // the task itself is still stored and searchable.
        if (!slug(name).empty()) {
            pack.insert("ca_task_name_map", {{"name_slug", slug(name)}, {"task_id", id}});
        }
        pack.addSearchEntry("ca_task", id, name);
    }
}

void buildThresholds(PackBuilder& pack, const Json& thresholds) {
    for (const Json& tier : thresholds.at("tiers")) {
        const std::string name = *text(tier, "tier");
        // The id is the tier name in lower case, the same form buildCombatAchievements stores in
        // ca_task.tier, so the two can be matched. Changing the case in one place only would break
        // that.
        pack.insert("ca_threshold", {{"id", lowerCase(name)},
                                     {"points", *integer(tier, "points_required")},
                                     {"reward_name", name + " tier rewards"},
                                     {"wiki_url", wikiURL("Combat Achievements")}});
    }
}

void buildDrops(PackBuilder& pack, const Json& drops, const BossIndex& bosses) {
    for (const Json& row : drops.at("records")) {
        const auto rate = number(row, "drop_rate");
        const auto source = text(row, "source");
        const auto item = text(row, "item");
        // The rate is used as a divisor below, so zero and negative rates must be dropped here
        // along with missing ones.
        if (!rate || *rate <= 0 || !source || !item) {
            continue;
        }
        const auto boss = bosses.find(*source);
        if (!boss) {
            continue;
        }
        // The rate is stored as "one in N", rounded to a whole number: 0.001953125 becomes 512,
        // 0.3 gives 3.33 and becomes 3, and 0.8 gives 1.25 and becomes 1. A drop without a status
        // counts as unverified, because an empty optional does not equal "sourced". An item listed
        // twice for one boss gets a separate id through uniqueKey.
        pack.insert("drop", {{"id", pack.uniqueKey("drop", *boss + ":" + slug(*item))},
                             {"boss_slug", *boss},
                             {"item_name", *item},
                             {"rarity_denominator", static_cast<std::int64_t>(std::llround(1.0 / *rate))},
                             {"verified", std::int64_t{text(row, "drop_rate_status") == "sourced" ? 1 : 0}},
                             {"wiki_url", wikiURL(*item)}});
    }
}

void buildSpells(PackBuilder& pack, const Json& spells) {
    for (const Json& row : spells) {
        const std::string name = *text(row, "name");
        // Spells without a maximum hit or an element are kept, with NULL in those columns.
        pack.insert("spell", {{"slug", pack.uniqueKey("spell", slug(name))},
                              {"name", name},
                              {"spellbook", *text(row, "spellbook")},
                              {"base_max_hit", orNull(integer(row, "max_hit"))},
                              {"element", orNull(text(row, "element"))},
                              {"source_url", wikiURL(name)},
                              {"source_revision", nullptr},
                              {"unverified", std::int64_t{0}}});
    }
}

}  // namespace

void buildBossTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content) {
    const auto join = data.load("boss/boss_join.json");
    // Runs even when the join file is missing, since the index is needed by three of the builders
    // below and can be filled from the core bosses alone.
    const BossIndex bosses = buildBosses(pack, join, content.load("core-content.json"));
    if (join) {
        pack.attribute("boss", "wise-old-man metrics joined with osrs-dps-calc monsters",
                       "MIT; GPL-3.0; " + std::string(wikiLicence), "2026-08-01",
                       "Raids and minigame bosses carry no single combat level or hitpoints.");
    }
    if (const auto monsters = data.load("monster_stats/monsters.json")) {
        buildMonsters(pack, *monsters, bosses);
        pack.attribute("monster_stats", "weirdgloop/osrs-dps-calc monsters, generated from the OSRS Wiki",
                       "GPL-3.0; " + std::string(wikiLicence), "2026-07-22",
                       "Ranged defence is the standard ranged defence.");
    }
    if (const auto tasks = data.load("combat_achievements/planner_combat_achievements.json")) {
        buildCombatAchievements(pack, *tasks, bosses);
        pack.attribute("ca_task", "OSRS Wiki combat_achievement bucket (retrogramx/osrs-planner-tool)", wikiLicence,
                       "2026-06-17", "Nine tasks added to the game after this snapshot are not listed.");
    }
    if (const auto thresholds = data.load("combat_achievements/ca_thresholds.json")) {
        buildThresholds(pack, *thresholds);
        pack.attribute("ca_threshold", "osrs-reldo/task-json-store task types", "no licence stated", "2026-07-22", "");
    }
    // Only sources the index knows lead to a row, so with fewer bosses in the pack this table
    // shrinks too.
    if (const auto drops = data.load("drop/planner_drop_rates.json")) {
        buildDrops(pack, *drops, bosses);
        pack.attribute("drop", "OSRS Wiki dropsline bucket (retrogramx/osrs-planner-tool)", wikiLicence, "2026-06-19",
                       "Only drops of bosses with a known rate.");
    }
    if (const auto spells = data.load("spell/spells.json")) {
        buildSpells(pack, *spells);
        pack.attribute("spell", "weirdgloop/osrs-dps-calc spells", "GPL-3.0; " + std::string(wikiLicence), "2026-06-30",
                       "Combat spells only.");
    }
}

}  // namespace orvane::contentbuild
